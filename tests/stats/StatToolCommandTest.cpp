/*
 * Runs the card, chart, list and crossover commands on a small content document and compares
 * status, text and JSON with values worked out by hand. Each test gets its own folder with the
 * document in it, and helpers put --content in front of the arguments. A helper also adds the
 * error text of a failing run to its output, so tests of messages look in one place. Besides the
 * plain results, the tests cover the content cache, numbers that do not parse, control characters
 * in names, refused arguments and files that cannot serve as content.
 */
#include "cli/ToolCommands.h"
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRun.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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
        "GameMode": "MP"}]},
    {"WeaponTag": "DE", "WeaponName": "Delta", "WeaponClass": "Assault Rifle", "RPM": "700",
     "DamageStats": [
       {"WeaponTag": "DE", "MinRange": "0", "MaxRange": "50", "DamageHead": "50",
        "DamageChest": "40", "DamageStomach": "40", "DamageLimbs": "30", "BurstBullets": "0",
        "GameMode": ""}],
     "Attachments": [
       {"WeaponTag": "DE", "AttachmentType": "Muzzle", "AttachmentName": "M", "Slot": "1"},
       {"WeaponTag": "DE", "AttachmentType": "Laser", "AttachmentName": "L", "Slot": "2"},
       {"WeaponTag": "DE", "AttachmentType": "Barrel", "AttachmentName": "B", "Slot": "3"},
       {"WeaponTag": "DE", "AttachmentType": "Optic", "AttachmentName": "O", "Slot": "4"},
       {"WeaponTag": "DE", "AttachmentType": "Stock", "AttachmentName": "S", "Slot": "5"},
       {"WeaponTag": "DE", "AttachmentType": "Ammunition", "AttachmentName": "A", "Slot": "7"}]}
  ],
  "CW_Weapons": [], "Guides": [], "Menu": [], "MapGuides": [], "Trackers": [], "MW_Camos": [],
  "CW_Camos": [], "CW_CamosZM": []
})json";

using CommandRun = zv::test::ToolRun;

// A failing run's message is read with its output.
CommandRun run(int (*command)(const std::vector<std::string>&),
               const std::vector<std::string>& args) {
    CommandRun r = zv::test::runTool(command, args);
    // Only failing runs are merged. After a success, warnings stay in `err` alone, and the test of
    // a band left out relies on that.
    if (r.status != 0) {
        r.out += r.err;
    }
    return r;
}

// The test framework builds a new fixture for each test, so a test may replace `content` without
// affecting the next one.
class StatToolCommandTest : public ::testing::Test {
protected:
    // Must stay declared before `content`: members are initialised in order of declaration, and
    // the next one writes its file into this folder.
    zv::test::TempDir dir;
    std::string content = dir.write("ZorvikV2.json", kContent).string();

    // Runs the card command on the fixture's document. A test that brings its own content file
    // calls run directly instead, so that --content is given once.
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
    // `zorvik list KIND --content FILE ...`
    CommandRun list(std::string kind, std::vector<std::string> extra) {
        // The kind is a positional argument and goes first here. The table of refusals also covers
        // what happens without it.
        std::vector<std::string> args{std::move(kind), "--content", content};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(runListCommand, args);
    }
};

