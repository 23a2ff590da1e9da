#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zv::test::ProgramRun;

// `args` is the rest of the command line as one string, with its words parted by blanks.
ProgramRun runZorvik(const std::string& args) {
    return zv::test::runProgram(std::string(ZV_BINARY_DIR) + "/zorvik " + args);
}

TEST(CommandLine, HelpListsEveryFlagAndVersionPrints) {
    ProgramRun help = runZorvik("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* flag :
         {"--data-dir", "--assets", "--base-url", "--beta-url", "--beta", "--headless", "--script",
          "--log-file", "--verbose", "--validate-content", "--strict", "--version", "--size",
          "--scene", "--legacy-base-url", "--legacy-internal-url", "zorvik list", "zorvik export",
          "zorvik import"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    ProgramRun version = runZorvik("--version");
    EXPECT_EQ(version.status, 0);
    // rfind with start position 0 can only match at the very beginning, so this is a prefix test.
    EXPECT_EQ(version.out.rfind("zorvik ", 0), 0u);
}

TEST(CommandLine, ToolsExplainTheirOptions) {
    struct Case {
        const char* tool;
        // Besides option names this holds pieces of the help's wording. One spans a line break
        // with its indentation, so rewrapping that paragraph breaks the test.
        std::vector<const char*> options;
    };
    // The help says the defaults a user needs: the range, the modes per game, that damage
    // stats need a body option, and that a slot is a number or a name.
    for (const Case& c :
         {Case{"card",
               {"--content", "--game", "--weapon", "--mode", "--attachment", "--health",
                "--ttk-option", "--dps-option", "--groups", "--stats", "--bodies", "--json",
                "SLOT=NAME", "slot's", "MP (default)", "WZ has none",
                "the app\n                          starts with Damage"}},
          Case{"chart",
               {"--content", "--game", "--stat", "--mode", "--class", "--body", "--range",
                "--health", "--ttk-option", "--dps-option", "--json", "(default 25)",
                "needed by damage stats", "MP (default)"}},
          Case{"list",
               {"weapons", "attachments", "stats", "classes", "--content", "--game", "--mode",
                "--weapon", "--json"}}}) {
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
    // An empty folder name is refused, not taken for the default folder.
    for (const char* empty : {"--headless --data-dir ''", "export x.json --data-dir ''",
                              "import x.json --data-dir ''"}) {
        ProgramRun r = runZorvik(empty);
        EXPECT_EQ(r.status, 2) << empty;
        EXPECT_NE(r.out.find("--data-dir needs a folder"), std::string::npos) << empty << r.out;
    }
    EXPECT_EQ(runZorvik("--size 12").status, 2);
    EXPECT_EQ(runZorvik("--scene").status, 2);
    EXPECT_EQ(runZorvik("--legacy-base-url").status, 2);
}

// `zorvik` runs the tools without the libraries of the window, fonts, pictures and network (the
// loader's work was most of a tool's start); the app's program, which it hands the app to, has
// them.
TEST(CommandLine, TheToolsStartWithoutTheAppsLibraries) {
    const char* appLibraries[] = {"libSDL2-2.0", "libSDL2_ttf", "libSDL2_image", "libcurl",
                                  "libfreetype"};
    ProgramRun tools = zv::test::runProgram("ldd " + std::string(ZV_BINARY_DIR) + "/zorvik");
    ASSERT_EQ(tools.status, 0) << tools.out;
    ProgramRun app = zv::test::runProgram("ldd " + std::string(ZV_BINARY_DIR) + "/zorvik-app");
    ASSERT_EQ(app.status, 0) << app.out;
    for (const char* library : appLibraries) {
        EXPECT_EQ(tools.out.find(library), std::string::npos) << library << "\n" << tools.out;
        EXPECT_NE(app.out.find(library), std::string::npos) << library << "\n" << app.out;
    }
}

// The validator's flags on the command line: more files and --strict, before or after.
TEST(CommandLine, ValidateContentTakesFilesAndStrict) {
    const std::string demo = std::string(ZV_SOURCE_DIR) + "/demo/content/";
    EXPECT_EQ(runZorvik("--validate-content " + demo + "Version.json " + demo + "Menu.json").status,
              0);
    EXPECT_EQ(runZorvik("--strict --validate-content " + demo + "Menu.json").status, 0);
    // With --strict placed last, it must be taken as a flag and not as one more file. The file
    // that does not exist gives status 2, the same as a bad flag.
    ProgramRun missing = runZorvik("--validate-content " + demo + "none.json --strict");
    EXPECT_EQ(missing.status, 2) << missing.out;
}

} // namespace
