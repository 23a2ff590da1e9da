#include "content/ContentFeed.h"
#include "content/DocumentSplit.h"
#include "content/OnDemandKernel.h"
#include "tests/content/ContentDocument.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace zorvik {
namespace {

TEST(ContentFeedTest, VersionDocument) {
    auto version = ContentFeed::parseVersion(
        R"({"VersionNumber":"1.2.3","PublishDate":"Dec 1","Extra":{"a":[1,2]}})");
    ASSERT_TRUE(version) << version.error();
    EXPECT_EQ(version.value().VersionNumber, "1.2.3");
    EXPECT_EQ(version.value().PublishDate, "Dec 1");

    auto partial = ContentFeed::parseVersion(R"({"VersionNumber":"7"})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial.value().VersionNumber, "7");
    EXPECT_TRUE(partial.value().PublishDate.empty());
}

// A UTF-8 byte order mark in front of a document is skipped by every reader (and only there).
TEST(ContentFeedTest, AByteOrderMarkIsSkipped) {
    const std::string bom(ContentFeed::kByteOrderMark);
    const std::string content = test::contentDocument(
        R"("version":{"VersionNumber":"7"},"MW_Weapons":[{"WeaponTag":"a"}])");
    auto plain = ContentFeed::parseContent(content);
    ASSERT_TRUE(plain) << plain.error();
    std::string inPlace = bom + content;
    const zv::Result<LocalData> readers[] = {
        ContentFeed::parseContent(std::string_view(bom + content)),
        ContentFeed::parseContent(inPlace),
        ContentFeed::consumeContent(bom + content),
    };
    for (const zv::Result<LocalData>& read : readers) {
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value(), plain.value());
    }
    auto version = ContentFeed::parseVersion(bom + R"({"VersionNumber":"3"})");
    ASSERT_TRUE(version) << version.error();
    EXPECT_EQ(version.value().VersionNumber, "3");
    EXPECT_FALSE(ContentFeed::parseVersion(R"( )" + bom + R"({"VersionNumber":"3"})"));
}

TEST(ContentFeedTest, ContentDocumentFillsNestedListsInOrder) {
    std::string json = R"({
      "version": {"VersionNumber": "9", "PublishDate": "p"},
      "MW_Weapons": [
        {"WeaponTag": "w1", "RPM": "750", "Unknown": "skip me", "DamageStats": [
            {"MinRange": "0", "MaxRange": "20", "GameMode": ""},
            {"MinRange": "20", "MaxRange": "40", "GameMode": "MP"}],
         "Attachments": [{"AttachmentName": "Long Barrel With A Long Name", "Slot": "2",
                          "Damage": "1.1", "SpecialString1": "<color=#117722>Good"}]},
        {"WeaponTag": "w2", "WeaponName": "Second"}],
      "CW_Weapons": [], "WZ_Weapons": [],
      "Guides": [{"MenuID": "AppUpdates", "ID": "001", "Title": "T"}],
      "Menu": [{"Game": "ALL"}], "MapGuides": [{"X": "0.5", "Y": "0.25"}],
      "Trackers": [{"QuestCateogry": "q"}], "MW_Camos": [{"WeaponName": "Second"}],
      "CW_Camos": [{"TigerNumbers": "0|5"}], "CW_CamosZM": [{"Skulls": "s"}],
      "Something": [1, 2, {"deep": [null, true]}]
    })";
    auto parsed = ContentFeed::parseContent(json);
    ASSERT_TRUE(parsed) << parsed.error();
    const LocalData& data = parsed.value();
    EXPECT_EQ(data.version.VersionNumber, "9");
    ASSERT_EQ(data.MW_Weapons.size(), 2u);
    const Weapon& w = data.MW_Weapons[0];
    EXPECT_EQ(w.WeaponTag, "w1");
    EXPECT_EQ(w.RPM, "750");
    ASSERT_EQ(w.DamageStats.size(), 2u);
    EXPECT_EQ(w.DamageStats[1].GameMode, "MP");
    ASSERT_EQ(w.Attachments.size(), 1u);
    EXPECT_EQ(w.Attachments[0].AttachmentName, "Long Barrel With A Long Name");
    EXPECT_EQ(w.Attachments[0].nSlot(), 2);
    EXPECT_EQ(w.Attachments[0].SpecialString1, "<color=#117722>Good");
    EXPECT_EQ(data.MW_Weapons[1].WeaponName, "Second");
    EXPECT_TRUE(data.MW_Weapons[1].Attachments.empty());
    EXPECT_TRUE(data.CW_Weapons.empty());
    EXPECT_TRUE(data.WZ_Weapons.empty());
    EXPECT_EQ(data.Guides.at(0).MenuID, "AppUpdates");
    EXPECT_EQ(data.Menu.at(0).Game, "ALL");
    EXPECT_EQ(data.MapGuides.at(0).Y, "0.25");
    EXPECT_EQ(data.Trackers.at(0).QuestCateogry, "q");
    EXPECT_EQ(data.MW_Camos.at(0).WeaponName, "Second");
    EXPECT_EQ(data.CW_Camos.at(0).TigerNumbers, "0|5");
    EXPECT_EQ(data.CW_CamosZM.at(0).Skulls, "s");

    // The in-place reading gives the same records and leaves the document as it was.
    std::string copy = json;
    copy.shrink_to_fit();
    auto inPlace = ContentFeed::parseContent(copy);
    ASSERT_TRUE(inPlace) << inPlace.error();
    EXPECT_EQ(inPlace.value(), data);
    EXPECT_EQ(copy, json);
}