TEST_F(StatToolCommandTest, CardPrintsTheScreenTextsAsPlainText) {
    // One slot is given by number and one by its name. The stock is chosen as "Feather Stock", its
    // Name in the document, and not as "Light Stock", its AttachmentName.
    CommandRun r = card({"--game", "MW", "--weapon", "Alpha", "--attachment", "1=Long Barrel",
                         "--attachment", "Stock=Feather Stock"});
    ASSERT_EQ(r.status, 0) << r.out;
    // Worked from Alpha's entry: 600 x 0.9 = 540 RPM, 0.240 x 1.05 = 0.252 s, and a first band to
    // 20 x 1.1 = 22 m. Head damage is 40 x 1.1 = 44, then 33.5 x 1.1 = 36.85, shown as 37. The
    // profile with 99 damage is for the mode WZ and must not appear.
    std::vector<std::string> expected = {
        "Alpha",
        "ATTACHMENTS",
        "1\tMuzzle\tLong Barrel",
        "2\tStock\tFeather Stock",
        "3\tScope\tTAP TO ADD",
        "4\t-\tTAP TO ADD",
        "Fire Rate\t540 RPM\t-60\tworse",
        "Muzzle Velocity\t500 m/sec",
        "ADS Time\t0.252 sec\t+0.012\tworse",
        "Mag Size\t30",
        "Quieter\tbetter",
        "Range\t\t+10%\tbetter",
        "Damage\t\t+10%\tbetter",
        "",
        "DAMAGE\t0-22m\t22m+",
        "HEAD\t44\t37",
    };
    for (const std::string& line : expected) {
        // The line ends around the text make this a match of whole lines. The one put in front of
        // the output lets its first line match too.
        EXPECT_NE(("\n" + r.out).find("\n" + line + "\n"), std::string::npos) << line << "\n---\n"
                                                                              << r.out;
    }
    // No markup and no trailing blanks.
    EXPECT_EQ(r.out.find('<'), std::string::npos) << r.out;
    // An empty last column must not leave a tab at the end of the line, as for stats that have no
    // change.
    EXPECT_EQ(r.out.find("\t\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" \n"), std::string::npos) << r.out;
    // Screen order: the slots, the stat lines, the notes, the change lines, then the tables.
    EXPECT_LT(r.out.find("\n8\t-\tTAP TO ADD\n"), r.out.find("Fire Rate"));
    // Positions of first occurrence are compared, which gives the order of the sections without
    // fixing the lines between them.
    EXPECT_LT(r.out.find("Fire Rate"), r.out.find("Quieter"));
    EXPECT_LT(r.out.find("Quieter"), r.out.find("Range\t"));
    EXPECT_LT(r.out.find("\nDAMAGE\t"), r.out.find("\nTTK\t"));
    EXPECT_LT(r.out.find("\nTTK\t"), r.out.find("\nSHOTS\t"));
    EXPECT_LT(r.out.find("\nSHOTS\t"), r.out.find("\nDPS\t"));
    // MW health is 100: 3 shots to the head in the first band (44 damage).
    EXPECT_NE(r.out.find("\nSHOTS\t0-22m\t22m+\nHEAD\t3\t3\n"), std::string::npos) << r.out;
    // Weapons of another game are found by their own list.
    EXPECT_EQ(card({"--game", "WZ", "--weapon", "Alpha"}).status, 0);

    // --json keeps the screen's texts exactly, and says what the colours say.
    CommandRun json = card({"--game", "MW", "--weapon", "Alpha", "--attachment", "1=Long Barrel",
                            "--attachment", "2=Feather Stock", "--json"});
    ASSERT_EQ(json.status, 0) << json.out;
    nlohmann::json parsed = nlohmann::json::parse(json.out);
    // The same change that text mode prints as "-60" and "worse". Here the colour markup is kept
    // and the verdict stands in a field of its own.
    EXPECT_EQ(parsed["statLines"][0]["change"], "<color=#FE6043>-60");
    EXPECT_EQ(parsed["statLines"][0]["verdict"], "worse");
    EXPECT_EQ(parsed["tables"][0]["headers"][0], "<size=80%>0-22m");
    EXPECT_EQ(parsed["notes"][0], "<color=#117722>Quieter");
}

// The attachment group as the card shows it: slot names, chosen names, the built-in attachment
// in its box, and the heading that says when the loadout is full.
TEST_F(StatToolCommandTest, CardShowsTheAttachmentSlotsAsTheCardDoes) {
    // Bravo has a built-in barrel and offers attachments for slot 3 alone, so this shows both a
    // fixed box and boxes with nothing to offer.
    CommandRun bravo = card({"--game", "MW", "--weapon", "Bravo", "--json"});
    ASSERT_EQ(bravo.status, 0) << bravo.out;
    nlohmann::json group = nlohmann::json::parse(bravo.out)["attachments"];
    EXPECT_EQ(group["heading"], "ATTACHMENTS");
    // The card has eight boxes whatever the weapon offers. Box n is at index n - 1, so index 2
    // below is slot 3.
    ASSERT_EQ(group["slots"].size(), 8u);
    EXPECT_EQ(group["slots"][2], (nlohmann::json{{"slot", 3},
                                                 {"slotName", "Barrel"},
                                                 {"attachment", "Short Barrel"},
                                                 {"builtIn", true}}));
    // JSON gives an empty name for a slot the weapon has no attachments for, where the text output
    // prints a dash.
    EXPECT_EQ(group["slots"][0]["slotName"], "");
    EXPECT_EQ(group["slots"][0]["attachment"], "TAP TO ADD");

    // Delta offers six attachments, one more than the loadout takes. The slots are named by number
    // and by word, with "laser" in lower case, to show that these forms mix and that case does not
    // matter.
    std::vector<std::string> five{"--game", "WZ", "--weapon", "Delta"};
    for (const char* choice : {"1=M", "laser=L", "3=B", "Optic=O", "5=S"}) {
        five.insert(five.end(), {"--attachment", choice});
    }
    CommandRun full = card(five);
    ASSERT_EQ(full.status, 0) << full.out;
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with these lines.
    EXPECT_EQ(full.out.rfind("Delta\nATTACHMENTS FULL\n1\tMuzzle\tM\n2\tLaser\tL\n", 0), 0u)
        << full.out;
    // The heading reports a full loadout, yet slot 7 still shows its prompt. Slot 6 is missing
    // from the document and has no name.
    EXPECT_NE(full.out.find("\n6\t-\tTAP TO ADD\n7\tAmmunition\tTAP TO ADD\n"), std::string::npos)
        << full.out;
    // A full loadout can change an occupied slot but not fill another one.
    five.insert(five.end(), {"--attachment", "1=M"});
    // Choosing for slot 1 a second time replaces what is there, so the count stays at five and the
    // run succeeds.
    EXPECT_EQ(card(five).status, 0);
    // The list now has seven choices for six slots. The last would be the sixth attachment, and
    // that one is refused.
    five.insert(five.end(), {"--attachment", "7=A"});
    CommandRun over = card(five);
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.out.find("the loadout is full"), std::string::npos) << over.out;
}

// --groups, --stats and --bodies choose what the card shows, as its filter row and options do.
TEST_F(StatToolCommandTest, CardShowsTheChosenGroupsStatsAndBodyOptions) {
    // The lists also test how they are read: "mag" is in lower case, and a blank follows the comma
    // in "HEAD, CHEST".
    CommandRun r = card({"--game", "MW", "--weapon", "Alpha", "--groups", "Firepower,Damage",
                         "--stats", "RPM,mag", "--bodies", "HEAD, CHEST", "--json"});
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json json = nlohmann::json::parse(r.out);
    std::vector<std::string> tags;
    for (const auto& line : json["statLines"]) {
        tags.push_back(line["tag"]);
    }
    // Mag is of the group Ammo, which is not shown.
    EXPECT_EQ(tags, (std::vector<std::string>{"RPM"}));
    // The group Damage brings in the tables, and --bodies cuts each to the rows it names. The size
    // is asserted before a row is indexed.
    ASSERT_EQ(json["tables"].size(), 4u);
    ASSERT_EQ(json["tables"][0]["rows"].size(), 2u);
    EXPECT_EQ(json["tables"][0]["rows"][1]["bodyOption"], "CHEST");
    CommandRun noDamage =
        card({"--game", "MW", "--weapon", "Alpha", "--groups", "Speed", "--json"});
    ASSERT_EQ(noDamage.status, 0) << noDamage.out;
    // Without the group Damage the list of tables is present but empty, so a reader of the JSON
    // need not expect a missing key.
    EXPECT_TRUE(nlohmann::json::parse(noDamage.out)["tables"].empty());
}

TEST_F(StatToolCommandTest, TheContentCacheServesLikeTheDocument) {
    // The cache file is made from the same document through the encoder, so both runs start from
    // equal data and a difference can come only from how the tool reads it.
    zv::Result<LocalData> parsed = ContentFeed::parseContent(kContent);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    std::string cache =
        dir.write("zorvik_appdata.data", ContentCache::encode(parsed.value())).string();
    std::vector<std::string> cardArgs{
        "--game", "MW", "--weapon", "Alpha", "--attachment", "3=Sniper Scope", "--json"};
    CommandRun fromDocument = card(cardArgs);
    // This run does not go through card(), which would add the path of the document as well.
    cardArgs.insert(cardArgs.begin(), {"--content", cache});
    CommandRun fromCache = run(runCardCommand, cardArgs);
    ASSERT_EQ(fromCache.status, 0) << fromCache.out;
    // The whole output is compared, so nothing the card uses may be lost or rounded on the way
    // through the cache.
    EXPECT_EQ(fromCache.out, fromDocument.out);
    CommandRun garbage =
        run(runChartCommand, {"--content", dir.write("x.data", "nonsense").string(), "--game", "MW",
                              "--stat", "RPM"});
    // Status 1 stands for a file that could be read but has no usable content. A file that cannot
    // be read gives 2.
    EXPECT_EQ(garbage.status, 1);
    EXPECT_NE(garbage.out.find("neither a content document nor a content cache"),
              std::string::npos);
}

TEST_F(StatToolCommandTest, CardJsonHasEveryTableAndRow) {
    // Bravo suits this test because it has one band and no aiming time, so each row has one cell
    // and the aiming option has nothing to add.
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
        // Without --bodies a table has a row for each of the eight body options, and the order is
        // fixed: index 0 is HEAD and index 4 the average of head and chest.
        EXPECT_EQ(table["rows"].size(), 8u);
        EXPECT_EQ(table["headers"], nlohmann::json::array({"<size=80%>0-15m"}));
    }
    // The key of the third table is STK although its title is SHOTS, so readers of the JSON should
    // go by the key.
    EXPECT_EQ(keys, (std::vector<std::string>{"DAMAGE", "TTK", "STK", "DPS"}));
    EXPECT_EQ(json["tables"][2]["title"], "SHOTS");
    EXPECT_EQ(json["tables"][2]["rows"][0]["bodyOption"], "HEAD");
    EXPECT_EQ(json["tables"][2]["rows"][4]["label"], "H&C AVG");
    // 150 health, 30 damage: 5 shots; ADS time of Bravo is empty, so nothing is added.
    EXPECT_EQ(json["tables"][2]["rows"][0]["cells"][0], "5");
    // Five shots have four pauses between them: 4 x 60 / 900 = 0.2667 s, shown as 0.267. The first
    // shot costs no time.
    EXPECT_EQ(json["tables"][1]["rows"][0]["cells"][0], "0.267");
    for (const auto& line : json["statLines"]) {
        EXPECT_TRUE(line.contains("tag") && line.contains("label") && line.contains("value") &&
                    line.contains("change"));
    }
}

