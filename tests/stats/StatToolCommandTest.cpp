#include "cli/ToolCommands.h"
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// A small content document: three MW weapons (two spellings of the submachine-gun class, a
// built-in attachment, a mode-only profile) and one WZ weapon.
constexpr const char* kContent = R"json({
  "version": {"VersionNumber": "1", "PublishDate": "today"},
  "MW_Weapons": [
    {"WeaponTag": "AL", "WeaponName": "Alpha", "WeaponClass": "Assault Rifle",
     "RPM": "600", "ADSSpeed": "0.240", "Mag": "30", "VelocityMPS": "500",
     "DamageStats": [
       {"WeaponTag": "AL", "MinRange": "0", "MaxRange": "20", "DamageHead": "40",
        "DamageChest": "30", "DamageStomach": "30", "DamageLimbs": "25", "BurstBullets": "0",
        "GameMode": ""},
       {"WeaponTag": "AL", "MinRange": "0", "MaxRange": "1000", "DamageHead": "99",
        "DamageChest": "99", "DamageStomach": "99", "DamageLimbs": "99", "BurstBullets": "0",
        "GameMode": "WZ"},
       {"WeaponTag": "AL", "MinRange": "20", "MaxRange": "1000", "DamageHead": "33.5",
        "DamageChest": "25", "DamageStomach": "25", "DamageLimbs": "20", "BurstBullets": "0",
        "GameMode": "MP"}],
     "Attachments": [
       {"WeaponTag": "AL", "AttachmentType": "Muzzle", "AttachmentName": "Long Barrel",
        "Slot": "1", "Range": "1.1", "ADSSpeed": "1.05",
        "SpecialString1": "<color=#117722>Quieter"},
       {"WeaponTag": "AL", "AttachmentType": "Stock", "AttachmentName": "Light Stock",
        "Name": "Feather Stock", "Slot": "2", "Damage": "1.1", "RPM": "0.9"},
       {"WeaponTag": "AL", "AttachmentType": "Scope", "AttachmentName": "Sniper Scope",
        "Slot": "3", "ADSSpeed": "1.1"}]},
    {"WeaponTag": "BR", "WeaponName": "Bravo", "WeaponClass": "Submachine Gun",
     "RPM": "900", "AttachmentType": "3-Barrel", "AttachmentName": "Short Barrel",
     "DamageStats": [
       {"WeaponTag": "BR", "MinRange": "0", "MaxRange": "15", "DamageHead": "30",
        "DamageChest": "25", "DamageStomach": "25", "DamageLimbs": "20", "BurstBullets": "0",
        "GameMode": "MP|CDL"}],
     "Attachments": [
       {"WeaponTag": "BR", "AttachmentType": "Barrel", "AttachmentName": "Long Barrel",
        "Slot": "3", "Range": "1.5"}]},
    {"WeaponTag": "CH", "WeaponName": "Charlie", "WeaponClass": "Sub-Machine Gun",
     "RPM": "750",
     "DamageStats": [
       {"WeaponTag": "CH", "MinRange": "0", "MaxRange": "30", "DamageHead": "30",
        "DamageChest": "25", "DamageStomach": "25", "DamageLimbs": "20", "BurstBullets": "0",
        "GameMode": "MP"}]}
  ],
  "WZ_Weapons": [
    {"WeaponTag": "WZAL", "WeaponName": "Alpha", "WeaponClass": "Assault Rifle", "RPM": "600",
     "DamageStats": [
       {"WeaponTag": "WZAL", "MinRange": "0", "MaxRange": "50", "DamageHead": "50",
        "DamageChest": "40", "DamageStomach": "40", "DamageLimbs": "30", "BurstBullets": "0",
        "GameMode": "MP"}]}
  ],
  "CW_Weapons": [], "Guides": [], "Menu": [], "MapGuides": [], "Trackers": [], "MW_Camos": [],
  "CW_Camos": [], "CW_CamosZM": []
})json";

struct CommandRun {
    int status = -1;
    std::string out;
};