TEST(ContentFeedTest, EscapesAreDecoded) {
    auto parsed = ContentFeed::parseArray<Guide>(
        R"([{"Title":"a\"b\\c\/d\n\t","SubTitle":"caf\u00e9 \ud83d\ude00","T\u0069tle2":"x",)"
        R"("\u0049D":"escaped key"}])");
    ASSERT_TRUE(parsed) << parsed.error();
    const Guide& g = parsed.value().at(0);
    EXPECT_EQ(g.Title, "a\"b\\c/d\n\t");
    EXPECT_EQ(g.SubTitle, "caf\xc3\xa9 \xf0\x9f\x98\x80");
    EXPECT_EQ(g.ID, "escaped key");
}

TEST(ContentFeedTest, EqualLongTextsShareStorage) {
    auto parsed = ContentFeed::parseArray<Weapon>(
        R"([{"WeaponClass":"Light Machine Gun Class"},{"WeaponClass":"Light Machine Gun Class"}])");
    ASSERT_TRUE(parsed);
    const auto& list = parsed.value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].WeaponClass.isShared());
    EXPECT_EQ(list[0].WeaponClass.data(), list[1].WeaponClass.data());
}

TEST(ContentFeedTest, BadDocumentsAreFailuresWithMessages) {
    const std::string good =
        R"({"version":{"VersionNumber":"1"},"MW_Weapons":[{"WeaponTag":"a","RPM":"1"}]})";
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, 50), ""},
        {good + "x", ""},
        {good + "{}", "after the end"},
        {R"({"MW_Weapons":[{"WeaponTag":"a"},{"RPM":750}]})",
         "MW_Weapons[1].RPM: expected a string"},
        {R"({"MW_Weapons":[{"RPM":null}]})", "MW_Weapons[0].RPM: expected a string"},
        {R"({"MW_Weapons":[{"RPM":true}]})", "expected a string"},
        {R"({"MW_Weapons":[{"RPM":["1"]}]})", "expected a string"},
        {R"({"MW_Weapons":{"RPM":"1"}})", "MW_Weapons: expected an array"},
        {R"({"MW_Weapons":["w"]})", "MW_Weapons[0]: expected an object"},
        {R"({"version":"1"})", "version: expected an object"},
        {R"(["not an object"])", "expected an object"},
        {"{\"MW_Weapons\":[{\"RPM\":\"\xff\xfe\"}]}", ""},
        {"{\"MW_Weapons\":[{\"RPM\":\"a\x01\"}]}", ""},
        {R"({"MW_Weapons":[{"RPM":"\ud800"}]})", "surrogate"},
        {R"({"MW_Weapons":[{"RPM":"\q"}]})", "escape"},
        {R"({"MW_Weapons" [])", ""},
        {"<html>502 Bad Gateway</html>", ""},
        // Faults inside values that fill no field are found too.
        {R"({"extra":tru,"MW_Weapons":[]})", "extra"},
        {R"({"extra":01,"MW_Weapons":[]})", "extra"},
        {R"({"extra":[1 2],"MW_Weapons":[]})", "extra"},
        {R"({"MW_Weapons":[{"RPM":"1","x":{"a":[{"b":nul}]}}]})", "MW_Weapons[0].x"},
        // A key named in a message is written printable (messages end up in log lines).
        {R"({"MW_Weapons":[{"x\u001b[2J\n":nul}]})", "MW_Weapons[0].x\\x1B[2J\\x0A: "},
        {"{\"extra\":" + std::string(5000, '[') + std::string(5000, ']') + "}", "extra"},
        {R"({"MW_Weapons":[{"RPM":"1"} {"RPM":"2"}]})", ""},
        {R"({"MW_Weapons":[{"RPM":"1"},]})", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [json, message] : cases) {
        auto parsed = ContentFeed::parseContent(json);
        EXPECT_FALSE(parsed) << json;
        EXPECT_FALSE(parsed.error().empty()) << json;
        EXPECT_NE(parsed.error().find(message), std::string::npos)
            << json << " gave: " << parsed.error();
        auto consumed = ContentFeed::consumeContent(std::string(json));
        ASSERT_FALSE(consumed) << json;
        EXPECT_EQ(consumed.error(), parsed.error()) << json;
    }
}

