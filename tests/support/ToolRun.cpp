/*
 * Calls a tool's entry function inside the test process while GoogleTest captures both output
 * streams.
 */
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

namespace zv::test {

ToolRun runTool(const std::function<int(const std::vector<std::string>&)>& tool,
                const std::vector<std::string>& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ToolRun r;
    r.status = tool(args);
    // Flushed while the capture still holds, so that buffered output ends up in r.out.
    std::cout.flush();
    std::fflush(stdout);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

} // namespace zv::test
