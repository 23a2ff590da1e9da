#pragma once

#include <string>

namespace zv::test {

// What a program run by the shell printed (standard output and error together) and its exit
// status (-1 when it could not be started or did not exit normally).
struct ProgramRun {
    int status = -1;
    std::string out;
};

// Runs `commandLine` with /bin/sh, waits for it to end and collects its output.
ProgramRun runProgram(const std::string& commandLine);

} // namespace zv::test