// Valid JSON of another shape (an error object served with status 200, an empty object, a
// document that lost a list) is no content set and no version: refused, never read as empty.
TEST(ContentFeedTest, DocumentsWithoutTheirRequiredKeysAreRefused) {
    const std::string complete = test::contentDocument("");
    ASSERT_TRUE(ContentFeed::parseContent(complete)) << complete;
    // In any order, the nested version object last too.
    const std::string versionLast =
        test::contentDocument(R"("CW_CamosZM":[],"Guides":[],"version":{"VersionNumber":"3"})");
    auto reordered = ContentFeed::parseContent(versionLast);
    ASSERT_TRUE(reordered) << versionLast << ": " << reordered.error();
    EXPECT_EQ(reordered.value().version.VersionNumber, "3");
    const std::pair<std::string, std::string> contentCases[] = {
        {R"({"error":"rate limited","status":429})", "no \"MW_Weapons\" key"},
        {"{}", "no \"MW_Weapons\" key"},
        {R"({"version":{"VersionNumber":"2"}})", "no \"MW_Weapons\" key"},
        {R"({"MW_Weapons":[],"CW_Weapons":[],"WZ_Weapons":[]})", "no \"Guides\" key"},
        {std::string(complete).replace(complete.find("\"CW_CamosZM\""), 1, "\"x"),
         "no \"CW_CamosZM\" key"},
    };
    for (const auto& [json, message] : contentCases) {
        auto parsed = ContentFeed::parseContent(json);
        ASSERT_FALSE(parsed) << json;
        EXPECT_NE(parsed.error().find(message), std::string::npos)
            << json << " gave: " << parsed.error();
    }
    const std::pair<std::string, std::string> versionCases[] = {
        {R"({"error":"rate limited","status":429})", "no \"VersionNumber\" key"},
        {"{}", "no \"VersionNumber\" key"},
        {R"({"PublishDate":"Dec 1"})", "no \"VersionNumber\" key"},
    };
    // A version text given empty is a version: it differs from any other (the server's word).
    EXPECT_TRUE(ContentFeed::parseVersion(R"({"VersionNumber":""})"));
    for (const auto& [json, message] : versionCases) {
        auto parsed = ContentFeed::parseVersion(json);
        ASSERT_FALSE(parsed) << json;
        EXPECT_NE(parsed.error().find(message), std::string::npos)
            << json << " gave: " << parsed.error();
    }
}