// The expected row of a head share: in the TTK and SHOTS tables only, after the body rows, the
// shots with two decimals. Alpha (MW, 100 health, MP) first band: head 40 (3 shots), chest 30
// (4 shots), 0.1 s a shot: at 50 % any head hit among the first three kills with the third shot
// (chance 7/8), three chest hits need a fourth (1/8): 3.125 shots, 0.2125 s.
TEST_F(StatToolCommandTest, CardAddsTheExpectedRowOfAHeadshotShare) {
    // The run without the option is the reference for the number of rows, so the test does not
    // depend on how many body rows there are.
    CommandRun plain = card({"--game", "MW", "--weapon", "Alpha", "--json"});
    CommandRun r = card({"--game", "MW", "--weapon", "Alpha", "--json", "--headshot-share", "50"});
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json json = nlohmann::json::parse(r.out);
    nlohmann::json before = nlohmann::json::parse(plain.out);
    for (std::size_t t = 0; t < 4; ++t) {
        nlohmann::json rows = json["tables"][t]["rows"];
        // Tables 1 and 2 are TTK and STK, in the order DAMAGE, TTK, STK, DPS. The other two must
        // keep their rows unchanged in number.
        const bool expected = t == 1 || t == 2;
        ASSERT_EQ(rows.size(), before["tables"][t]["rows"].size() + (expected ? 1 : 0));
        if (!expected) {
            continue;
        }
        EXPECT_EQ(rows.back()["bodyOption"], "EXPECTED");
        EXPECT_EQ(rows.back()["label"], "EXPECTED (50% HEAD)");
        // The exact values 3.125 and 0.2125 are shown with two and three decimals, as 3.13 and
        // 0.213.
        EXPECT_EQ(rows.back()["cells"][0], t == 2 ? "3.13" : "0.213");
    }
    // 0 % is the chest row, 100 % the head row; another body for the other hits.
    nlohmann::json none = nlohmann::json::parse(
        card({"--game", "MW", "--weapon", "Alpha", "--json", "--headshot-share", "0"}).out);
    // Row 1 is CHEST, the body used for the other hits when --headshot-body is not given.
    EXPECT_EQ(none["tables"][1]["rows"].back()["cells"], none["tables"][1]["rows"][1]["cells"]);
    // The mean keeps its two decimals even when it is whole, which sets it apart from the counts
    // in the rows above.
    EXPECT_EQ(none["tables"][2]["rows"].back()["cells"][0], "4.00");
    nlohmann::json limbs =
        nlohmann::json::parse(card({"--game", "MW", "--weapon", "Alpha", "--json",
                                    "--headshot-share", "100", "--headshot-body", "limbs"})
                                  .out);
    // With only head hits the body for the others has no influence, so the row equals HEAD at
    // index 0 although limbs were asked for.
    EXPECT_EQ(limbs["tables"][1]["rows"].back()["cells"], limbs["tables"][1]["rows"][0]["cells"]);
    // At a health that takes thousands of shots the ends still are the head and chest rows.
    for (const char* share : {"0", "100"}) {
        // At 100000 health Alpha's first band needs 100000 / 40 = 2500 head shots or 3334 chest
        // shots.
        nlohmann::json large =
            nlohmann::json::parse(card({"--game", "MW", "--weapon", "Alpha", "--json",
                                        "--headshot-share", share, "--health", "100000"})
                                      .out);
        const nlohmann::json& rows = large["tables"][1]["rows"];
        // The string_view compares the characters. Comparing the two pointers with == would
        // compare addresses.
        EXPECT_EQ(rows.back()["cells"], rows[std::string_view(share) == "0" ? 1 : 0]["cells"])
            << share << "% " << rows;
    }
    // Without the option the output is what it was.
    EXPECT_EQ(plain.out, card({"--game", "MW", "--weapon", "Alpha", "--json"}).out);
}

