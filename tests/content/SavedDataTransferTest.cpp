// The saved-data document (write and read back) and the merge of an imported one into local
// saved data.

#include "content/SavedDataTransfer.h"
#include "tests/content/RecordFiller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// The single attachment puts a nested list into each loadout, so comparisons and written documents
// cover more than flat fields. The tag defaults to the "T9" that the report texts below expect;
// one merge case passes "OTHER" to make the imported loadout differ in more than its name.
Loadout loadout(const std::string& id, const std::string& name, const std::string& tag = "T9") {
    Loadout l;
    l.LoadoutID = id;
    l.LoadoutName = name;
    l.WeaponTag = tag;
    Attachment a;
    a.AttachmentName = "Hush Suppressor";
    l.Attachments.push_back(a);
    return l;
}

// The charts built here differ in ID, name and range alone. The merge cases rely on that: a local
// C1 at 30 against an imported C1 at 50 shows by its range as well as its name which of the two
// survived.
StatChart chart(const std::string& id, const std::string& name, float range = 25.0f) {
    StatChart c;
    c.ID = id;
    c.Name = name;
    c.statName = "TTK";
    c.bodyOption = "CHEST";
    c.weaponClasses = {"Assault Rifle"};
    c.range = range;
    return c;
}

// A camo record of `weapon` whose every challenge has the ladder 0|10|50|100, with the steps
// given for SprayPaint, Woodland and Digital.
SavedCamo camo(const std::string& id, const std::string& weapon, const std::string& game, int mode,
               std::vector<std::string> steps, bool favourite = false) {
    SavedCamo c;
    c.ID = id;
    c.camo.WeaponName = weapon;
    // The ladder fields are reached by name through the field table and the returned pointer is
    // dereferenced unchecked, so each name listed here must be a text field of Camo. The ladder
    // fixes what counts as further: 50 lies beyond 10, while 75 is no step of it at all.
    for (const char* name : {"SprayPaintNumbers", "WoodlandNumbers", "DigitalNumbers"}) {
        *Camo::fieldTable().text(c.camo, name) = "0|10|50|100";
    }
    c.codGame = game;
    c.nGameMode = mode;
    const char* names[] = {"SprayPaint", "Woodland", "Digital"};
    // The size is checked before the index, so callers may pass fewer than three steps: {"50"}
    // sets SprayPaint to 50 and leaves Woodland and Digital at "0", and an empty list leaves all
    // three at "0". A fourth step would be ignored.
    for (std::size_t i = 0; i < 3; ++i) {
        c.set(names[i], i < steps.size() ? steps[i] : "0");
    }
    c.isFavorite = favourite;
    return c;
}

// The lists are taken by value and moved in, so the order given by a caller is the order of the
// records. The tests depend on it, because expected results are compared as whole SavedData
// values.
SavedData of(std::vector<Loadout> loadouts, std::vector<StatChart> charts,
             std::vector<SavedCamo> camos) {
    SavedData d;
    d.Loadouts = std::move(loadouts);
    d.statCharts = std::move(charts);
    d.savedCamos = std::move(camos);
    return d;
}

