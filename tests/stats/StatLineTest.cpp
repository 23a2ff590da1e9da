/*
 * Checks the texts of a stat line and the formatting helpers beneath it. Tables of cases give a
 * weapon's base value and some attachments, then compare the label, the value with its unit, and
 * the coloured change. Damage and Range have their own test because they show a percentage and no
 * value. The number format is shared state, so the test that swaps it also puts the default back.
 */
#include "stats/StatLine.h"
#include "stats/NumberFormat.h"
#include "stats/ZVUIHelper.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using test::attachment;

// The value is the base times the factor and the change is the difference, each rounded on its
// own: 512.25 x 1.1 = 563.475 reads 563.5, while the change of 51.225 reads +51.2.
TEST(StatLineTest, ValueChangeSignAndColour) {
    Weapon w = test::weapon("600");
    w.ADSSpeed = "0.240";
    w.Mag = "30";
    w.TriggerDelay = "x";
    w.VelocityMPS = "512.25";
    const std::vector<Attachment> scopeAndStock{attachment("ADSSpeed", "1.1", "Scope"),
                                                attachment("ADSSpeed", "1.05", "Stock")};
    struct Case {
        const char* stat;
        std::vector<Attachment> attachments;
        const char* game;
        const char* label;
        const char* value;
        const char* change;
    };
    // The scope and stock pair multiplies 0.240 by 1.205 in MW, but by the plain sum 1.15 in CW. A
    // lone underbarrel or stock counts in full: 0.240 x 1.2 = 0.288 and 0.240 x 0.9 = 0.216.
    const Case cases[] = {
        // Weighted ADS time: 0.1 x 1.5 + 0.05 x 1.1 = 0.205; a longer ADS time is bad.
        {"ADSSpeed", scopeAndStock, "MW", "ADS Time", "0.289 sec", "<color=#FE6043>+0.049"},
        {"ADSSpeed", scopeAndStock, "CW", "ADS Time", "0.276 sec", "<color=#FE6043>+0.036"},
        {"ADSSpeed",
         {attachment("ADSSpeed", "1.2", "Underbarrel")},
         "MW",
         "ADS Time",
         "0.288 sec",
         "<color=#FE6043>+0.048"},
        {"ADSSpeed",
         {attachment("ADSSpeed", "0.9", "Stock")},
         "WZ",
         "ADS Time",
         "0.216 sec",
         "<color=#117722>-0.024"},
        {"RPM", {attachment("RPM", "0.9")}, "MW", "Fire Rate", "540 RPM", "<color=#FE6043>-60"},
        {"RPM", {attachment("RPM", "1.05")}, "MW", "Fire Rate", "630 RPM", "<color=#117722>+30"},
        // The percentage rounds to 0.00: no change text.
        {"RPM", {attachment("RPM", "1.00001")}, "MW", "Fire Rate", "600.006 RPM", ""},
        {"RPM", {}, "MW", "Fire Rate", "600 RPM", ""},
        // The space before an empty unit stays.
        {"Mag", {attachment("Mag", "1.5")}, "MW", "Mag Size", "45 ", "<color=#117722>+15"},
        // A base that is no number reads 0; the change still carries its colour.
        {"TriggerDelay",
         {attachment("TriggerDelay", "1.2")},
         "MW",
         "Trigger Delay",
         "0.000 sec",
         "<color=#FE6043>0.000"},
        {"VelocityMPS",
         {attachment("VelocityMPS", "1.1")},
         "MW",
         "Muzzle Velocity",
         "563.5 m/sec",
         "<color=#117722>+51.2"},
        // No weapon field and no label in the game: the line still builds, from 0.
        {"WiderPelletSpread", {}, "CW", "Wider Pellet Spread", "0.000 ", ""},
        {"WiderPelletSpread", {}, "MW", "", "0.000 ", ""},
    };
    for (const Case& c : cases) {
        StatLineTexts line = StatLine::Initialize(w, c.stat, c.attachments, c.game);
        EXPECT_EQ(line.statNameText, c.label) << c.stat << " " << c.game;
        EXPECT_EQ(line.statValue, c.value) << c.stat << " " << c.game;
        EXPECT_EQ(line.statChange, c.change) << c.stat << " " << c.game << " " << c.value;
    }
}