// Empty records cost three bytes each in a document and hundreds in memory: a document may hold
// kMaxRecords of them, counted over every list and the lists nested in records.
TEST(ContentFeedTest, RecordsPastTheBoundAreRefused) {
    auto records = [](std::size_t n) {
        std::string list = "[";
        for (std::size_t i = 0; i < n; ++i) {
            list += i == 0 ? "{}" : ",{}";
        }
        return list + "]";
    };
    const std::size_t max = ContentFeed::kMaxRecords;
    auto atBound = ContentFeed::parseContent(
        test::contentDocument(R"("MW_Weapons":[{"Attachments":)" + records(max / 2 - 1) +
                              "}],\"Guides\":" + records(max / 2)));
    ASSERT_TRUE(atBound) << atBound.error();
    EXPECT_EQ(atBound.value().Guides.size(), max / 2);

    auto past = ContentFeed::parseContent(
        test::contentDocument(R"("MW_Weapons":[{"Attachments":)" + records(max / 2) +
                              "}],\"Guides\":" + records(max / 2)));
    ASSERT_FALSE(past);
    EXPECT_NE(past.error().find("more than 500000 records"), std::string::npos) << past.error();
    EXPECT_NE(past.error().find("Guides["), std::string::npos) << past.error();
    // Read a piece at a time, the count runs over the pieces.
    auto consumed = ContentFeed::consumeContent(
        test::contentDocument(R"("MW_Weapons":[{"Attachments":)" + records(max / 2) +
                              "}],\"Guides\":" + records(max / 2)));
    ASSERT_FALSE(consumed);
    EXPECT_EQ(consumed.error(), past.error());

    auto array = ContentFeed::parseArray<Guide>(records(max + 1));
    ASSERT_FALSE(array);
    EXPECT_NE(array.error().find("more than"), std::string::npos) << array.error();
}

TEST(ContentFeedTest, DocumentsOverTheLimitAreRefused) {
    auto parsed = ContentFeed::parseVersion(R"({"VersionNumber":"1"})", 10);
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.error().find("larger than the limit"), std::string::npos);
    EXPECT_TRUE(ContentFeed::parseVersion(R"({"VersionNumber":"1"})", 100));
}

TEST(ContentFeedTest, BareArrays) {
    auto attachments =
        ContentFeed::parseArray<Attachment>(R"([{"Slot":"1"},{"Slot":"2","Extra":1}])");
    ASSERT_TRUE(attachments) << attachments.error();
    ASSERT_EQ(attachments.value().size(), 2u);
    EXPECT_EQ(attachments.value()[1].nSlot(), 2);
    EXPECT_TRUE(ContentFeed::parseArray<Camo>("[]"));
    EXPECT_FALSE(ContentFeed::parseArray<Menus>(R"({"Game":"MW"})"));
    EXPECT_FALSE(ContentFeed::parseArray<Trackers>(R"([{"Step":1}])"));
}

// A document read from a file keeps the room the parser reads past its end, so that it is parsed
// where it lies: the buffer holding the records' source is the one read.
TEST(ContentFeedTest, ADocumentReadFromAFileIsParsedWhereItLies) {
    zv::test::TempDir dir;
    std::string document = test::contentDocument(
        R"("version": {"VersionNumber": "7", "PublishDate": "today"},
        "MW_Weapons": [{"WeaponName": "A weapon with a long name"}])");
    document += std::string(100000, ' '); // larger than any small-string or chunk buffer
    zv::Result<std::string> read =
        ContentFeed::readDocument(dir.write("c.json", document).string());
    ASSERT_TRUE(read) << read.error();
    std::string bytes = std::move(read).value();
    EXPECT_EQ(bytes, document);
    EXPECT_GE(bytes.capacity(), bytes.size() + 64);
    const char* where = bytes.data();
    zv::Result<LocalData> parsed = ContentFeed::parseContent(bytes);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(bytes.data(), where);
    EXPECT_EQ(parsed.value().MW_Weapons.at(0).WeaponName, "A weapon with a long name");

    EXPECT_EQ(ContentFeed::readDocument(dir.write("empty.json", "").string()).value(), "");
    EXPECT_FALSE(ContentFeed::readDocument((dir.path() / "missing.json").string()));
    // Regular files within the limit only: a device would be read without end.
    const auto small = dir.write("small.json", "{}");
    EXPECT_TRUE(ContentFeed::readDocument(small.string(), 2));
    auto over = ContentFeed::readDocument(small.string(), 1);
    ASSERT_FALSE(over);
    EXPECT_NE(over.error().find("larger than the limit of 1 bytes"), std::string::npos);
    for (const std::string& path : {std::string("/dev/zero"), dir.str()}) {
        auto refused = ContentFeed::readDocument(path);
        ASSERT_FALSE(refused) << path;
        EXPECT_NE(refused.error().find("not a regular file"), std::string::npos) << path;
    }
}

