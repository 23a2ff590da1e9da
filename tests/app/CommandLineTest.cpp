#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zv::test::ProgramRun;

ProgramRun runZorvik(const std::string& args) {
    return zv::test::runProgram(std::string(ZV_BINARY_DIR) + "/zorvik " + args);
}

TEST(CommandLine, HelpListsEveryFlagAndVersionPrints) {
    ProgramRun help = runZorvik("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* flag :
         {"--data-dir", "--assets", "--base-url", "--beta-url", "--beta", "--headless", "--script",
          "--log-file", "--verbose", "--validate-content", "--version", "--size"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    ProgramRun version = runZorvik("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zorvik ", 0), 0u);
}

TEST(CommandLine, BadFlagsExitWithStatusTwo) {
    EXPECT_EQ(runZorvik("--no-such-flag").status, 2);
    EXPECT_EQ(runZorvik("--data-dir").status, 2);
    EXPECT_EQ(runZorvik("--size 12").status, 2);
}

} // namespace