// Each case goes through write and then read and must compare equal to its input as a whole, so a
// field that either side forgets makes the test fail once its value differs from the default.
// RecordFiller(3) gives each list three entries, nested ones included.
TEST(SavedDataTransfer, DocumentsReadBackToTheRecordsTheyWereWrittenFrom) {
    SavedData filled;
    RecordFiller(3).fill(filled);
    struct Case {
        const char* what;
        SavedData data;
    };
    // These texts hold characters that JSON must escape (quote, backslash, control characters)
    // next to ones of two, three and four UTF-8 bytes, which have to come back byte for byte.
    SavedData texts = of({loadout("a\"b\\c", "tab\there, line\nbreak, nul\0x", "\x01\x1f\x7f")},
                         {chart("\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xaf", "</script>\u2028")}, {});
    // A plain literal converts to std::string up to its first NUL, so a text with a NUL inside
    // needs the constructor that takes a length: 3 bytes of "nul", the NUL and 6 bytes of "inside"
    // make 10.
    texts.Loadouts[0].LoadoutName = std::string("nul\0inside", 10);
    // Floats such as 0.1f and the smallest denormal come back equal only if enough digits are
    // written, and 3.4e38f lies just below the largest float. The two integers take the lowest and
    // highest 32-bit values, which a detour through a narrower type would change.
    SavedData numbers =
        of({},
           {chart("1", "a", 0.1f), chart("2", "b", 1e-30f), chart("3", "c", 3.4e38f),
            chart("4", "d", -0.0f), chart("5", "e", std::numeric_limits<float>::denorm_min())},
           {camo("c", "W", "CW", std::numeric_limits<std::int32_t>::min(), {})});
    numbers.statCharts[0].health = std::numeric_limits<std::int32_t>::max();
    for (const Case& c : {Case{"every field filled", filled}, Case{"escapes and UTF-8", texts},
                          Case{"numbers at their edges", numbers}, Case{"empty", SavedData{}}}) {
        auto written = SavedDataTransfer::write(c.data);
        ASSERT_TRUE(written.ok()) << c.what;
        // The view points into the string held by `written`, which therefore has to stay alive
        // during the read. The ASSERT before it matters too, since a failed result has no document
        // to view.
        auto read = SavedDataTransfer::read(std::string_view(written.value()));
        ASSERT_TRUE(read.ok()) << c.what << ": " << read.error() << "\n" << written.value();
        EXPECT_TRUE(read.value() == c.data) << c.what << "\n" << written.value();
    }
    // One record a line, under the lists' own names.
    auto written = SavedDataTransfer::write(of({loadout("1", "a"), loadout("2", "b")}, {}, {}));
    // rfind with start position 0 can match nowhere but at the beginning, so a result of 0 means
    // "starts with". The rest of the document is left open; what is fixed is the header, the list
    // name and that a record starts on its own line.
    EXPECT_EQ(written.value().rfind("{\n\"format\": \"zorvik-saved-data\",\n\"version\": 1,\n"
                                    "\"Loadouts\": [\n{\"WeaponTag\":\"T9\",",
                                    0),
              0u)
        << written.value();
}

// What JSON cannot hold is written so that the document still reads: bytes that are no UTF-8 as
// U+FFFD, a range that is no number as -1 (a chart opens at its default range either way).
TEST(SavedDataTransfer, TextsThatAreNoUtf8AndRangesThatAreNoNumbersStillMakeADocument) {
    SavedData data = of({loadout("1", "bad \xff byte, cut \xe2\x82, overlong \xc0\xaf, "
                                      "surrogate \xed\xa0\x80, ok \xc3\xa9")},
                        {chart("1", "nan", std::nanf("")),
                         chart("2", "inf", std::numeric_limits<float>::infinity())},
                        {});
    auto written = SavedDataTransfer::write(data);
    ASSERT_TRUE(written.ok());
    auto read = SavedDataTransfer::read(std::string_view(written.value()));
    ASSERT_TRUE(read.ok()) << read.error();
    // Each byte that belongs to no valid sequence becomes one U+FFFD (EF BF BD) of its own: 1 for
    // the stray FF, 2 for the cut sequence, 2 for the overlong form and 3 for the surrogate, 8 in
    // all. The valid two-byte character at the end is untouched.
    EXPECT_EQ(read.value().Loadouts[0].LoadoutName.str(),
              "bad \xef\xbf\xbd byte, cut \xef\xbf\xbd\xef\xbf\xbd, overlong "
              "\xef\xbf\xbd\xef\xbf\xbd, surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd, ok "
              "\xc3\xa9");
    EXPECT_EQ(read.value().statCharts[0].range, -1.0f);
    EXPECT_EQ(read.value().statCharts[1].range, -1.0f);
}