// A band whose range and damage texts read past the largest double is left out of the tables
// and named, from the document and from the cache alike; the card of the other band is whole.
TEST_F(StatToolCommandTest, CardLeavesOutABandThatDoesNotParse) {
    // 1e400 is above the largest double, about 1.8e308. The first band has ordinary texts, so it
    // can show that one bad band does not take the card with it.
    constexpr const char* kHostile = R"json({
      "version": {"VersionNumber": "1", "PublishDate": "today"},
      "MW_Weapons": [
        {"WeaponTag": "EC", "WeaponName": "Echo", "WeaponClass": "Assault Rifle", "RPM": "1e400",
         "DamageStats": [
           {"WeaponTag": "EC", "MinRange": "0", "MaxRange": "20", "DamageHead": "40",
            "DamageChest": "30", "DamageStomach": "30", "DamageLimbs": "25", "BurstBullets": "0",
            "GameMode": ""},
           {"WeaponTag": "EC", "MinRange": "20", "MaxRange": "1e400", "DamageHead": "1e400",
            "DamageChest": "30", "DamageStomach": "30", "DamageLimbs": "25", "BurstBullets": "0",
            "GameMode": ""}]}],
      "WZ_Weapons": [], "CW_Weapons": [], "Guides": [], "Menu": [], "MapGuides": [],
      "Trackers": [], "MW_Camos": [], "CW_Camos": [], "CW_CamosZM": []
    })json";
    zv::Result<LocalData> parsed = ContentFeed::parseContent(kHostile);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // The same data as a document and as a cache, since the two are read by different code and
    // must lead to the same card.
    const std::string sources[] = {
        dir.write("hostile.json", kHostile).string(),
        dir.write("hostile.data", ContentCache::encode(parsed.value())).string(),
    };
    for (const std::string& source : sources) {
        // "--text" only labels the plain run in failure messages. It is not passed to the command.
        for (const char* format : {"--text", "--json"}) {
            std::vector<std::string> args{"--content", source, "--game",           "MW",
                                          "--weapon",  "Echo", "--headshot-share", "50"};
            if (std::string_view(format) == "--json") {
                args.push_back(format);
            }
            CommandRun r = run(runCardCommand, args);
            // Leaving out a band is a warning and not an error, so the status stays 0. The notice
            // is looked for in `err`, which run does not merge after a success.
            ASSERT_EQ(r.status, 0) << source << " " << format << ": " << r.out;
            EXPECT_NE(r.err.find("band left out"), std::string::npos) << source << ": " << r.err;
            if (std::string_view(format) == "--json") {
                nlohmann::json json = nlohmann::json::parse(r.out);
                for (const nlohmann::json& table : json["tables"]) {
                    // One header means one band, from 0 to 20 m. This holds for each table, so
                    // their columns still match.
                    EXPECT_EQ(table["headers"].size(), 1u) << table;
                }
            }
        }
    }
}

