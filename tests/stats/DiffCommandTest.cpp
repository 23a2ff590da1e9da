/*
 * Runs the diff command with argument lists and checks its exit status, output and error text. The
 * JSON values are written out by hand from the two demo documents, so an edit of those documents
 * needs an edit here as well. The text form is instead compared with what ContentDiff gives for
 * the same files. Further tests feed the old set as a cache file, narrow the result to one weapon
 * and go through refused arguments.
 */
#include "cli/StatTool.h"
#include "cli/ToolCommands.h"
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "stats/ContentDiff.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// ZV_SOURCE_DIR has to be a string literal set by the build, since it is joined to the path beside
// it at compile time.
const std::string kOld = ZV_SOURCE_DIR "/demo/content/ZorvikV2.json";
const std::string kNew = ZV_SOURCE_DIR "/demo/content/update/ZorvikV2.json";

using CommandRun = zv::test::ToolRun;

CommandRun diff(const std::vector<std::string>& args) {
    return zv::test::runTool(runDiffCommand, args);
}

// Finds a changed weapon by its exact name, or gives null. The pointer leads into the given
// document, which must therefore outlive it.
const nlohmann::json* changedWeapon(const nlohmann::json& json, const std::string& name) {
    for (const nlohmann::json& weapon : json["changed"]) {
        if (weapon["weapon"] == name) {
            return &weapon;
        }
    }
    return nullptr;
}

// The demo's two versions: what the update changed, in JSON with numbers as numbers, and the
// text form as the pure function writes it.
TEST(DiffCommand, TheDemoUpdate) {
    CommandRun r = diff({"--old", kOld, "--new", kNew, "--game", "MW", "--json"});
    // Checked before parsing, because parse throws on output that is not JSON; the error text then
    // shows the cause.
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["game"], "MW");
    EXPECT_EQ(json["from"], "2026.12.23-demo");
    EXPECT_EQ(json["to"], "2027.01.02-demo");
    ASSERT_EQ(json["added"].size(), 1u);
    EXPECT_EQ(json["added"][0]["weapon"], "Sarn 45");
    ASSERT_EQ(json["removed"].size(), 1u);
    EXPECT_EQ(json["removed"][0]["weapon"], "Moravel");

    const nlohmann::json* brenna = changedWeapon(json, "Brenna AR");
    // The lines below dereference the pointer, so a missing weapon has to end the test here.
    ASSERT_NE(brenna, nullptr);
    EXPECT_EQ((*brenna)["verdict"], "better");
    ASSERT_EQ((*brenna)["stats"].size(), 1u);
    const nlohmann::json& rpm = (*brenna)["stats"][0];
    EXPECT_EQ(rpm["tag"], "RPM");
    EXPECT_EQ(rpm["label"], "Fire Rate");
    // Holds only for a JSON number; the text "775" would not compare equal.
    EXPECT_EQ(rpm["old"], 775);
    EXPECT_EQ(rpm["new"], 800);
    EXPECT_EQ(rpm["change"], 25);
    EXPECT_EQ(rpm["better"], true);
    EXPECT_EQ(rpm["text"], "Fire Rate 775 to 800 RPM  +25");
    EXPECT_FALSE((*brenna)["ttk"].empty());

    const nlohmann::json* talvek = changedWeapon(json, "Talvek 9");
    ASSERT_NE(talvek, nullptr);
    EXPECT_EQ((*talvek)["verdict"], "mixed");
    ASSERT_FALSE((*talvek)["damage"].empty());
    ASSERT_FALSE((*talvek)["attachments"].empty());
    EXPECT_EQ((*talvek)["attachments"][0]["name"], "Muzzle Hush Suppressor");
    EXPECT_EQ((*talvek)["attachments"][0]["changes"][0]["better"], true);

    CommandRun text = diff({"--old", kOld, "--new", kNew, "--game", "MW"});
    ASSERT_EQ(text.status, 0) << text.err;
    const ContentDiff computed = ContentDiff::Compute(StatTool::LoadContent(kOld).value(),
                                                      StatTool::LoadContent(kNew).value(), "MW");
    std::string expected;
    for (const std::string& line : computed.TextLines()) {
        // A line break follows the last line too.
        expected += line + "\n";
    }
    EXPECT_EQ(text.out, expected);
}

TEST(DiffCommand, ReadsCacheFilesAndKeepsOneWeapon) {
    zv::test::TempDir dir;
    // Stores the old demo content in cache form. No argument tells the command which form a file
    // has, so it must find out from the file itself.
    const std::string cache = dir.write("zorvik_appdata.previous.data",
                                        ContentCache::encode(StatTool::LoadContent(kOld).value()))
                                  .string();
    CommandRun fromDocument = diff({"--old", kOld, "--new", kNew, "--game", "CW", "--json"});
    CommandRun fromCache = diff({"--old", cache, "--new", kNew, "--game", "CW", "--json"});
    ASSERT_EQ(fromCache.status, 0) << fromCache.err;
    // The form of the input must leave no trace: both runs have to print exactly the same text.
    EXPECT_EQ(fromCache.out, fromDocument.out);

    // The name is given in lower case and must still find "Brenna AR".
    CommandRun one =
        diff({"--old", cache, "--new", kNew, "--game", "MW", "--weapon", "brenna ar", "--json"});
    ASSERT_EQ(one.status, 0) << one.err;
    const nlohmann::json json = nlohmann::json::parse(one.out);
    ASSERT_EQ(json["changed"].size(), 1u);
    EXPECT_EQ(json["changed"][0]["weapon"], "Brenna AR");
    // The weapon choice narrows these lists as well; without it MW has one added and one removed
    // weapon.
    EXPECT_TRUE(json["added"].empty());
    EXPECT_TRUE(json["removed"].empty());
    // A weapon of the old set only.
    one = diff({"--old", kOld, "--new", kNew, "--game", "MW", "--weapon", "Moravel"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, "Removed:\n  Moravel (Handgun)\n");
}

TEST(DiffCommand, Refusals) {
    zv::test::TempDir dir;
    // This file can be read, so the refusal concerns its content and not its path.
    const std::string notContent = dir.write("notes.txt", "hello").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 covers arguments that cannot be used, including a path that cannot be read and an
    // unknown weapon, for which the closest name is offered. Status 1 is for a file that was read
    // but holds neither known form.
    const std::vector<Case> cases = {
        {{"--old", kOld, "--game", "MW"}, 2, "--new is required"},
        {{"--old", kOld, "--new", kNew, "--game", "XX"}, 2, "unknown game \"XX\""},
        {{"--old", dir.str() + "/missing.json", "--new", kNew, "--game", "MW"},
         2,
         "cannot read the content file"},
        {{"--old", kOld, "--new", notContent, "--game", "MW"},
         1,
         "neither a content document nor a content cache"},
        {{"--old", kOld, "--new", kNew, "--game", "MW", "--weapon", "Brena"},
         2,
         "unknown weapon \"Brena\" in game MW; closest: Brenna AR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CommandRun r = diff(c.args);
        EXPECT_EQ(r.status, c.status);
        // Looks for the message as a part of the error text, so other words around it are allowed.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refused run must print nothing as its result.
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
} // namespace zorvik
