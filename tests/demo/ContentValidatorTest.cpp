/*
 * Runs content documents through the validator and the command built on it, and compares the
 * problems they report with what is expected. Most cases start from one clean document in which
 * replaced() breaks a single spot; the table in cases() pairs each broken text with the places,
 * message parts and severities it must yield. Further tests cover the binary content cache, the
 * documents of the demo folder, and the command's exit status and printed lines.
 */
#include "content/ContentValidator.h"
#include "cli/ToolCommands.h"
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "stats/ZVFormat.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zorvik::ContentProblem;
using zorvik::ContentValidator;

// The validator gets its number readers from outside, and here they are those of ZVFormat, so a
// text counts as a number exactly when those functions can read it. The clean document's MaxRange
// of "1,000.5" passes with them, while "30m" and "4O" do not.
ContentValidator validator() {
    return ContentValidator({&zorvik::ZVFormat::ReadFloat, &zorvik::ZVFormat::ReadInt});
}

// A small content document without problems; each case below breaks one thing in it.
const std::string kClean = R"({"version":{"VersionNumber":"1","PublishDate":"today"},
"MW_Weapons":[
 {"WeaponTag":"AR1","WeaponName":"Rifle One","WeaponClass":"Assault Rifle","AttachmentType":"","AttachmentName":"","RPM":"600",
  "DamageStats":[{"WeaponTag":"AR1","MinRange":"0","MaxRange":"30","DamageHead":"40","DamageChest":"30","DamageStomach":"28","DamageLimbs":"25","BurstBullets":"0","SingleBurst":"","GameMode":""}],
  "Attachments":[{"WeaponTag":"AR1","AttachmentType":"Barrel","AttachmentName":"Long","Slot":"3","Range":"1.2","Damage":"x","SpecialString1":"<color=#117722>Quiet"}]},
 {"WeaponTag":"AR2","WeaponName":"Rifle Two","RPM":"700",
  "DamageStats":[{"WeaponTag":"AR2","MinRange":"0","MaxRange":"1,000.5","DamageHead":"35.5","DamageChest":"30","DamageStomach":"30","DamageLimbs":"30","BurstBullets":"3","SingleBurst":"0.4","GameMode":"MP"}],
  "Attachments":[]}],
"CW_Weapons":[],"WZ_Weapons":[],
"Guides":[{"MenuID":"M1","ID":"G1","Title":"Caches","RelatedMap":"Town Caches"},{"MenuID":"AppUpdates","ID":"9","Title":"News"}],
"Menu":[{"Game":"MW","Menu":"Guides","ID":"M1","Prefab":"MapBlue1","MapImage":"Town"},{"Game":"ALL","Menu":"Guides","ID":"M2","Prefab":"Red1"}],
"MapGuides":[{"RelatedMap":"Town Caches","X":"10","Y":"20.5","MapText":"green"}],
"Trackers":[],
"MW_Camos":[{"WeaponTag":"AR1","WeaponName":"Rifle One","SprayPaintNumbers":"0|5","WoodlandNumbers":"0|5","DigitalNumbers":"0|5","DragonNumbers":"0|5","SplinterNumbers":"0|5","TopoNumbers":" 0|5 ","TigerNumbers":"0|1","StripesNumbers":"0|5","ReptileNumbers":"0|5","SkullsNumbers":"0|5"}],
"CW_Camos":[{"WeaponTag":"C1","WeaponName":"Carbine","SprayPaintNumbers":"0|5","WoodlandNumbers":"0|5","DigitalNumbers":"0|5","DragonNumbers":"0|5","SplinterNumbers":"0|5","TopoNumbers":"0|5","TigerNumbers":"0|5","StripesNumbers":""}],
"CW_CamosZM":[]})";

// Changes the first occurrence only, so `from` must be long enough to hit the intended spot.
// "TigerNumbers":"0|5" reaches the CW camo because the MW one has "0|1", and
// "WeaponTag":"AR2","WeaponName" reaches the weapon but not its damage profile. If `from` is
// missing, the failure prints it and the text comes back unchanged, so a case that no longer fits
// the clean document does not pass unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct Expected {
    // Compared in full, unlike the message, of which just a fragment has to occur. It is empty for
    // problems of the document as a whole, such as text that is not JSON.
    std::string where;
    std::string fragment; // part of the message
    bool warning = false;
};

