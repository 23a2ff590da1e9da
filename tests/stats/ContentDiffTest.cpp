/*
 * Compares an old and a new set of small hand-made weapons through ContentDiff::Compute and checks
 * the verdicts, text lines, added and removed entries that come back. The weapons come from one
 * maker whose numbers underlie the expected strings, so a changed stat there changes expectations
 * across the tests. Two tests run tables of cases: one edits a copy of the old list, the other
 * builds both sets apart because their shapes or texts differ. The others check the fields of
 * single lines, a long list in reversed order and the complete text form.
 */
#include "stats/ContentDiff.h"

#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// A weapon of 600 RPM with two bands: 25 damage to 20 m, 20 beyond (at 100 health: 4 shots
// and 0.300 s in the first band, 5 shots and 0.400 s in the second).
Weapon rifle(std::string tag = "RIFLE", std::string name = "Rifle") {
    // The first shot lands at time zero, so n shots take n - 1 intervals: at 600 RPM an interval
    // is 0.1 s, and 100 / 25 = 4 shots take 0.300 s.
    Weapon w = weapon("600", {band("0", "20", "25"), band("20", "1000", "20")});
    // The tag pairs a weapon of the old set with one of the new; the name is what the lines print.
    // Two weapons in one list therefore need different tags.
    w.WeaponTag = tag;
    w.WeaponName = name;
    w.Mag = "30";
    w.DamageStats[0].Variation = "1";
    w.DamageStats[1].Variation = "2";
    // The factor is printed as a percentage: 1.1 reads as +10% in the expected lines, and 1.05 as
    // +5%.
    Attachment muzzle = attachment("VelocityMPS", "1.1");
    muzzle.AttachmentName = "Long Can";
    w.Attachments = {muzzle};
    return w;
}

// Fills the version and the MW list only, so the result suits a comparison for "MW". The list
// comes by value: a caller that passes a named list keeps its own and can use it again.
LocalData set(std::string version, std::vector<Weapon> mw) {
    LocalData data;
    data.version.VersionNumber = version;
    data.MW_Weapons = std::move(mw);
    return data;
}

// One edit of the new list and what the comparison must then report. The expected texts are
// compared whole and in order, so a missing, extra or moved line fails the case.
struct PairCase {
    const char* name;
    // Gets the new list, which starts as a copy of the old one: [0] is the rifle, [1] the Smg.
    std::function<void(std::vector<Weapon>&)> change;
    // The one changed weapon's verdict and lines; none when no weapon changed.
    const char* verdict;
    std::vector<std::string> lines;
    std::vector<std::string> added;
    std::vector<std::string> removed;
};