// Names from a served document reach plain-text output with their control characters written
// as \xNN: no terminal escape, bell, extra column or row; errors echo arguments the same way.
TEST_F(StatToolCommandTest, PlainTextOutputWritesControlCharactersEscaped) {
    // Holds an escape, a bell, a tab and a line end, and at its end the two UTF-8 bytes of U+009B,
    // a control character above the ASCII range.
    const std::string bad = "Ev\x1B]0;pwn\x07il\tName\nRow\xC2\x9B";
    // The backslashes are doubled because the output must contain them as visible text. The
    // two-byte character appears as one escape for each byte.
    const std::string shown = "Ev\\x1B]0;pwn\\x07il\\x09Name\\x0ARow\\xC2\\x9B";
    nlohmann::json doc = nlohmann::json::parse(kContent);
    // Weapon 0 is Alpha. Its name, its class and its first attachment all get the text, so that
    // the commands below meet it in different columns.
    doc["MW_Weapons"][0]["WeaponName"] = bad;
    doc["MW_Weapons"][0]["WeaponClass"] = bad;
    doc["MW_Weapons"][0]["Attachments"][0]["AttachmentName"] = bad;
    // Replaces the fixture's path, so list, card and chart read the altered document from here on.
    content = dir.write("hostile.json", doc.dump()).string();
    // The last two runs are meant to fail. "Evil" is unknown, so the message lists the choices,
    // the altered name among them; bad + "x" is unknown as well, and the message repeats the
    // argument.
    const std::pair<const char*, CommandRun> runs[] = {
        {"list weapons", list("weapons", {"--game", "MW"})},
        {"list attachments", list("attachments", {"--game", "MW", "--weapon", bad})},
        {"list classes", list("classes", {"--game", "MW"})},
        {"card", card({"--game", "MW", "--weapon", bad})},
        {"chart", chart({"--game", "MW", "--stat", "RPM"})},
        {"crossover", run(runCrossoverCommand, {"--content", content, "--game", "MW", "--weapon",
                                                bad, "--weapon", "Bravo"})},
        {"closest", card({"--game", "MW", "--weapon", "Evil"})},
        {"echoed argument", card({"--game", "MW", "--weapon", bad + "x"})},
    };
    for (const auto& [what, r] : runs) {
        // Both streams are searched, because a control character would reach the terminal from
        // either.
        const std::string all = r.out + r.err;
        EXPECT_NE(all.find(shown), std::string::npos) << what << ": " << all;
        for (char control : {'\x1B', '\x07'}) {
            EXPECT_EQ(all.find(control), std::string::npos) << what << ": " << all;
        }
        // The two-byte control character is searched for separately, since the loop above compares
        // single bytes.
        EXPECT_EQ(all.find("\xC2\x9B"), std::string::npos) << what;
        if (r.status == 0) {
            // No line of the output is cut by the name: every line holding it holds all of it.
            EXPECT_EQ(r.out.find("Row"), r.out.find(shown) + shown.find("Row")) << what << r.out;
        }
    }
    // --json keeps the texts exact.
    nlohmann::json listed = nlohmann::json::parse(list("weapons", {"--game", "MW", "--json"}).out);
    // JSON has its own escapes for control characters, so after parsing the name must equal the
    // original to the byte.
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&bad](const nlohmann::json& w) {
        return w["weapon"] == bad;
    })) << listed;
}