// Each case merges `imported` into a copy of `local` and compares the whole result, so the order
// of the records counts: local ones stay in front and added ones follow in the order of the
// import.
TEST(SavedDataTransfer, MergeRules) {
    struct Case {
        const char* rule;
        SavedData local;
        SavedData imported;
        SavedData expected;
        // "added/kept/merged" counts of all records.
        std::size_t added, kept, merged;
    };
    // Camo records are matched by weapon, game and mode, and the local ID survives. Steps are then
    // taken one challenge at a time: local 50, 10, 0 against imported 10, 100, 10 gives 50, 100,
    // 10. The favourite flag is set in the result if either side has it. A record counts as merged
    // when the import improved something, and as kept otherwise.
    const std::vector<Case> cases = {
        {"a loadout only in the import is added after the local ones",
         of({loadout("L1", "mine")}, {}, {}), of({loadout("L2", "theirs")}, {}, {}),
         of({loadout("L1", "mine"), loadout("L2", "theirs")}, {}, {}), 1, 0, 0},
        {"a loadout in both keeps the local one, also when the import's differs",
         of({loadout("L1", "mine"), loadout("L2", "same")}, {}, {}),
         of({loadout("L1", "renamed there", "OTHER"), loadout("L2", "same")}, {}, {}),
         of({loadout("L1", "mine"), loadout("L2", "same")}, {}, {}), 0, 2, 0},
        {"a chart only in the import is added, one in both keeps the local one",
         of({}, {chart("C1", "mine", 30)}, {}),
         of({}, {chart("C1", "theirs", 50), chart("C2", "new")}, {}),
         of({}, {chart("C1", "mine", 30), chart("C2", "new")}, {}), 1, 1, 0},
        {"camo progress only in the import is added; another mode of a weapon is another record",
         of({}, {}, {camo("K1", "Brenna AR", "CW", 1, {"10"})}),
         of({}, {},
            {camo("K2", "Brenna AR", "CW", 2, {"50"}), camo("K3", "Talvek 9", "MW", -1, {})}),
         of({}, {},
            {camo("K1", "Brenna AR", "CW", 1, {"10"}), camo("K2", "Brenna AR", "CW", 2, {"50"}),
             camo("K3", "Talvek 9", "MW", -1, {})}),
         2, 0, 0},
        {"camo progress in both keeps the further step of each challenge, on the local record",
         of({}, {}, {camo("K1", "Brenna AR", "CW", 1, {"50", "10", "0"})}),
         of({}, {}, {camo("K1", "Brenna AR", "CW", 1, {"10", "100", "10"})}),
         of({}, {}, {camo("K1", "Brenna AR", "CW", 1, {"50", "100", "10"})}), 0, 0, 1},
        {"the same weapon, game and mode is the same record whatever its ID (two devices)",
         of({}, {}, {camo("MINE", "Talvek 9", "MW", -1, {"10"})}),
         of({}, {}, {camo("THEIRS", "Talvek 9", "MW", -1, {"50"}, true)}),
         of({}, {}, {camo("MINE", "Talvek 9", "MW", -1, {"50"}, true)}), 0, 0, 1},
        {"a step that is no step of the local ladder does not count as further",
         of({}, {}, {camo("K1", "Talvek 9", "MW", -1, {"10"})}),
         of({}, {}, {camo("K1", "Talvek 9", "MW", -1, {"75", "abc"})}),
         of({}, {}, {camo("K1", "Talvek 9", "MW", -1, {"10"})}), 0, 1, 0},
        {"a local record as far or further everywhere and tracked is kept as it is",
         of({}, {}, {camo("K1", "Talvek 9", "MW", -1, {"100", "50"}, true)}),
         of({}, {}, {camo("K1", "Talvek 9", "MW", -1, {"50", "50"}, false)}),
         of({}, {}, {camo("K1", "Talvek 9", "MW", -1, {"100", "50"}, true)}), 0, 1, 0},
        {"an import into nothing adds everything in its order", SavedData{},
         of({loadout("L1", "a")}, {chart("C1", "b")}, {camo("K1", "W", "MW", -1, {"10"})}),
         of({loadout("L1", "a")}, {chart("C1", "b")}, {camo("K1", "W", "MW", -1, {"10"})}), 3, 0,
         0},
    };
    for (const Case& c : cases) {
        // merge changes its first argument in place, so it works on a copy and leaves the table as
        // it was.
        SavedData local = c.local;
        auto report = SavedDataTransfer::merge(local, c.imported);
        ASSERT_TRUE(report.ok()) << c.rule << ": " << report.error();
        EXPECT_TRUE(local == c.expected) << c.rule;
        EXPECT_EQ(report.value().added.total(), c.added) << c.rule;
        EXPECT_EQ(report.value().kept.total(), c.kept) << c.rule;
        EXPECT_EQ(report.value().merged.total(), c.merged) << c.rule;
        // Kept records alone do not count as a change; one added or merged record is enough.
        EXPECT_EQ(report.value().changed(), c.added + c.merged > 0) << c.rule;
        EXPECT_EQ(report.value().lines.size(), c.added + c.kept + c.merged) << c.rule;
    }
}