struct Case {
    const char* name;
    std::string document;
    std::vector<Expected> problems;
    // The name takes part in the check: a bare array does not say what its records are, so
    // "Menu.json" makes them menu entries, while "stuff.json" leads to a problem instead. A folder
    // in front of the name does not matter for this.
    std::string fileName = "ZorvikV2.json";
};

std::vector<Case> cases() {
    // Places read as list, index and a label in brackets, then the field. The label comes from the
    // record itself: the tag for a weapon, the ID for a guide or menu entry, the name for an
    // attachment or camo. Breaking the field that supplies the label therefore changes the
    // expected place as well.
    const std::string w0 = "MW_Weapons[0](AR1)";
    const std::string w1 = "MW_Weapons[1](AR2)";
    // One edit can rightly cause two problems, and they are listed in the order of the report.
    // Renaming weapon AR2 to AR1 makes a duplicate tag and also leaves its profile with a tag that
    // differs. Renaming a DamageStats key gives a warning for the unknown key and an error for the
    // missing profiles. In the text size case, 5000% of a label of 100 units is 5000 units, above
    // the 400 at which the app draws it, while 60% passes without a word.
    return {
        {"clean", kClean, {}},
        {"number value",
         replaced(kClean, R"("RPM":"600")", R"("RPM":600)"),
         {{w0 + ".RPM", "is a number (600), not a string"}}},
        {"null and object values",
         replaced(kClean, R"("Title":"News")", R"("Title":null,"TextArea1":{})"),
         {{"Guides[1](9).Title", "is null, not a string"},
          {"Guides[1](9).TextArea1", "is an object, not a string"}}},
        {"unknown key",
         replaced(kClean, R"("WeaponClass":"Assault Rifle")",
                  R"("WeaponClass":"Assault Rifle","Colour":"red")"),
         {{w0 + ".Colour", "names no field of a weapon", true}}},
        {"key twice",
         replaced(kClean, R"("Title":"News")", R"("Title":"News","Title":"Old")"),
         {{"Guides[1](9).Title", "appears twice"}}},
        {"required list missing",
         replaced(kClean, R"("Trackers":[],)", ""),
         {{"Trackers", "is missing: the app refuses"}}},
        {"list that is no array",
         replaced(kClean, R"("Trackers":[])", R"("Trackers":{})"),
         {{"Trackers", "is an object, not a list"}}},
        {"record that is no object",
         replaced(kClean, R"("CW_CamosZM":[])", R"("CW_CamosZM":["x"])"),
         {{"CW_CamosZM[0]", "is a string, not a camo record"}}},
        {"damage text",
         replaced(kClean, R"("DamageHead":"40")", R"("DamageHead":"4O")"),
         {{w0 + ".DamageStats[0].DamageHead", "\"4O\" is not a number"}}},
        {"damage of zero",
         replaced(kClean, R"("DamageLimbs":"25")", R"("DamageLimbs":"0")"),
         {{w0 + ".DamageStats[0].DamageLimbs", "not above 0"}}},
        {"range text",
         replaced(kClean, R"("MaxRange":"30")", R"("MaxRange":"30m")"),
         {{w0 + ".DamageStats[0].MaxRange", "\"30m\" is not a number"}}},
        {"range band backwards",
         replaced(kClean, R"("MinRange":"0")", R"("MinRange":"45")"),
         {{w0 + ".DamageStats[0].MaxRange", "below MinRange"}}},
        {"burst bullets text",
         replaced(kClean, R"("BurstBullets":"0")", R"("BurstBullets":"")"),
         {{w0 + ".DamageStats[0].BurstBullets", "not a whole number"}}},
        {"burst without burst time",
         replaced(kClean, R"("BurstBullets":"0")", R"("BurstBullets":"3")"),
         {{w0 + ".DamageStats[0].SingleBurst", "burst profile needs one"}}},
        {"slot text",
         replaced(kClean, R"("Slot":"3")", R"("Slot":"three")"),
         {{w0 + ".Attachments[0](Long).Slot", "not a whole number"}}},
        {"slot with a leading zero",
         replaced(kClean, R"("Slot":"3")", R"("Slot":"03")"),
         {{w0 + ".Attachments[0](Long).Slot", "not written as \"3\""}}},
        {"slot outside the boxes",
         replaced(kClean, R"("Slot":"3")", R"("Slot":"9")"),
         {{w0 + ".Attachments[0](Long).Slot", "outside the slots 1 to 8"}}},
        {"effect text",
         replaced(kClean, R"("Damage":"x")", R"("Damage":"+10%")"),
         {{w0 + ".Attachments[0](Long).Damage", "neither a factor nor \"x\""}}},
        {"zero fire rate",
         replaced(kClean, R"("RPM":"600")", R"("RPM":"0")"),
         {{w0 + ".RPM", "not a fire rate above 0"}}},
        {"stat text",
         replaced(kClean, R"("RPM":"700")", R"("RPM":"700","Mag":"thirty")"),
         {{w1 + ".Mag", "\"thirty\" is not a number"}}},
        {"duplicate weapon tag",
         replaced(kClean, R"("WeaponTag":"AR2","WeaponName")", R"("WeaponTag":"AR1","WeaponName")"),
         {{"MW_Weapons[1](AR1).WeaponTag", "used twice in this game (first at " + w0 + ")"},
          {"MW_Weapons[1](AR1).DamageStats[0].WeaponTag", "\"AR2\" differs from its weapon's"}}},
        {"profile of another weapon",
         replaced(kClean, R"({"WeaponTag":"AR1","MinRange")", R"({"WeaponTag":"AR9","MinRange")"),
         {{w0 + ".DamageStats[0].WeaponTag", "\"AR9\" differs from its weapon's \"AR1\""}}},
        {"attachment of another weapon",
         replaced(kClean, R"({"WeaponTag":"AR1","AttachmentType")",
                  R"({"WeaponTag":"AR9","AttachmentType")"),
         {{w0 + ".Attachments[0](Long).WeaponTag", "differs from its weapon's"}}},
        {"weapon without profiles",
         replaced(kClean, R"("DamageStats":[{"WeaponTag":"AR2")", R"("X":[{"WeaponTag":"AR2")"),
         {{w1 + ".X", "names no field", true}, {w1 + ".DamageStats", "never listed"}}},
        {"malformed built-in attachment",
         replaced(kClean, R"("AttachmentType":"","AttachmentName":"")",
                  R"("AttachmentType":"Barrel","AttachmentName":"Stub")"),
         {{w0 + ".AttachmentType", "not a slot number, \"-\" and a slot name"}}},
        {"empty camo ladder",
         replaced(kClean, R"("TigerNumbers":"0|1")", R"("TigerNumbers":"  ")"),
         {{"MW_Camos[0](Rifle One).TigerNumbers", "empty camo ladder"}}},
        {"empty ladder step",
         replaced(kClean, R"("TigerNumbers":"0|1")", R"("TigerNumbers":"0||1")"),
         {{"MW_Camos[0](Rifle One).TigerNumbers", "has an empty step"}}},
        {"empty ladder of a shown CW camo",
         replaced(kClean, R"("TigerNumbers":"0|5")", R"("TigerNumbers":"")"),
         {{"CW_Camos[0](Carbine).TigerNumbers", "empty camo ladder"}}},
        {"guide of no menu entry",
         replaced(kClean, R"("MenuID":"M1")", R"("MenuID":"M7")"),
         {{"Guides[0](G1).MenuID", "no menu entry has the ID \"M7\""}}},
        {"guide map without markers",
         replaced(kClean, R"("RelatedMap":"Town Caches")", R"("RelatedMap":"Town Loot")"),
         {{"Guides[0](G1).RelatedMap", "no map markers belong to \"Town Loot\""}}},
        {"unknown prefab",
         replaced(kClean, R"("Prefab":"MapBlue1")", R"("Prefab":"mapblue1")"),
         {{"Menu[0](M1).Prefab", "unknown button style \"mapblue1\""}}},
        {"map style without a map",
         replaced(kClean, R"("MapImage":"Town")", R"("MapImage":"")"),
         {{"Menu[0](M1).MapImage", "needs a map"}}},
        {"marker position",
         replaced(kClean, R"("X":"10")", R"("X":"ten")"),
         {{"MapGuides[0](Town Caches).X", "\"ten\" is not a number"}}},
        {"links the app refuses",
         replaced(
             kClean, R"("Title":"News")",
             R"("Title":"News","ImageLink":"javascript:void","ImageGoesTo":"file:///etc/passwd")"),
         {{"Guides[1](9).ImageLink", "only http, https and file links are downloaded", true},
          {"Guides[1](9).ImageGoesTo", "is no http or https link; the app would not open it",
           true}}},
        {"file picture link without a folder to hold it",
         replaced(kClean, R"("MapText":"green")",
                  R"("MapText":"green","ImageLink":"file:///etc/passwd")"),
         {{"MapGuides[0](Town Caches).ImageLink", "only from the content's own folder", true}}},
        {"text sizes the app clamps",
         replaced(
             kClean, R"("Title":"News")",
             R"("Title":"<size=60%>News","TextArea1":"a <size=3000>bomb","TextArea2":"<size=5000%>x")"),
         {{"Guides[1](9).TextArea1", "3000 units tall in a label of 100; the app draws it at 400",
           true},
          {"Guides[1](9).TextArea2", "5000 units tall", true}}},
        {"not JSON", kClean.substr(0, kClean.size() / 2), {{"", "not a JSON document"}}},
        {"version document",
         R"({"VersionNumber":"","PublishDate":"today"})",
         {{"VersionNumber", "never download"}},
         "Version.json"},
        {"array document",
         R"([{"Game":"MW","ID":"M1","Prefab":"Red1","Order":3}])",
         {{"Menu[0](M1).Order", "is a number (3), not a string"}},
         "/srv/content/Menu.json"},
        {"array of unknown records", "[]", {{"", "does not tell which records"}}, "stuff.json"},
    };
}

TEST(ContentValidator, ReportsEachProblemOnceWithItsPlace) {
    // One validator serves all cases in turn, so anything it kept from one document could show up
    // as an unexpected problem in the next.
    ContentValidator v = validator();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<ContentProblem> found = v.validate(c.document, c.fileName);
        std::string lines;
        for (const ContentProblem& p : found) {
            // The report is collected before the checks, so each failure message can show all
            // problems found and not just the one that differs.
            lines += p.line() + "\n";
        }
        // The counts must match before the loop, which uses one index for both lists. An ASSERT
        // leaves the whole test, so the cases after a wrong count are not run; SCOPED_TRACE names
        // the one that stopped it.
        ASSERT_EQ(found.size(), c.problems.size()) << lines;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].where, c.problems[i].where) << lines;
            EXPECT_NE(found[i].message.find(c.problems[i].fragment), std::string::npos) << lines;
            EXPECT_EQ(found[i].warning, c.problems[i].warning) << lines;
        }
    }
}