TEST(ContentDiff, HandMadePairs) {
    // The first three cases must give no entry at all: list order does not count as a change, and
    // numbers are compared by value, so "600.0" equals "600". In the damage case 100 / 24.5 is
    // just over 4, so a fifth shot is needed and 0.300 s becomes 0.400 s.
    const std::vector<PairCase> cases = {
        {"unchanged", [](auto&) {}, nullptr, {}, {}, {}},
        {"only the list order field", [](auto& w) { w[0].Order = "7"; }, nullptr, {}, {}, {}},
        {"same number written otherwise", [](auto& w) { w[0].RPM = "600.0"; }, nullptr, {}, {}, {}},
        {"fire-rate buff",
         [](auto& w) { w[0].RPM = "700"; },
         "better",
         {"Fire Rate 600 to 700 RPM  +100",
          // 3 shot intervals of 60/600 s, then of 60/700 s; 4 intervals past 20 m.
          "Chest TTK at 0 m (100 health) 0.300 to 0.257 s  -0.043",
          "Chest TTK at 20 m (100 health) 0.400 to 0.343 s  -0.057"},
         {},
         {}},
        {"damage nerf in one band",
         [](auto& w) { w[0].DamageStats[0].DamageChest = "24.5"; },
         "worse",
         {"0-20m: Chest damage 25 to 24.5  -0.5",
          "Chest TTK at 0 m (100 health) 0.300 to 0.400 s  +0.100",
          "Chest TTK at 20 m (100 health) 0.400 to 0.400 s"},
         {},
         {}},
        {"range change moving a band bound",
         [](auto& w) {
             // Both bounds move together, so the bands still meet without a gap. A bound belongs
             // to the band that starts there: at 20 m the old weapon needs 5 shots and the new one
             // 4, and at 25 m both need 5. The TTK lines cover the bounds of both versions, hence
             // the third one.
             w[0].DamageStats[0].MaxRange = "25";
             w[0].DamageStats[1].MinRange = "25";
         },
         "better",
         {"0-20m: Band end 20 to 25 m  +5", "20m+: Band start 20 to 25 m  +5",
          "Chest TTK at 0 m (100 health) 0.300 to 0.300 s",
          "Chest TTK at 20 m (100 health) 0.400 to 0.300 s  -0.100",
          "Chest TTK at 25 m (100 health) 0.400 to 0.400 s"},
         {},
         {}},
        {"attachment changed",
         [](auto& w) { w[0].Attachments[0].VelocityMPS = "1.05"; },
         "worse",
         {"Muzzle Long Can: Muzzle Velocity +10% to +5%  -5%"},
         {},
         {}},
        {"attachment added and one removed",
         [](auto& w) { w[0].Attachments[0].AttachmentName = "Short Can"; },
         "mixed",
         {"Muzzle Long Can removed", "Muzzle Short Can added"},
         {},
         {}},
        {"a tie: one stat better, one worse",
         [](auto& w) {
             // One stat improves and one gets worse, so the verdict is mixed even though both TTK
             // lines show a faster kill.
             w[0].RPM = "700";
             w[0].Mag = "25";
         },
         "mixed",
         {"Fire Rate 600 to 700 RPM  +100", "Mag Size 30 to 25  -5",
          "Chest TTK at 0 m (100 health) 0.300 to 0.257 s  -0.043",
          "Chest TTK at 20 m (100 health) 0.400 to 0.343 s  -0.057"},
         {},
         {}},
        {"weapon added and one removed",
         [](auto& w) { w[1] = rifle("SMG2", "Smg Two"); },
         nullptr,
         {},
         {"Smg Two (Assault Rifle)"},
         {"Smg (Assault Rifle)"}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Weapon> before = {rifle(), rifle("SMG", "Smg")};
        // A copy, so the edit below cannot reach the old list.
        std::vector<Weapon> after = before;
        c.change(after);
        // The Smg stays the same in the cases that edit the rifle, so a single changed entry there
        // also shows that an untouched weapon is not reported.
        const ContentDiff diff = ContentDiff::Compute(set("1", before), set("2", after), "MW");
        EXPECT_EQ(diff.from, "1");
        EXPECT_EQ(diff.to, "2");
        if (c.verdict == nullptr) {
            EXPECT_TRUE(diff.changed.empty());
        } else {
            // This must stop the test on failure, since the next lines read changed[0].
            ASSERT_EQ(diff.changed.size(), 1u);
            EXPECT_EQ(ContentDiff::VerdictWord(diff.changed[0].verdict), c.verdict);
            EXPECT_EQ(diff.changed[0].Lines(), c.lines);
        }
        std::vector<std::string> added;
        std::vector<std::string> removed;
        for (const WeaponEntry& w : diff.added) {
            added.push_back(ContentDiff::EntryText(w));
        }
        for (const WeaponEntry& w : diff.removed) {
            removed.push_back(ContentDiff::EntryText(w));
        }
        // Checked for the cases without additions or removals too; their lists must be empty.
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(removed, c.removed);
    }
}

// Looks at the separate fields of a line, which callers can use without parsing its text, and at
// the health that belongs to the game.
TEST(ContentDiff, ChangedLinesCarryNumbersAndDirections) {
    std::vector<Weapon> before = {rifle()};
    std::vector<Weapon> after = before;
    after[0].RPM = "700";
    // The rifle's own reload speed reads as 0.000, so this shows as +2.500. The number rises like
    // the fire rate does, yet the direction is Worse: it depends on the stat, not on the sign.
    after[0].ReloadSpeed = "2.5"; // reloading takes longer: worse
    const ContentDiff diff = ContentDiff::Compute(set("1", before), set("2", after), "MW");
    ASSERT_EQ(diff.changed.size(), 1u);
    const std::vector<DiffLine>& stats = diff.changed[0].stats;
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].tag, "RPM");
    EXPECT_EQ(stats[0].label, "Fire Rate");
    // Exact comparison holds here because 600, 700 and their difference are whole numbers that a
    // float stores exactly.
    EXPECT_EQ(stats[0].oldValue, 600.0f);
    EXPECT_EQ(stats[0].newValue, 700.0f);
    EXPECT_EQ(stats[0].change, 100.0f);
    EXPECT_EQ(stats[0].direction, ChangeDirection::Better);
    EXPECT_EQ(stats[1].text, "Reload Speed 0.000 to 2.500 sec  +2.500");
    EXPECT_EQ(stats[1].direction, ChangeDirection::Worse);
    EXPECT_EQ(diff.changed[0].verdict, WeaponDiff::Verdict::Mixed);

    // The game's own health: 150 in CW.
    LocalData older;
    LocalData newer;
    // The same weapons in the CW list: 150 / 25 = 6 shots, so 5 intervals, which is 0.500 s at 600
    // RPM and 300 / 700 = 0.429 s at 700.
    older.CW_Weapons = before;
    newer.CW_Weapons = after;
    const ContentDiff cw = ContentDiff::Compute(older, newer, "CW");
    ASSERT_EQ(cw.changed.size(), 1u);
    ASSERT_FALSE(cw.changed[0].ttk.empty());
    EXPECT_EQ(cw.changed[0].ttk[0].text,
              "Chest TTK at 0 m (150 health) 0.500 to 0.429 s  -0.071"); // 6 shots
}