// Imports that would grow the saved data past what export writes (and so past what a later
// import, or the app, reads back) are refused and change nothing; up to there they are merged.
TEST(SavedDataTransfer, AMergeWhoseResultCouldNotBeReadBackIsRefused) {
    // A loadout of about 24 MB: 400 attachments of 60 KiB texts.
    auto large = [](const std::string& id) {
        // 400 texts of 60 * 1024 bytes make 24,576,000 bytes. The id is the sole difference
        // between two results, so each new id adds a loadout and a known one adds nothing.
        SavedData data;
        Loadout& l = data.Loadouts.emplace_back();
        l.LoadoutID = id;
        l.Attachments.resize(400);
        for (Attachment& a : l.Attachments) {
            a.AttachmentName = std::string(60 * 1024, 'x');
        }
        return data;
    };
    SavedData local;
    for (const char* id : {"A", "B"}) {
        // Two loadouts, about 49 MB, must still be accepted and the third, which would bring about
        // 74 MB, must not. The test needs the size limit to lie between the two; if the limit
        // moves, these sizes have to move with it.
        zv::Result<SavedDataTransfer::Report> merged = SavedDataTransfer::merge(local, large(id));
        ASSERT_TRUE(merged) << merged.error();
    }
    ASSERT_EQ(local.Loadouts.size(), 2u);
    // The copy is taken after the accepted merges, so the comparison below shows that the refused
    // one left nothing behind, not even part of loadout C.
    const SavedData before = local;
    zv::Result<SavedDataTransfer::Report> third = SavedDataTransfer::merge(local, large("C"));
    ASSERT_FALSE(third);
    EXPECT_NE(third.error().find("too large"), std::string::npos) << third.error();
    EXPECT_TRUE(local == before);
    EXPECT_TRUE(SavedDataTransfer::write(local));
    // The same import again changes nothing and stays accepted.
    EXPECT_TRUE(SavedDataTransfer::merge(local, large("A")));
}

TEST(SavedDataTransfer, TheReportSaysWhatHappenedToEachRecord) {
    // The camo records have different IDs, K1 here and K9 in the import, but the same weapon, game
    // and mode. The expected line names K1, the ID that stays.
    SavedData local = of({loadout("L1", "mine")}, {}, {camo("K1", "Brenna AR", "CW", 1, {"10"})});
    auto report =
        SavedDataTransfer::merge(local, of({loadout("L1", "theirs"), loadout("L2", "new")}, {},
                                           {camo("K9", "Brenna AR", "CW", 1, {"50"}, true)}));
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.value().lines,
              (std::vector<std::string>{
                  "kept local loadout \"mine\" of T9 (L1): the import's differs and is left out",
                  "added loadout \"new\" of T9 (L2)",
                  "merged camo progress of Brenna AR, CW multiplayer (K1): SprayPaint \"10\" -> "
                  "\"50\", tracked on the home screen"}));
    // The merged line names camo records alone, because a loadout or chart found on both sides is
    // kept whole. Counts of one take the singular, zero the plural.
    EXPECT_EQ(report.value().summary(),
              (std::vector<std::string>{"added: 1 loadout, 0 stat charts, 0 camo records",
                                        "kept: 1 loadout, 0 stat charts, 0 camo records",
                                        "merged: 1 camo record"}));
}

// A camo record of the import that carries the ID of a local record of another weapon is
// refused before anything changes (the saved data would hold two records of one ID).
TEST(SavedDataTransfer, AnImportedCamoWithTheIdOfAnotherLocalWeaponIsRefused) {
    // The import also carries loadout L1, which could be added without trouble. That it is missing
    // afterwards shows the refusal covers the whole import and not just the camo record.
    const SavedData before = of({}, {}, {camo("K1", "Talvek 9", "MW", -1, {"10"})});
    SavedData local = before;
    auto report = SavedDataTransfer::merge(
        local, of({loadout("L1", "a")}, {}, {camo("K1", "Brenna AR", "CW", 1, {"50"})}));
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.error(), "savedCamos[0] (Brenna AR, CW multiplayer) has the ID \"K1\" of the "
                              "local camo record of Talvek 9, MW");
    EXPECT_TRUE(local == before);
}

} // namespace
} // namespace zorvik::test