// The app's content cache is told apart from a document, and the records it decodes to are
// checked with their places.
TEST(ContentValidator, ContentCacheIsRecognisedAndItsRecordsChecked) {
    // The unknown button style gets through parseContent, which is what allows it into a cache.
    // Finding it is left to the validator.
    zv::Result<zorvik::LocalData> parsed = zorvik::ContentFeed::parseContent(
        replaced(kClean, R"("Prefab":"Red1")", R"("Prefab":"Green1")"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // The document goes from JSON to records to the cache's bytes, and the validator must decode
    // them again. The first problem is the notice that this is a cache, and the second has the
    // same kind of place that the JSON document would give.
    std::vector<ContentProblem> found =
        validator().validate(zorvik::ContentCache::encode(parsed.value()), "zorvik_appdata.data");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].warning);
    EXPECT_NE(found[0].message.find("this is the app's content cache, not a content document"),
              std::string::npos);
    EXPECT_FALSE(found[1].warning);
    EXPECT_EQ(found[1].where, "Menu[1](M2).Prefab");
    // The magic at the start is enough for the bytes to be taken as a cache, even under another
    // file name. What follows cannot be decoded, so that is reported as a second problem instead
    // of the text being treated as broken JSON.
    std::vector<ContentProblem> damaged =
        validator().validate(std::string(zorvik::ContentCache::kMagic) + "garbage", "x.data");
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_NE(damaged[1].message.find("cannot be decoded"), std::string::npos);
}