// Crossover: Bravo (900 RPM, to 15 m) wins close, Charlie (750 RPM, to 30 m) next, Alpha (600
// RPM) to the end, chest hits at 100 health.
TEST_F(StatToolCommandTest, CrossoverListsWhoKillsFastestAtEachRange) {
    // Gives the tool the fixture's document and the game, so the cases below differ in their
    // weapons and options alone.
    auto crossover = [this](std::vector<std::string> extra) {
        std::vector<std::string> args{"--content", content, "--game", "MW"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(runCrossoverCommand, args);
    };
    CommandRun text = crossover({"--weapon", "Alpha", "--weapon", "Bravo", "--weapon", "charlie"});
    ASSERT_EQ(text.status, 0) << text.out;
    // Chest hits take four shots from each weapon, so three pauses count: 3 x 60 / 900 = 0.2 s, 3
    // x 60 / 750 = 0.24 s and 3 x 60 / 600 = 0.3 s. A faster weapon drops out where its last band
    // ends, at 15 m and at 30 m.
    EXPECT_EQ(text.out, "0\u201315 m: Bravo (0.200 s)\n"
                        "15\u201330 m: Charlie (0.240 s)\n"
                        "30\u2013100 m: Alpha (0.300 s)\n");
    // Alpha's long barrel (range x1.1) moves its band boundary to 22 m, where its time does not
    // change: nothing new in the list.
    CommandRun json = crossover({"--weapon", "Alpha", "--attachment", "1=Long Barrel", "--weapon",
                                 "Bravo", "--weapon", "Charlie", "--json"});
    ASSERT_EQ(json.status, 0) << json.out;
    nlohmann::json intervals = nlohmann::json::parse(json.out)["intervals"];
    // Alpha's two chest bands, 30 and 25 damage, both take four shots. Its own boundary therefore
    // makes no fourth interval.
    ASSERT_EQ(intervals.size(), 3u) << json.out;
    EXPECT_EQ(intervals[0]["weapon"], "Bravo");
    EXPECT_EQ(intervals[0]["from"], 0);
    EXPECT_EQ(intervals[0]["to"], 15);
    EXPECT_EQ(intervals[1]["from"], 15);
    EXPECT_EQ(intervals[1]["weapon"], "Charlie");
    EXPECT_EQ(intervals[2]["to"], 100);
    // Compared with a tolerance, because the time is calculated and 0.3 has no exact binary form.
    EXPECT_NEAR(intervals[2]["ttk"].get<double>(), 0.3, 1e-6);
    EXPECT_EQ(intervals[2]["tie"], false);
    // Alpha twice: a tie, to the first; its two head bands take the same 3 shots, one interval.
    CommandRun tie = crossover({"--weapon", "Alpha", "--weapon", "Alpha", "--body", "head"});
    // Head damage of 40 and of 33.5 both reach 100 with three shots, 33.5 x 3 = 100.5, so there
    // are two pauses of 0.1 s over the whole range.
    EXPECT_EQ(tie.out, "0\u2013100 m: Alpha (0.200 s) (tie)\n");
}

// Every message of the tools for what they refuse: the status and a part of the message.
TEST_F(StatToolCommandTest, ToolsRefuseWhatTheScreensWouldWithAReason) {
    enum Tool { Card, Chart, List, Cross };
    // `message` is a part of the expected text and not all of it, so a case can leave out the end
    // of a long list of choices.
    struct Case {
        Tool tool;
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // This file is not created, so reading it has to fail.
    const std::string missing = dir.str() + "/none.json";
    // The text stops inside an array. The file can be read but not parsed, which is why its case
    // expects status 1 where the others expect 2.
    const std::string broken = dir.write("bad.json", "{\"MW_Weapons\": [").string();
    const std::string folder = dir.str();
    // Similar cases stand side by side to keep their reasons apart. Slots 0 and 9 are outside the
    // card's eight boxes, slot 5 is a box that Alpha has nothing for, and slot 3 of Bravo is taken
    // by its built-in attachment.
    const Case cases[] = {
        // card: names
        {Card,
         {"--game", "MW", "--weapon", "Nobody"},
         2,
         "unknown weapon \"Nobody\" in game MW; choices: Alpha, Bravo, Charlie"},
        {Card, {"--game", "XX", "--weapon", "Alpha"}, 2, "unknown game \"XX\" (MW, CW or WZ)"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--attachment", "1=Nothing"},
         2,
         "unknown attachment \"Nothing\" in slot 1 (Muzzle) of Alpha; choices: Long Barrel"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--attachment", "Grip=Long Barrel"},
         2,
         "unknown slot \"Grip\" of Alpha; slots: 1 Muzzle, 2 Stock, 3 Scope"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--attachment", "Long Barrel"},
         2,
         "--attachment takes SLOT=NAME (SLOT: a number from 1 to 8 or a slot's name)"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--attachment", "9=Long Barrel"},
         2,
         "slot 9 is none of the card's slot boxes (1 to 8)"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--attachment", "0=Long Barrel"},
         2,
         "slot 0 is none of the card's slot boxes (1 to 8)"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--attachment", "5=Long Barrel"},
         2,
         "Alpha has no attachments in slot 5; slots: 1 Muzzle, 2 Stock, 3 Scope"},
        {Card,
         {"--game", "MW", "--weapon", "Bravo", "--attachment", "3=Long Barrel"},
         2,
         "slot 3 of Bravo holds its built-in attachment Short Barrel, which cannot change"},
        {Card,
         {"--game", "MW", "--weapon", "Bravo", "--attachment", "Barrel=Long Barrel"},
         2,
         "holds its built-in attachment"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--mode", "ZOMBIES"},
         2,
         "unknown mode \"ZOMBIES\" of game MW (modes: MP, CDL, WZ)"},
        {Card,
         {"--game", "WZ", "--weapon", "Alpha", "--mode", "WZ"},
         2,
         "(modes: none; leave --mode out)"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--health", "0"},
         2,
         "--health must be a whole number from 1 on"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--ttk-option", "SLOW"},
         2,
         "unknown time-to-kill option \"SLOW\" (TRIGGER_DELAY, ADS_SPEED or SPRINT_TO_FIRE)"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--dps-option", "FAST"},
         2,
         "unknown damage-per-second option \"FAST\" (STANDARD or ALTERNATIVE)"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--groups", "Looks"},
         2,
         "unknown stat group \"Looks\" in --groups; choices: Firepower, Speed, Accuracy"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--stats", "Speedy"},
         2,
         "unknown stat \"Speedy\" in --stats; closest: "},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--bodies", "NECK"},
         2,
         "unknown body option \"NECK\" in --bodies; choices: HEAD, CHEST, STOMACH, LIMBS"},
        {Card, {"--game", "MW", "--weapon", "Alpha", "--colour"}, 2, "unknown option --colour"},
        {Card, {"--game", "MW"}, 2, "--weapon is required"},
        {Card, {"--game", "MW", "--weapon"}, 2, "--weapon needs a value"},
        // card: the content file
        {Card,
         {"--content", missing, "--game", "MW", "--weapon", "Alpha"},
         2,
         "cannot read the content file"},
        {Card,
         {"--content", folder, "--game", "MW", "--weapon", "Alpha"},
         2,
         "it is a folder, not a file"},
        {Card, {"--content", broken, "--game", "MW", "--weapon", "Alpha"}, 1, "bad.json: "},
        // chart
        {Chart, {"--game", "MW", "--stat", "Speed"}, 2, "unknown stat \"Speed\"; closest: "},
        {Chart,
         {"--game", "MW", "--stat", "TTK"},
         2,
         "the damage stat TTK needs --body; choices: HEAD, CHEST"},
        {Chart,
         {"--game", "MW", "--stat", "TTK", "--body", "NECK"},
         2,
         "unknown body option \"NECK\"; choices: HEAD, CHEST"},
        {Chart, {"--game", "MW", "--stat", "Range"}, 2, "cannot be ranked"},
        {Chart, {"--game", "MW", "--stat", "VehicleDamage"}, 2, "not shown in game MW"},
        {Chart,
         {"--game", "MW", "--stat", "RPM", "--class", "Rifles"},
         2,
         "unknown weapon class \"Rifles\" in game MW; choices: Assault Rifle, Submachine Gun"},
        {Chart,
         {"--game", "MW", "--stat", "TTK", "--body", "HEAD", "--range", "far"},
         2,
         "--range must be a number of metres"},
        {Chart, {"--game", "WZ", "--stat", "RPM", "--mode", "MP"}, 2, "unknown mode"},
        {Chart,
         {"--game", "MW", "--stat", "RPM", "--ttk-option", "SLOW"},
         2,
         "unknown time-to-kill option"},
        {Chart,
         {"--content", missing, "--game", "MW", "--stat", "RPM"},
         2,
         "cannot read the content file"},
        // list
        {List, {}, 2, "say what to list; choices: weapons, attachments, stats, classes"},
        {List, {"guns", "--game", "MW"}, 2, "cannot list \"guns\"; choices: weapons"},
        {List, {"attachments", "--game", "MW"}, 2, "--weapon is required"},
        {List,
         {"attachments", "--game", "MW", "--weapon", "Zulu", "--content", missing},
         2,
         "cannot read the content file"},
        {List, {"weapons", "--game", "MW", "--mode", "ZOMBIES"}, 2, "unknown mode"},
        // card: the expected row
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--headshot-share", "101"},
         2,
         "--headshot-share takes a whole percentage from 0 to 100, not \"101\""},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--headshot-share", "12.5"},
         2,
         "--headshot-share takes a whole percentage"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--headshot-share", "20", "--headshot-body", "HEAD"},
         2,
         "unknown body option \"HEAD\" in --headshot-body; choices: CHEST, STOMACH, LIMBS, "
         "C_S_AVG"},
        {Card,
         {"--game", "MW", "--weapon", "Alpha", "--headshot-body", "CHEST"},
         2,
         "--headshot-body needs --headshot-share"},
        // crossover
        {Cross, {"--game", "MW", "--weapon", "Alpha"}, 2, "give from 2 to 10 weapons"},
        {Cross,
         {"--game", "MW", "--attachment", "1=Long Barrel", "--weapon", "Alpha", "--weapon",
          "Bravo"},
         2,
         "comes before any --weapon"},
        {Cross,
         {"--game", "MW", "--weapon", "Alpha", "--weapon", "Bravo", "--attachment",
          "1=Long Barrel"},
         2,
         "Bravo: "},
        {Cross,
         {"--game", "MW", "--weapon", "Alpha", "--weapon", "Nobody"},
         2,
         "unknown weapon \"Nobody\" in game MW"},
        {Cross,
         {"--game", "MW", "--weapon", "Alpha", "--weapon", "Bravo", "--body", "ARM"},
         2,
         "unknown body option \"ARM\""},
        {Cross, {"--weapon", "Alpha", "--weapon", "Bravo"}, 2, "--game is required"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        bool ownContent = false;
        for (const std::string& a : args) {
            // A case that names its own content file must not get the fixture's as well.
            ownContent = ownContent || a == "--content";
        }
        CommandRun r;
        if (c.tool == List) {
            // The options go in after the kind, which must stay the first argument. Empty
            // arguments are left as they are, because that case asks for the message about a
            // missing kind.
            if (!ownContent && !args.empty() && args[0] != "attachments") {
                args.insert(args.begin() + 1, {"--content", content});
            } else if (!ownContent && !args.empty()) {
                // For attachments the content goes at the end, so both places for the option are
                // tried.
                args.insert(args.end(), {"--content", content});
            }
            r = run(runListCommand, args);
        } else {
            if (!ownContent) {
                args.insert(args.begin(), {"--content", content});
            }
            // The three remaining commands have the same signature, so the choice is between
            // function pointers and the call is shared.
            r = run(c.tool == Card    ? runCardCommand
                    : c.tool == Chart ? runChartCommand
                                      : runCrossoverCommand,
                    args);
        }
        EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.out;
        // The messages are printed as errors. They are found in `out` because run adds the error
        // text of a failing run to it.
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST_F(StatToolCommandTest, ListNamesWhatTheToolsTake) {
    // The classes are printed as the document spells them, so the two spellings of the submachine
    // gun stay apart here, although the chart treats them as one class.
    EXPECT_EQ(list("weapons", {"--game", "MW"}).out,
              "Alpha\tAssault Rifle\nBravo\tSubmachine Gun\nCharlie\tSub-Machine Gun\n");
    // Alpha stays through its profile with an empty GameMode and Bravo through "MP|CDL". Charlie
    // has a profile for MP alone and is gone.
    EXPECT_EQ(list("weapons", {"--game", "MW", "--mode", "CDL"}).out,
              "Alpha\tAssault Rifle\nBravo\tSubmachine Gun\n");
    // A class is listed once, in the order in which the document first has it, and not sorted by
    // name.
    EXPECT_EQ(list("classes", {"--game", "MW"}).out,
              "Assault Rifle\nSubmachine Gun\nSub-Machine Gun\n");
    // The stock appears as "Feather Stock", the name that --attachment takes, so a line of this
    // list can be used for the card.
    EXPECT_EQ(list("attachments", {"--game", "MW", "--weapon", "Alpha"}).out,
              "1\tMuzzle\tLong Barrel\n2\tStock\tFeather Stock\n3\tScope\tSniper Scope\n");
    CommandRun json = list("attachments", {"--game", "MW", "--weapon", "Alpha", "--json"});
    ASSERT_EQ(json.status, 0) << json.out;
    // Entry 1 is the second attachment. Its slot is a number in the JSON and not text as in the
    // content document.
    EXPECT_EQ(
        nlohmann::json::parse(json.out)[1],
        (nlohmann::json{{"slot", 2}, {"slotName", "Stock"}, {"attachment", "Feather Stock"}}));
    // Run without --content: the list of stats depends on the game and not on the weapons.
    CommandRun stats = run(runListCommand, {"stats", "--game", "MW"});
    EXPECT_NE(stats.out.find("RPM\tFire Rate\tFirepower\n"), std::string::npos) << stats.out;
    // MW does not show this stat, and the chart refuses it for the same game, so the list must not
    // offer it.
    EXPECT_EQ(stats.out.find("VehicleDamage"), std::string::npos) << stats.out;
}

// The tools read content files with the app's bounds: regular files within the size limit only
// (a device would be read without end, a sparse file of 64 GiB would be asked for in memory).
TEST_F(StatToolCommandTest, ContentFilesThatAreNotRegularOrTooLargeAreRefused) {
    const std::filesystem::path huge = dir.write("huge.data", "");
    // Sets the length to 64 x 2^30 bytes without writing data, so on a file system with sparse
    // files it takes hardly any space. The shift is made in uintmax_t because the result, 2^36,
    // does not fit a 32-bit int.
    std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "not a regular file"},
        {dir.str(), "it is a folder"},
        {huge.string(), "larger than the limit"},
    };
    for (const auto& [path, message] : cases) {
        // Two commands are tried on each path, so that the bounds are seen to hold for more than
        // the card.
        const CommandRun runs[] = {
            run(runCardCommand, {"--content", path, "--game", "MW", "--weapon", "Alpha"}),
            run(runChartCommand, {"--content", path, "--game", "MW", "--stat", "RPM"}),
        };
        for (const CommandRun& r : runs) {
            // The content cannot be read at all, so the status is 2, as for a missing file, and
            // not the 1 of a file that does not parse.
            EXPECT_EQ(r.status, 2) << path << ": " << r.out;
            EXPECT_NE(r.out.find(message), std::string::npos) << path << ": " << r.out;
        }
    }
}

