#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
          "--log-file", "--verbose", "--validate-content", "--version", "--size", "--scene",
          "--legacy-base-url", "--legacy-internal-url"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    ProgramRun version = runZorvik("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zorvik ", 0), 0u);
}

TEST(CommandLine, ToolsExplainTheirOptions) {
    struct Case {
        const char* tool;
        std::vector<const char*> options;
    };
    for (const Case& c : {Case{"card",
                               {"--content", "--game", "--weapon", "--mode", "--attachment",
                                "--health", "--ttk-option", "--dps-option", "--json"}},
                          Case{"chart",
                               {"--content", "--game", "--stat", "--mode", "--class", "--body",
                                "--range", "--health", "--json"}}}) {
        ProgramRun help = runZorvik(std::string(c.tool) + " --help");
        EXPECT_EQ(help.status, 0) << c.tool;
        for (const char* option : c.options) {
            EXPECT_NE(help.out.find(option), std::string::npos) << c.tool << " " << option;
        }
    }
}

TEST(CommandLine, BadFlagsExitWithStatusTwo) {
    EXPECT_EQ(runZorvik("--no-such-flag").status, 2);
    EXPECT_EQ(runZorvik("--data-dir").status, 2);
    EXPECT_EQ(runZorvik("--size 12").status, 2);
    EXPECT_EQ(runZorvik("--scene").status, 2);
    EXPECT_EQ(runZorvik("--legacy-base-url").status, 2);
}

} // namespace
