/*
 * Runs a shell command through a pipe and returns its merged output and exit status.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace zv::test {

ProgramRun runProgram(const std::string& commandLine) {
    ProgramRun r;
    const std::string cmd = commandLine + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        return r;
    }
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) {
        r.out.append(buf.data(), n);
    }
    const int st = pclose(p);
    // A program ended by a signal has no exit code and gives -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

} // namespace zv::test
