#include "content/ContentFeed.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, which the byte comparison relies on. An unreadable
// file gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs `tool` with the folder `dir` as its argument, its output discarded.
int runTool(const fs::path& tool, const std::string& dir) {
    // The quotes keep a path with spaces together as one shell word.
    std::string command = "\"";
    command += tool.string();
    command += "\" \"";
    command += dir;
    // Only standard output is dropped, so a tool's error messages still reach the test's own
    // output.
    command += "\" >/dev/null";
    return std::system(command.c_str());
}

// Every document the generator writes; the checked-in demo set holds exactly these.
const char* const kDocuments[] = {
    "Version.json",
    "ZorvikV2.json",
    "MW-WeaponStatsData.json",
    "CW-WeaponStatsData.json",
    "Menu.json",
    "MapGuides.json",
    "Trackers.json",
    "MW_Camos.json",
    "CW_Camos.json",
    "CW_Zombies_Camos.json",
    "Guides.json",
    // The next version of the demo content, which a sync from the folder "update" brings.
    "update/Version.json",
    "update/ZorvikV2.json",
};

TEST(DemoGenerator, ReproducesTheCheckedInDemoContentByteForByte) {
    fs::path tool = fs::path(ZV_BINARY_DIR) / "zv_demo_gen";
    ASSERT_TRUE(fs::exists(tool)) << "build the zv_demo_gen target first";
    zv::test::TempDir dir;
    ASSERT_EQ(runTool(tool, dir.str()), 0);

    fs::path checkedIn = fs::path(ZV_SOURCE_DIR) / "demo" / "content";
    for (const char* name : kDocuments) {
        SCOPED_TRACE(name);
        std::string generated = readFile(dir.path() / name);
        std::string expected = readFile(checkedIn / name);
        ASSERT_FALSE(generated.empty());
        // Compared as booleans: a failure should not print megabytes of JSON.
        EXPECT_TRUE(generated == expected)
            << "demo/content/" << name << " differs from the generator's output; run "
            << "zv_demo_gen demo/content and check in the result";
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    for (const auto& entry : fs::directory_iterator(dir.path() / "update")) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, std::size(kDocuments));
}

TEST(FixtureGenerator, WritesContentDocumentsOfBothSizes) {
    fs::path tool = fs::path(ZV_BINARY_DIR) / "zv_fixture_gen";
    ASSERT_TRUE(fs::exists(tool)) << "build the zv_fixture_gen target first";
    zv::test::TempDir dir;
    ASSERT_EQ(runTool(tool, dir.str()), 0);
    for (auto [name, megabytes] :
         {std::pair{"content-10mb.json", 10.0}, {"content-50mb.json", 50.0}}) {
        SCOPED_TRACE(name);
        std::string json = readFile(dir.path() / name);
        // Counted in units of 1,000,000 bytes. With the 20% margin, the first document must lie
        // between 8 and 12 and the second between 40 and 60.
        double size = static_cast<double>(json.size()) / 1e6;
        EXPECT_GT(size, megabytes * 0.8);
        EXPECT_LT(size, megabytes * 1.2);
        // Lets the 10 MB document through and skips parsing for the 50 MB one.
        if (megabytes < 20) {
            // The same shape as the real content document: it reads as a content set.
            auto content = zorvik::ContentFeed::parseContent(json);
            ASSERT_TRUE(content.ok()) << content.error();
            EXPECT_GT(content.value().MW_Weapons.size(), 60u);
        }
    }
}

} // namespace
