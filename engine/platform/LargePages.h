#pragma once

#include <cstddef>

namespace zv {

// Large buffers filled once (a downloaded body, a document read whole): backed by large pages
// where the system offers them, so that filling one costs a page fault per 2 MB instead of one
// per 4 KB, and given back page by page once read.
class LargePages {
public:
    static constexpr std::size_t kSize = 2u * 1024u * 1024u;

    // Advises the whole 2 MB pages inside [data, data + size); buffers under 4 MB are left as
    // they are. Only advice: nothing changes where the system does not take it.
    static void advise(char* data, std::size_t size);
    // Gives the whole pages inside [data, data + size) of an allocation of this process back to
    // the system; they read as zeros afterwards (where the system supports it; elsewhere they
    // keep their bytes).
    static void discard(char* data, std::size_t size);
};

} // namespace zv