// A document consumed as it is read (the sync's download) gives the records of one read where it
// lies: the pages behind the reader are given back in steps of 2 MB, so this one is several
// steps long, with texts of every kind (inline, long and shared, escaped) on both sides of the
// released parts and a list after the long one.
TEST(ContentFeedTest, AConsumedDocumentGivesTheSameRecords) {
    std::string weapons;
    for (int i = 0; i < 14000; ++i) {
        const std::string n = std::to_string(i);
        weapons += (i ? "," : "") + std::string(R"({"WeaponTag":"w)") + n +
                   R"(","WeaponClass":"Light Machine Gun Class","WeaponName":"Weapon number )" + n +
                   R"( with a name \"quoted\"","Attachments":[)";
        for (int a = 0; a < 6; ++a) {
            weapons += (a ? "," : "") + std::string(R"({"AttachmentName":"Barrel )") + n + "-" +
                       std::to_string(a) + R"( of a long name","Slot":")" + std::to_string(a) +
                       R"(","Damage":"1.1","SpecialString1":"<color=#117722>Good"})";
        }
        weapons += "]}";
    }
    const std::string document = test::contentDocument(
        R"("version":{"VersionNumber":"7"},"MW_Weapons":[)" + weapons +
        R"(],"Guides":[{"MenuID":"AppUpdates","ID":"001","Title":"After the long list"}])");
    ASSERT_GT(document.size(), 10u * 1024u * 1024u);

    std::string inPlace = document;
    auto expected = ContentFeed::parseContent(inPlace);
    ASSERT_TRUE(expected) << expected.error();
    ASSERT_EQ(expected.value().MW_Weapons.size(), 14000u);
    EXPECT_EQ(expected.value().MW_Weapons[13999].WeaponName,
              "Weapon number 13999 with a name \"quoted\"");
    EXPECT_EQ(expected.value().Guides.at(0).Title, "After the long list");

    std::string consumed = document;
    auto parsed = ContentFeed::consumeContent(std::move(consumed));
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_TRUE(parsed.value() == expected.value());
    EXPECT_TRUE(consumed.empty());

    // A failure is the same message, the document consumed all the same: also one deep inside
    // a piece larger than the steps given back (a weapon with a long list of attachments).
    std::string attachments;
    for (int a = 0; a < 150000; ++a) {
        attachments += R"({"AttachmentName":"Barrel of a long name","Slot":"1"},)";
    }
    std::string large =
        test::contentDocument(R"("MW_Weapons":[{"WeaponTag":"w"},{"Attachments":[)" + attachments +
                              R"({"Slot":5}]}],"Guides":[])");
    ASSERT_GT(large.size(), 7u * 1024u * 1024u);
    std::string largeCopy = large;
    auto largeRefused = ContentFeed::consumeContent(std::move(large));
    ASSERT_FALSE(largeRefused);
    EXPECT_EQ(largeRefused.error(), ContentFeed::parseContent(largeCopy).error());
    EXPECT_EQ(largeRefused.error(), "MW_Weapons[1].Attachments[150000].Slot: expected a string");

    std::string broken = document.substr(0, document.size() - 40);
    std::string brokenCopy = broken;
    auto refused = ContentFeed::consumeContent(std::move(broken));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), ContentFeed::parseContent(brokenCopy).error());
    EXPECT_TRUE(broken.empty());
}