CommandRun run(int (*command)(const std::vector<std::string>&), std::vector<std::string> args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    CommandRun r;
    r.status = command(args);
    std::cout.flush();
    std::fflush(stdout);
    r.out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    if (r.status != 0) {
        r.out += err;
    }
    return r;
}

class StatToolCommandTest : public ::testing::Test {
protected:
    zv::test::TempDir dir;
    std::string content = dir.write("ZorvikV2.json", kContent).string();

    CommandRun card(std::vector<std::string> extra) {
        std::vector<std::string> args{"--content", content};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(runCardCommand, args);
    }
    CommandRun chart(std::vector<std::string> extra) {
        std::vector<std::string> args{"--content", content};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(runChartCommand, args);
    }
};

TEST_F(StatToolCommandTest, CardPrintsTheScreenTexts) {
    CommandRun r = card({"--game", "MW", "--weapon", "Alpha", "--attachment", "1=Long Barrel",
                         "--attachment", "2=Feather Stock"});
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> expected = {
        "Alpha",
        "Fire Rate\t540 RPM\t<color=#FE6043>-60",
        "Muzzle Velocity\t500 m/sec\t",
        "ADS Time\t0.252 sec\t<color=#FE6043>+0.012",
        "Mag Size\t30 \t",
        "<color=#117722>Quieter",
        "Range\t\t<color=#117722>+10%",
        "Damage\t\t<color=#117722>+10%",
        "",
        "DAMAGE\t<size=80%>0-22m\t<size=80%>22m+",
        "HEAD\t44\t37",
    };
    for (const std::string& line : expected) {
        EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\n---\n" << r.out;
    }
    // Screen order: the stat lines, the notes, the change lines, then the tables.
    EXPECT_LT(r.out.find("Fire Rate"), r.out.find("Quieter"));
    EXPECT_LT(r.out.find("Quieter"), r.out.find("Range\t"));
    EXPECT_LT(r.out.find("\nDAMAGE\t"), r.out.find("\nTTK\t"));
    EXPECT_LT(r.out.find("\nTTK\t"), r.out.find("\nSHOTS\t"));
    EXPECT_LT(r.out.find("\nSHOTS\t"), r.out.find("\nDPS\t"));
    // MW health is 100: 3 shots to the head in the first band (44 damage).
    EXPECT_NE(r.out.find("\nSHOTS\t<size=80%>0-22m\t<size=80%>22m+\nHEAD\t3\t3\n"),
              std::string::npos)
        << r.out;
    // Weapons of another game are found by their own list.
    EXPECT_EQ(card({"--game", "WZ", "--weapon", "Alpha", "--mode", ""}).status, 0);
}

TEST_F(StatToolCommandTest, TheContentCacheServesLikeTheDocument) {
    zv::Result<LocalData> parsed = ContentFeed::parseContent(kContent);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    std::string cache =
        dir.write("zorvik_appdata.data", ContentCache::encode(parsed.value())).string();
    std::vector<std::string> cardArgs{
        "--game", "MW", "--weapon", "Alpha", "--attachment", "3=Sniper Scope", "--json"};
    CommandRun fromDocument = card(cardArgs);
    cardArgs.insert(cardArgs.begin(), {"--content", cache});
    CommandRun fromCache = run(runCardCommand, cardArgs);
    ASSERT_EQ(fromCache.status, 0) << fromCache.out;
    EXPECT_EQ(fromCache.out, fromDocument.out);
    CommandRun garbage =
        run(runChartCommand, {"--content", dir.write("x.data", "nonsense").string(), "--game", "MW",
                              "--stat", "RPM"});
    EXPECT_EQ(garbage.status, 1);
    EXPECT_NE(garbage.out.find("neither a content document nor a content cache"),
              std::string::npos);
}

