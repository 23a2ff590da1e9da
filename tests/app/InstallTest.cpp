#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The installed tree works on its own: installed into a prefix, then moved elsewhere (so that
// neither the prefix it was installed to nor the build and source folders serve its files), it
// starts headless on its demo content with its own assets and fonts.
TEST(Install, InstalledTreeRunsOnItsOwnDemoContentAfterAMove) {
    zv::test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    zv::test::ProgramRun install = zv::test::runProgram(
        "cmake --install '" + std::string(ZV_BINARY_DIR) + "' --prefix '" + prefix.string() + "'");
    ASSERT_EQ(install.status, 0) << install.out;

    const fs::path moved = dir.path() / "elsewhere";
    fs::copy(prefix, moved, fs::copy_options::recursive);
    fs::remove_all(prefix);
    for (const char* file :
         {"bin/zorvik", "libexec/zorvik/zorvik-app", "share/zorvik/assets/Weapons",
          "share/zorvik/content/ZorvikV2.json", "share/zorvik/content/Version.json",
          "share/zorvik/fonts/Roboto-Regular.ttf", "share/zorvik/fonts/Roboto-Bold.ttf",
          "share/applications/zorvik.desktop", "share/icons/hicolor/scalable/apps/zorvik.svg"}) {
        EXPECT_TRUE(fs::exists(moved / file)) << file;
    }

    // The weapons list loads a picture of every weapon from the installed assets; a missing one
    // would log a warning.
    const fs::path script = dir.write("script.txt", "settle\n"
                                                    "expect-text \"2026.12.23-demo\"\n"
                                                    "tap \"WEAPONS\"\n"
                                                    "settle\n"
                                                    "expect-text \"Talvek 9\"\n"
                                                    "screenshot shot.png\n");
    zv::test::ProgramRun run =
        zv::test::runProgram("cd '" + dir.str() + "' && '" + (moved / "bin" / "zorvik").string() +
                             "' --headless --data-dir data --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("warning:"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("error:"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(dir.path() / "shot.png"));

    // Nor does either program know where the source tree's files are.
    for (const char* program : {"bin/zorvik", "libexec/zorvik/zorvik-app"}) {
        std::ifstream binary(moved / program, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(binary)),
                                std::istreambuf_iterator<char>());
        for (const char* folder : {"/assets", "/demo/content"}) {
            EXPECT_EQ(bytes.find(std::string(ZV_SOURCE_DIR) + folder), std::string::npos)
                << program << " " << folder;
        }
    }

    // The program read its files from the moved tree.
    const std::string log = dir.read("data/zorvik.log");
    const std::string files = "program files " + fs::canonical(moved / "share" / "zorvik").string();
    EXPECT_NE(log.find(files), std::string::npos) << log;
}

} // namespace