TEST_F(StatToolCommandTest, ChartRanksAsTheStatChartsScreen) {
    // The range of 10 m lies in the first band of all three weapons, so none drops out and the tie
    // between Alpha and Bravo can be seen.
    CommandRun ttk = chart({"--game", "MW", "--stat", "TTK", "--body", "HEAD", "--range", "10"});
    ASSERT_EQ(ttk.status, 0) << ttk.out;
    // 100 health at 10 m: Alpha 3 head shots at 600 RPM (0.2 s), Bravo 4 at 900 (0.2 s),
    // Charlie 4 at 750 (0.24 s); equal values keep content order.
    EXPECT_EQ(ttk.out,
              "TTK\nHEAD\nrange 10 m, body HEAD, health 100\n1\tAlpha\t0.200 sec\n2\tBravo\t"
              "0.200 sec\n3\tCharlie\t0.240 sec\n");
    // The stat settings' options count as on the screen: aiming down sights adds Alpha's 0.24 s.
    CommandRun ads = chart({"--game", "MW", "--stat", "TTK", "--body", "HEAD", "--range", "10",
                            "--ttk-option", "ADS_SPEED", "--health", "120"});
    ASSERT_EQ(ads.status, 0) << ads.out;
    EXPECT_NE(ads.out.find("range 10 m, body HEAD, health 120, time-to-kill option ADS_SPEED\n"),
              std::string::npos)
        << ads.out;
    // At 120 health Alpha still needs three shots of 40, which is 0.2 s, and its aiming time of
    // 0.24 s is added to that.
    EXPECT_NE(ads.out.find("\tAlpha\t0.440 sec\n"), std::string::npos) << ads.out;
    // Past every band nothing is ranked, and the chart says why.
    CommandRun beyond =
        chart({"--game", "MW", "--stat", "TTK", "--body", "HEAD", "--range", "5000"});
    // The title and the line with the settings are still printed, so the reader sees which range
    // gave no rows.
    EXPECT_EQ(beyond.out, "TTK\nHEAD\nrange 5000 m, body HEAD, health 100\nthe range 5000 m is "
                          "beyond every range band of these weapons\n");
    // Beyond Bravo's 15 m band it drops out.
    CommandRun far =
        chart({"--game", "MW", "--stat", "Damage", "--body", "HEAD", "--range", "25", "--json"});
    ASSERT_EQ(far.status, 0) << far.out;
    nlohmann::json json = nlohmann::json::parse(far.out);
    EXPECT_EQ(json["title"], "Damage\nHEAD");
    EXPECT_EQ(json["range"], 25.0);
    EXPECT_EQ(json["bodyOption"], "HEAD");
    EXPECT_EQ(json["health"], 100);
    EXPECT_EQ(json["beyondEveryBand"], false);
    // Bravo ends at 15 m, so two weapons are left. Alpha's second band gives 33.5, shown as 34,
    // ahead of Charlie's 30.
    ASSERT_EQ(json["rows"].size(), 2u);
    EXPECT_EQ(json["rows"][0]["weapon"], "Alpha");
    // The text is kept as the screen has it, with the blank at its end. The plain output takes
    // such blanks off, the JSON does not.
    EXPECT_EQ(json["rows"][0]["value"], "34 ");
    EXPECT_EQ(json["rows"][1]["number"], "2");
    // Both submachine-gun spellings count as one class. In CDL Alpha stays through its profile
    // for every mode, Charlie (MP only) goes.
    CommandRun smg = chart({"--game", "MW", "--stat", "RPM", "--class", "Sub-Machine Gun"});
    // The class is asked for in Charlie's spelling and still finds Bravo. The faster weapon comes
    // first, as a higher rate of fire is better, while for times the lower value leads.
    EXPECT_EQ(smg.out, "Fire Rate\n1\tBravo\t900 RPM\n2\tCharlie\t750 RPM\n");
    CommandRun cdl = chart({"--game", "MW", "--mode", "CDL", "--stat", "RPM"});
    // The places are numbered again without Charlie, so Alpha is second and not third.
    EXPECT_EQ(cdl.out, "Fire Rate\n1\tBravo\t900 RPM\n2\tAlpha\t600 RPM\n");
}

// The tools are plain programs: they start no SDL subsystem, font engine or window.
TEST_F(StatToolCommandTest, ToolsStartNeitherSdlNorFonts) {
    // These runs have to come before the two checks below, which look at what they left behind.
    EXPECT_EQ(card({"--game", "MW", "--weapon", "Alpha", "--json"}).status, 0);
    EXPECT_EQ(chart({"--game", "MW", "--stat", "RPM"}).status, 0);
    EXPECT_EQ(run(runValidateContentCommand, {content}).status, 0);
    // With 0 as argument SDL reports all subsystems that are running, so 0 as the answer means
    // none is. Both checks see the state of the whole process, so other code that had started SDL
    // or the fonts would show up here too.
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(TTF_WasInit(), 0);
}

} // namespace
} // namespace zorvik