TEST_F(StatToolCommandTest, CardJsonHasEveryTableAndRow) {
    CommandRun r = card({"--game", "MW", "--weapon", "Bravo", "--json", "--health", "150",
                         "--ttk-option", "ADS_SPEED", "--dps-option", "ALTERNATIVE"});
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["weapon"], "Bravo");
    EXPECT_TRUE(json["notes"].empty());
    ASSERT_EQ(json["tables"].size(), 4u);
    std::vector<std::string> keys;
    for (const auto& table : json["tables"]) {
        keys.push_back(table["key"]);
        EXPECT_EQ(table["rows"].size(), 8u);
        EXPECT_EQ(table["headers"], nlohmann::json::array({"<size=80%>0-15m"}));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"DAMAGE", "TTK", "STK", "DPS"}));
    EXPECT_EQ(json["tables"][2]["title"], "SHOTS");
    EXPECT_EQ(json["tables"][2]["rows"][0]["bodyOption"], "HEAD");
    EXPECT_EQ(json["tables"][2]["rows"][4]["label"], "H&C AVG");
    // 150 health, 30 damage: 5 shots; ADS time of Bravo is empty, so nothing is added.
    EXPECT_EQ(json["tables"][2]["rows"][0]["cells"][0], "5");
    EXPECT_EQ(json["tables"][1]["rows"][0]["cells"][0], "0.267");
    for (const auto& line : json["statLines"]) {
        EXPECT_TRUE(line.contains("tag") && line.contains("label") && line.contains("value") &&
                    line.contains("change"));
    }
}

TEST_F(StatToolCommandTest, CardRejectsUnknownNamesWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--game", "MW", "--weapon", "Nobody"}, "unknown weapon \"Nobody\""},
        {{"--game", "XX", "--weapon", "Alpha"}, "unknown game"},
        {{"--game", "MW", "--weapon", "Alpha", "--attachment", "1=Nothing"},
         "unknown attachment \"Nothing\" in slot 1"},
        {{"--game", "MW", "--weapon", "Alpha", "--attachment", "x=Long Barrel"},
         "--attachment takes SLOT=NAME"},
        {{"--game", "MW", "--weapon", "Alpha", "--attachment", "Long Barrel"},
         "--attachment takes SLOT=NAME"},
        {{"--game", "MW", "--weapon", "Bravo", "--attachment", "3=Long Barrel"},
         "built-in attachment"},
        {{"--game", "MW", "--weapon", "Alpha", "--mode", "ZOMBIES"}, "unknown mode"},
        {{"--game", "MW", "--weapon", "Alpha", "--health", "0"}, "--health"},
        {{"--game", "MW", "--weapon", "Alpha", "--ttk-option", "SLOW"}, "time-to-kill option"},
        {{"--game", "MW", "--weapon", "Alpha", "--dps-option", "FAST"}, "damage-per-second"},
        {{"--game", "MW", "--weapon", "Alpha", "--colour"}, "unknown option --colour"},
        {{"--game", "MW"}, "--weapon is required"},
        {{"--game", "MW", "--weapon"}, "--weapon needs a value"},
    };
    for (const Case& c : cases) {
        CommandRun r = card(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
    CommandRun missing = run(runCardCommand, {"--content", dir.str() + "/none.json", "--game", "MW",
                                              "--weapon", "Alpha"});
    EXPECT_EQ(missing.status, 1);
    CommandRun broken =
        run(runCardCommand, {"--content", dir.write("bad.json", "{\"MW_Weapons\": [").string(),
                             "--game", "MW", "--weapon", "Alpha"});
    EXPECT_EQ(broken.status, 1);
}

// The tools read content files with the app's bounds: regular files within the size limit only
// (a device would be read without end, a sparse file of 64 GiB would be asked for in memory).
TEST_F(StatToolCommandTest, ContentFilesThatAreNotRegularOrTooLargeAreRefused) {
    const std::filesystem::path huge = dir.write("huge.data", "");
    std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "not a regular file"},
        {dir.str(), "not a regular file"},
        {huge.string(), "larger than the limit"},
    };
    for (const auto& [path, message] : cases) {
        const CommandRun runs[] = {
            run(runCardCommand, {"--content", path, "--game", "MW", "--weapon", "Alpha"}),
            run(runChartCommand, {"--content", path, "--game", "MW", "--stat", "RPM"}),
        };
        for (const CommandRun& r : runs) {
            EXPECT_EQ(r.status, 1) << path << ": " << r.out;
            EXPECT_NE(r.out.find(message), std::string::npos) << path << ": " << r.out;
        }
    }
}