TEST(ContentValidator, DemoContentIsClean) {
    ContentValidator v = validator();
    fs::path dir = fs::path(ZV_SOURCE_DIR) / "demo" / "content";
    // Counting the documents keeps the test from passing on a folder without any. The number at
    // the end must be adjusted when a JSON file is added to or removed from the demo content.
    int documents = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++documents;
        // Binary mode hands the validator the bytes as they are on disk, without line end
        // conversion on platforms that do it.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The full path is passed and not just the name, because picture links of a document are
        // checked against the folder it lies in.
        std::vector<ContentProblem> found = v.validate(text.str(), entry.path().string());
        // found.front() is not valid on an empty list. It is evaluated only when the expectation
        // fails, and then there is at least one problem.
        EXPECT_TRUE(found.empty()) << entry.path() << ": " << found.front().line();
    }
    EXPECT_EQ(documents, 11);
}

// The command returns 0 for a document without problems, 1 for one with errors and 2 when the path
// cannot be read as a document. Standard output is captured once around all the calls, so the
// comparison at the end also shows that the clean and the unreadable paths print nothing there.
TEST(ValidateContentCommand, ExitStatusTellsCleanFromBrokenAndUnreadable) {
    zv::test::TempDir dir;
    fs::path clean = dir.write("ZorvikV2.json", kClean);
    fs::path broken =
        dir.write("broken.json", replaced(kClean, R"("Prefab":"Red1")", R"("Prefab":"Green1")"));

    testing::internal::CaptureStdout();
    EXPECT_EQ(zorvik::runValidateContentCommand({clean.string()}), 0);
    EXPECT_EQ(zorvik::runValidateContentCommand({broken.string()}), 1);
    EXPECT_EQ(zorvik::runValidateContentCommand({(dir.path() / "missing.json").string()}), 2);
    // This device never reaches an end of file, so a command that simply read until the end would
    // not return. A missing file, a device and a folder all give the same status.
    EXPECT_EQ(zorvik::runValidateContentCommand({"/dev/zero"}), 2);
    EXPECT_EQ(zorvik::runValidateContentCommand({dir.str()}), 2);
    // Content in a problem stays on its line.
    fs::path forged =
        dir.write("forged.json", replaced(kClean, R"("Prefab":"Red1")",
                                          R"("Prefab":"Red\n/x.json: Menu: no problem\u001b[2J")"));
    EXPECT_EQ(zorvik::runValidateContentCommand({forged.string()}), 1);
    // Flushing empties the stdio buffer into the capture before it is read.
    std::fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // The whole output is compared, so each problem must take exactly one line, and the order of
    // the lines follows the order of the calls.
    EXPECT_EQ(out, broken.string() +
                       ": Menu[1](M2).Prefab: unknown button style \"Green1\" (shown as Yellow1); "
                       "styles are Blue1, Red1, Yellow1, MapBlue1, MapRed1 and MapYellow1\n" +
                       forged.string() +
                       ": Menu[1](M2).Prefab: unknown button style \"Red\\x0A/x.json: Menu: no "
                       "problem\\x1B[2J\" (shown as Yellow1); styles are Blue1, Red1, Yellow1, "
                       "MapBlue1, MapRed1 and MapYellow1\n");
}

// Warnings print as "warning:" lines and pass unless --strict; relative picture links are
// checked against the document's own folder.
TEST(ValidateContentCommand, WarningsPassUnlessStrict) {
    zv::test::TempDir dir;
    // The document lies in a subfolder, and its link climbs two levels up from there, out of the
    // content's folder. The unknown key gives a second warning, and nothing in the document is an
    // error.
    fs::path warned = dir.write(
        "content/ZorvikV2.json",
        replaced(kClean, R"("Title":"News")",
                 R"("Title":"News","ImageLink":"../../secret.png","Note":"for a newer app")"));
    // The file has to exist before the guide that links to it is checked. Three letters are enough
    // as its content: the link passes under --strict, so the picture itself is not decoded.
    dir.write("content/news/fine.png", "png");
    fs::path fine = dir.write("content/Guides.json",
                              R"([{"MenuID":"AppUpdates","ID":"1","ImageLink":"news/fine.png"}])");
    testing::internal::CaptureStdout();
    // The same document gives 0 without the option and 1 with it: --strict changes the status of
    // warnings, not their text. The document with the good link shows that --strict alone does not
    // cause a failure.
    EXPECT_EQ(zorvik::runValidateContentCommand({warned.string()}), 0);
    EXPECT_EQ(zorvik::runValidateContentCommand({warned.string(), "--strict"}), 1);
    EXPECT_EQ(zorvik::runValidateContentCommand({fine.string(), "--strict"}), 0);
    std::fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // The unknown key is reported ahead of the link, although the link stands first in the
    // document, so the lines do not simply follow the order of the text.
    const std::string lines =
        warned.string() +
        ": warning: Guides[1](9).Note: key names no field of a guide (the app ignores it)\n" +
        warned.string() +
        ": warning: Guides[1](9).ImageLink: the app would not download it: Refusing picture "
        "link \"../../secret.png\": it is not inside the content's folder\n";
    // The warned document is checked twice and prints the same two lines each time; the good one
    // adds nothing.
    EXPECT_EQ(out, lines + lines);
}

} // namespace