// The change is the factor less one, as a percentage: 0.8 gives -20%. A factor of 1.00004 is
// 0.004%, which rounds away to no text, and a factor that is no number leaves the change empty
// too. A loss is coloured #FF6633 here, not the #FE6043 of the other stat lines.
TEST(StatLineTest, DamageLinesShowOnlyThePercentage) {
    Weapon w = test::weapon("600");
    struct Case {
        const char* stat;
        std::vector<Attachment> attachments;
        const char* change;
    };
    const Case cases[] = {
        {"Damage", {attachment("Damage", "1.1")}, "<color=#117722>+10%"},
        {"Range", {attachment("Range", "0.8")}, "<color=#FF6633>-20%"},
        {"Range",
         {attachment("Range", "1.125"), attachment("Range", "1.0")},
         "<color=#117722>+12.5%"},
        {"Damage", {attachment("Damage", "1.00004")}, ""},
        {"Damage", {attachment("Damage", "x")}, ""},
        {"Range", {}, ""},
    };
    for (const Case& c : cases) {
        StatLineTexts line = StatLine::Initialize(w, c.stat, c.attachments, "MW");
        EXPECT_EQ(line.statNameText, c.stat);
        EXPECT_EQ(line.statValue, "");
        EXPECT_EQ(line.statChange, c.change) << c.stat;
    }
}

TEST(StatLineTest, DecimalCommaFormat) {
    NumberFormat::SetCurrent(NumberFormat{",", "-"});
    Weapon w = test::weapon("600");
    w.ADSSpeed = "0.240";
    StatLineTexts line = StatLine::Initialize(
        w, "ADSSpeed", std::vector<Attachment>{attachment("ADSSpeed", "1.1", "Scope")}, "MW");
    StatLineTexts range = StatLine::Initialize(
        w, "Range", std::vector<Attachment>{attachment("Range", "1.125")}, "MW");
    // Put back before the checks: the texts are finished strings by now, and a format left in
    // place would put commas into the output of later tests.
    NumberFormat::SetCurrent(NumberFormat{});
    EXPECT_EQ(line.statValue, "0,264 sec");
    EXPECT_EQ(line.statChange, "<color=#FE6043>+0,024");
    EXPECT_EQ(range.statChange, "<color=#117722>+12,5%");
}

// The label is empty for three different reasons here: the stat is not shown in that game, the
// game is unknown, or the stat is unknown.
TEST(ZVUIHelperTest, LabelsAndSignedColouredChanges) {
    EXPECT_EQ(ZVUIHelper::GetStatLabel("VehicleDamage", "MW"), "");
    EXPECT_EQ(ZVUIHelper::GetStatLabel("VehicleDamage", "WZ"), "Vehicle Damage");
    EXPECT_EQ(ZVUIHelper::GetStatLabel("RPM", "XX"), "");
    EXPECT_EQ(ZVUIHelper::GetStatLabel("NoSuchStat", "MW"), "");
    struct Case {
        const char* stat;
        float value;
        const char* expected;
    };
    // The colour says whether the change helps, not which way it goes: less ADS time is good, less
    // fire rate is bad. The sign comes from the unrounded number, so 0.4 reads +0, while an exact
    // 0 has neither sign nor colour.
    const Case cases[] = {
        {"ADSSpeed", -0.02f, "<color=#117722>-0.020"},
        {"ADSSpeed", 0.02f, "<color=#FE6043>+0.020"},
        {"ADSSpeed", 0.0f, "0.000"},
        {"RPM", 30.0f, "<color=#117722>+30"},
        {"RPM", -2.5f, "<color=#FE6043>-2.5"},
        {"Mag", 0.4f, "<color=#117722>+0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZVUIHelper::FormatStatWithSignAndColor(c.stat, c.value), c.expected)
            << c.stat << " " << c.value;
    }
    EXPECT_EQ(ZVUIHelper::FormatFloatWithSign("{0}", 0.0f), "0");
    // 1.25 is exact in binary, so this is a true half; it rounds away from zero on both sides.
    EXPECT_EQ(ZVUIHelper::FormatFloatWithSign("{0:0.0}", 1.25f), "+1.3");
    EXPECT_EQ(ZVUIHelper::FormatFloatWithSign("{0:0.0}", -1.25f), "-1.3");
}

} // namespace
} // namespace zorvik