TEST_F(StatToolCommandTest, ChartRanksAsTheStatChartsScreen) {
    CommandRun ttk = chart({"--game", "MW", "--stat", "TTK", "--body", "HEAD", "--range", "10"});
    ASSERT_EQ(ttk.status, 0) << ttk.out;
    // 100 health at 10 m: Alpha 3 head shots at 600 RPM (0.2 s), Bravo 4 at 900 (0.2 s),
    // Charlie 4 at 750 (0.24 s); equal values keep content order.
    EXPECT_EQ(ttk.out,
              "TTK\nHEAD\n1\tAlpha\t0.200 sec\n2\tBravo\t0.200 sec\n3\tCharlie\t0.240 sec\n");
    // Beyond Bravo's 15 m band it drops out.
    CommandRun far =
        chart({"--game", "MW", "--stat", "Damage", "--body", "HEAD", "--range", "25", "--json"});
    ASSERT_EQ(far.status, 0) << far.out;
    nlohmann::json json = nlohmann::json::parse(far.out);
    EXPECT_EQ(json["title"], "Damage\nHEAD");
    ASSERT_EQ(json["rows"].size(), 2u);
    EXPECT_EQ(json["rows"][0]["weapon"], "Alpha");
    EXPECT_EQ(json["rows"][0]["value"], "34 ");
    EXPECT_EQ(json["rows"][1]["number"], "2");
    // Both submachine-gun spellings count as one class. In CDL Alpha stays through its profile
    // for every mode, Charlie (MP only) goes.
    CommandRun smg = chart({"--game", "MW", "--stat", "RPM", "--class", "Sub-Machine Gun"});
    EXPECT_EQ(smg.out, "Fire Rate\n1\tBravo\t900 RPM\n2\tCharlie\t750 RPM\n");
    CommandRun cdl = chart({"--game", "MW", "--mode", "CDL", "--stat", "RPM"});
    EXPECT_EQ(cdl.out, "Fire Rate\n1\tBravo\t900 RPM\n2\tAlpha\t600 RPM\n");
}

TEST_F(StatToolCommandTest, ChartRejectsUnknownNamesWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--game", "MW", "--stat", "Speed"}, "unknown stat \"Speed\""},
        {{"--game", "MW", "--stat", "TTK"}, "needs --body"},
        {{"--game", "MW", "--stat", "TTK", "--body", "NECK"}, "unknown body option"},
        {{"--game", "MW", "--stat", "Range"}, "cannot be ranked"},
        {{"--game", "MW", "--stat", "VehicleDamage"}, "not shown in game MW"},
        {{"--game", "MW", "--stat", "RPM", "--class", "Rifles"}, "unknown weapon class"},
        {{"--game", "MW", "--stat", "TTK", "--body", "HEAD", "--range", "far"}, "--range"},
        {{"--game", "WZ", "--stat", "RPM", "--mode", "MP"}, "unknown mode"},
    };
    for (const Case& c : cases) {
        CommandRun r = chart(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

// The tools are plain programs: they start no SDL subsystem, font engine or window.
TEST_F(StatToolCommandTest, ToolsStartNeitherSdlNorFonts) {
    EXPECT_EQ(card({"--game", "MW", "--weapon", "Alpha", "--json"}).status, 0);
    EXPECT_EQ(chart({"--game", "MW", "--stat", "RPM"}).status, 0);
    EXPECT_EQ(run(runValidateContentCommand, {content}).status, 0);
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(TTF_WasInit(), 0);
}

} // namespace
} // namespace zorvik
