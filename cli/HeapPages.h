#pragma once

namespace zorvik {

// The heap in large pages for the programs that read a content set: its records are many small
// allocations (19 MB for the 50 MB set), and with 4 KB pages their page faults were half of
// reloading the cache. The C library takes this setting only from the environment when a
// process starts (GLIBC_TUNABLES, glibc.malloc.hugetlb=1: its heap and large blocks advised for
// transparent huge pages), so `zorvik` sets it for the app's program it starts, and starts
// itself again with it for a tool that reads content. A C library without the setting ignores it.
class HeapPages {
public:
    // Whether this process's environment asks for it.
    static bool asked();
    // Adds it to the environment, keeping whatever else GLIBC_TUNABLES holds.
    static void ask();
    // Runs this program again with the same arguments and the setting, once: returns only when
    // the setting is already there or the program cannot be run again (nothing changes then).
    static void restartWithThem(char** argv);
};

} // namespace zorvik