// The sync's download is read a piece at a time (DocumentSplit): it gives the records and the
// message of reading the document whole, whatever is wrong with it and wherever: cut anywhere, or
// with any byte changed to one that matters to a JSON reader (faults in keys, in strings full of
// brackets and escapes, in values that fill no field, between pieces, in repeated keys).
TEST(ContentFeedTest, ADocumentReadAPieceAtATimeReadsAsAWhole) {
    const auto agree = [](const std::string& json) {
        std::string whole = json;
        auto expected = ContentFeed::parseContent(whole);
        auto consumed = ContentFeed::consumeContent(std::string(json));
        ASSERT_EQ(consumed.ok(), expected.ok())
            << json << " gave: " << (expected ? consumed.error() : expected.error());
        if (expected) {
            EXPECT_TRUE(consumed.value() == expected.value()) << json;
        } else {
            EXPECT_EQ(consumed.error(), expected.error()) << json;
        }
    };
    const std::string base = test::contentDocument(
        R"("version":{"VersionNumber":"7","PublishDate":"a \"quoted\" {date}"},)"
        R"("MW_Weapons":[{"WeaponTag":"w[1]","WeaponName":"}\\","Attachments":[)"
        R"({"AttachmentName":"A\u00e9 long attachment name","Slot":"1"}],)"
        R"("x":{"y":[1,2.5,true,null]}},{"WeaponTag":"w2"}],)"
        R"("Extra":[{"a":"]"},{"b":[{}]}],"Other":{"c":"}"},)"
        R"("Guides":[{"ID":"1","Title":"\\\\"}],"MW_Weapons":[{"WeaponTag":"again"}],)"
        R"("version":{"PublishDate":"later"})");
    {
        std::string bytes = base;
        bytes.reserve(bytes.size() + 64);
        ASSERT_TRUE(DocumentSplit::scan(bytes.data(), bytes.size(), 100)) << "not split";
        auto read = ContentFeed::consumeContent(std::move(bytes));
        ASSERT_TRUE(read) << read.error();
        // A repeated list adds to the list; a repeated record reads its fields again.
        ASSERT_EQ(read.value().MW_Weapons.size(), 3u);
        EXPECT_EQ(read.value().MW_Weapons[2].WeaponTag, "again");
        EXPECT_EQ(read.value().version.VersionNumber, "7");
        EXPECT_EQ(read.value().version.PublishDate, "later");
    }
    agree(base);
    for (std::size_t n = 0; n < base.size(); ++n) {
        agree(base.substr(0, n));
        for (char c : {'"', '\\', '{', ']', ',', ':', '1', ' ', '\x01', '\xff'}) {
            std::string changed = base;
            changed[n] = c;
            agree(changed);
        }
    }
    // Nesting too deep under keys that fill no field, in a member and in a list's object.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    agree(test::contentDocument("\"Other\":{\"a\":" + deep + "}"));
    agree(test::contentDocument("\"Guides\":[{\"ID\":\"1\",\"a\":" + deep + "}]"));
    // Two faults: the one the parser's index finds comes first, as when read whole.
    agree(test::contentDocument("\"MW_Weapons\":[{\"RPM\":5}],\"Guides\":[{\"ID\":\"\xff\"}]"));
    agree(test::contentDocument("\"MW_Weapons\":[{\"RPM\":5}],\"Guides\":[{\"ID\":\"\x01\"}]"));
    agree(
        test::contentDocument("\"MW_Weapons\":[{\"RPM\":\"\xff\"}],\"Guides\":[{\"ID\":\"\x01\"}],"
                              "\"Menu\":[{\"Game\":\"\xfe\"}]"));
}

// The reader runs on the front end simdjson chose for the processor; this suite runs once more
// with SIMDJSON_FORCE_IMPLEMENTATION=fallback (tests/CMakeLists.txt), on the built-in one.
TEST(ContentFeedTest, TheReaderFollowsSimdjsonsChoiceOfKernel) {
    const char* forced = std::getenv("SIMDJSON_FORCE_IMPLEMENTATION");
    const std::string_view active = simdjson::get_active_implementation()->name();
    if (forced != nullptr && std::string_view(forced) == "fallback") {
        EXPECT_EQ(OnDemandKernel::best(), OnDemandKernel::Kind::Builtin);
    } else if (ZV_ONDEMAND_HASWELL && (active == "haswell" || active == "icelake")) {
        EXPECT_EQ(OnDemandKernel::best(), OnDemandKernel::Kind::Haswell);
    }
}

} // namespace
} // namespace zorvik