// Both sets are built by functions, as a case may need an old set that is no mere variant of the
// new one. The lines and the heading are read only when a changed weapon is expected.
struct BadCase {
    const char* name;
    std::function<LocalData()> older;
    std::function<LocalData()> newer;
    std::size_t added;
    std::size_t removed;
    std::size_t changed;
    // Lines of the first changed weapon that must be there.
    std::vector<std::string> lines;
    std::string heading;
};

TEST(ContentDiff, BadInput) {
    const std::vector<BadCase> cases = {
        {"sets of different shapes: the game's list only in the new set",
         [] {
             LocalData data;
             // This weapon is in the CW list while the comparison asks for MW. The old MW list is
             // thus empty: both new weapons count as added and nothing as removed.
             data.CW_Weapons = {rifle()};
             return data;
         },
         [] {
             return set("2", {rifle(), rifle("B", "Bee")});
         },
         2,
         0,
         0,
         {},
         {}},
        {"a number that does not read in the new set",
         [] { return set("1", {rifle()}); },
         [] {
             std::vector<Weapon> w = {rifle()};
             // Text that is no number gives a line quoting both values instead of a difference.
             // Without a fire rate no kill time can be worked out, so the TTK goes from 0.300 s to
             // none.
             w[0].RPM = "fast";
             // The one change that can be judged; it alone makes the verdict better.
             w[0].Mag = "32";
             w[0].DamageStats[1].DamageChest = "n/a";
             return set("2", w);
         },
         0,
         0,
         1,
         {"Mag Size 30 to 32  +2", "Fire Rate \"600\" to \"fast\": the new value is no number",
          "20m+: Chest damage \"20\" to \"n/a\": the new value is no number",
          "Chest TTK at 0 m (100 health) 0.300 s to none"},
         "Rifle (Assault Rifle): better"},
        {"a name with rich-text tags stays as written",
         [] { return set("1", {rifle("R", "<b>Bold</b> <color=#FF0000>Red")}); },
         [] {
             // The same name on both sides, so only the magazine differs and the heading must
             // carry the markup characters unchanged.
             std::vector<Weapon> w = {rifle("R", "<b>Bold</b> <color=#FF0000>Red")};
             w[0].Mag = "31";
             return set("2", w);
         },
         0,
         0,
         1,
         {"Mag Size 30 to 31  +1"},
         "<b>Bold</b> <color=#FF0000>Red (Assault Rifle): better"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ContentDiff diff = ContentDiff::Compute(c.older(), c.newer(), "MW");
        EXPECT_EQ(diff.added.size(), c.added);
        EXPECT_EQ(diff.removed.size(), c.removed);
        ASSERT_EQ(diff.changed.size(), c.changed);
        if (c.changed == 0) {
            continue;
        }
        const std::vector<std::string> lines = diff.changed[0].Lines();
        // Searches for the listed lines only: further lines may be present, and their order is not
        // checked here.
        for (const std::string& line : c.lines) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        }
        EXPECT_EQ(ContentDiff::Heading(diff.changed[0]), c.heading);
    }
}

TEST(ContentDiff, FiveThousandChangedWeaponsInTheirOrder) {
    std::vector<Weapon> before;
    for (int i = 0; i < 5000; ++i) {
        before.push_back(rifle("W" + std::to_string(i), "Weapon " + std::to_string(i)));
    }
    std::vector<Weapon> after = before;
    // The new list in the other order: matching goes by tag, not by place.
    std::reverse(after.begin(), after.end());
    for (Weapon& w : after) {
        w.Mag = "31";
    }
    const ContentDiff diff = ContentDiff::Compute(set("1", before), set("2", after), "MW");
    ASSERT_EQ(diff.changed.size(), 5000u);
    // The result follows the order of the new list, which starts with the last weapon made;
    // following the old list would put Weapon 0 first.
    EXPECT_EQ(diff.changed.front().name, "Weapon 4999");
    EXPECT_EQ(diff.changed.back().name, "Weapon 0");
    EXPECT_TRUE(diff.added.empty());
    EXPECT_TRUE(diff.removed.empty());
}

TEST(ContentDiff, TextForm) {
    std::vector<Weapon> before = {rifle(), rifle("OLD", "Old")};
    std::vector<Weapon> after = {rifle(), rifle("NEW", "New")};
    after[0].Mag = "31";
    const ContentDiff diff = ContentDiff::Compute(set("1", before), set("2", after), "MW");
    // Changed weapons come first with their lines indented, then the added and the removed ones,
    // with an empty line between the parts.
    const std::vector<std::string> expected = {
        "Rifle (Assault Rifle): better",
        "  Mag Size 30 to 31  +1",
        "",
        "Added:",
        "  New (Assault Rifle)",
        "",
        "Removed:",
        "  Old (Assault Rifle)",
    };
    EXPECT_EQ(diff.TextLines(), expected);
    // The same set on both sides: a single sentence stands in for the parts, and it names version
    // 1 twice.
    const ContentDiff none = ContentDiff::Compute(set("1", before), set("1", before), "MW");
    EXPECT_EQ(none.TextLines(), std::vector<std::string>{"No weapon of MW changed from 1 to 1."});
}

} // namespace
} // namespace zorvik::test
