/*
 * Turns damage profiles into the texts of a stat card: column headers with the range, and cells
 * for damage, shots, time and damage per second. Each query takes a profile and a StatContext that
 * supplies the weapon, loadout, health and options, and returns either a text or an error. Without
 * a context argument the queries ask the installed application context, which the last test
 * replaces for a limited scope. Cell texts also depend on a shared number format, so a test that
 * changes it must put it back.
 */
#include "stats/DamageQueries.h"
#include "stats/LoadedWeapon.h"
#include "stats/NumberFormat.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>

namespace zorvik {
namespace {

using test::attachment;
using test::loadout;
using test::profile;
using test::weapon;

// The context keeps only a pointer to the weapon, so the weapon must outlive it; do not pass a
// temporary. Health is set to 100 because the expected shot counts are worked out for it.
StatContext cardContext(const Weapon& w, std::shared_ptr<const Loadout> l = nullptr) {
    StatContext context;
    context.currentWeapon = &w;
    context.currentLoadout = std::move(l);
    context.currentHealth = 100;
    return context;
}

// A lower bound of 0 is written without its unit. A band ending at 1000 is open and shown with a
// plus sign, judged before the range factor is applied: 1000 x 0.8 = 800 still reads 32m+, while
// 1200 x 0.8 is written out as 960m.
TEST(DamageQueriesTest, RangeHeadersWithAndWithoutARangeAttachment) {
    Weapon w = weapon("600", {profile("0", "20", "40"), profile("20", "40", "30"),
                              profile("40", "1000", "20"), profile("12.5", "25", "20"),
                              profile("0", "1200", "20")});
    struct Case {
        const char* factor;
        const char* expected[5];
    };
    // Bounds keep at most one decimal and drop a zero one: 12.5 x 1.1 = 13.75 shows as 13.8, and
    // 12.5 x 0.8 as 10.
    const Case cases[] = {
        {"1",
         {"<size=80%>0-20m", "<size=80%>20m-40m", "<size=80%>40m+", "<size=80%>12.5m-25m",
          "<size=80%>0-1200m"}},
        {"1.1",
         {"<size=80%>0-22m", "<size=80%>22m-44m", "<size=80%>44m+", "<size=80%>13.8m-27.5m",
          "<size=80%>0-1320m"}},
        {"0.8",
         {"<size=80%>0-16m", "<size=80%>16m-32m", "<size=80%>32m+", "<size=80%>10m-20m",
          "<size=80%>0-960m"}},
    };
    for (const Case& c : cases) {
        StatContext context = cardContext(w, loadout({attachment("Range", c.factor)}));
        for (size_t i = 0; i < 5; ++i) {
            zv::Result<std::string> text = DamageQueries::GetRangeText(w.DamageStats[i], context);
            ASSERT_TRUE(text.ok()) << text.error();
            EXPECT_EQ(text.value(), c.expected[i]) << "factor " << c.factor << " band " << i;
        }
    }
    // The shown bound is rounded to one decimal in double precision, halves to even.
    Weapon odd = weapon("600", {profile("0.25", "0.35", "1")});
    zv::Result<std::string> text =
        DamageQueries::GetRangeText(odd.DamageStats[0], cardContext(odd));
    // 0.25 is an exact tie and goes to the even 0.2; 0.35 is stored slightly below its decimal
    // value and so falls to 0.3.
    EXPECT_EQ(text.value(), "<size=80%>0.2m-0.3m");
}

TEST(DamageQueriesTest, CellTextsUseTheCardSettings) {
    Weapon w = weapon("600", {profile("0", "1000", "33.5", "28", "25", "20")});
    w.ADSSpeed = "0.05";
    StatContext context = cardContext(w);
    const DamageStat& band = w.DamageStats[0];
    struct Case {
        const char* quantity;
        const char* bodyOption;
        const char* expected;
    };
    // Damage averages show one decimal, 30.75 as 30.8, and times show three. The chest and stomach
    // rate is (308 + 275) / 2 = 291.5, cut to 291. An unknown body option shows 0, but an unknown
    // quantity gives an empty text without an error.
    const Case cases[] = {
        {"DAMAGE", "HEAD", "34"},  {"DAMAGE", "H_C_AVG", "30.8"}, {"DAMAGE", "LIMBS", "20"},
        {"STK", "HEAD", "3"},      {"STK", "FULL_AVG", "4"},      {"TTK", "HEAD", "0.200"},
        {"TTK", "LIMBS", "0.400"}, {"DPS", "HEAD", "363"},        {"DPS", "C_S_AVG", "291"},
        {"DAMAGE", "NECK", "0"},   {"OTHER", "HEAD", ""},
    };
    for (const Case& c : cases) {
        zv::Result<std::string> text =
            DamageQueries::GetCellText(band, c.quantity, c.bodyOption, context);
        ASSERT_TRUE(text.ok()) << text.error();
        EXPECT_EQ(text.value(), c.expected) << c.quantity << " " << c.bodyOption;
    }
    // Changing the context is enough to change the next text: 250 / 33.5 needs 8 shots, 7 x 0.1 s
    // plus 0.05 s of aiming is 0.750, and 33.5 x 11 = 368.5 is cut to 368.
    context.currentHealth = 250;
    context.ttkOption = "ADS_SPEED";
    context.dpsOption = "ALT";
    EXPECT_EQ(DamageQueries::GetSTKFormatted(band, "HEAD", context).value(), "8");
    EXPECT_EQ(DamageQueries::GetTTKFormatted(band, "HEAD", context).value(), "0.750");
    EXPECT_EQ(DamageQueries::GetDPSFormatted(band, "HEAD", context).value(), "368");
    NumberFormat::SetCurrent(NumberFormat{",", "-"});
    EXPECT_EQ(DamageQueries::GetTTKFormatted(band, "HEAD", context).value(), "0,750");
    EXPECT_EQ(DamageQueries::GetDamageFormatted(band, "H_C_AVG", context).value(), "30,8");
    // The format is shared state; without this reset later tests would read decimal commas.
    NumberFormat::SetCurrent(NumberFormat{});
}

// The whole profile is read before any text is made, so a bad MaxRange also fails the damage
// query. The second profile has a letter O in place of a zero, and the error quotes the field with
// its text.
TEST(DamageQueriesTest, UnreadableProfilesAndNoOpenWeaponAreReported) {
    Weapon w = weapon("600", {profile("0", "ten", "40"), profile("0", "10", "4O")});
    StatContext context = cardContext(w);
    EXPECT_FALSE(DamageQueries::GetRangeText(w.DamageStats[0], context).ok());
    EXPECT_FALSE(DamageQueries::GetDamageFormatted(w.DamageStats[0], "HEAD", context).ok());
    zv::Result<std::string> bad =
        DamageQueries::GetCellText(w.DamageStats[1], "TTK", "HEAD", context);
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("DamageHead \"4O\""), std::string::npos) << bad.error();
    EXPECT_FALSE(DamageQueries::GetDPS(w.DamageStats[1], "HEAD", StatContext{}).ok());
}

// Columns keeps the profile order and returns pointers into the weapon, so they hold only while
// its DamageStats stay unchanged.
TEST(DamageQueriesTest, ColumnsAreTheProfilesOfTheMode) {
    Weapon w =
        weapon("600", {profile("0", "20", "40", "0", "0", "0", "MP"),
                       profile("0", "20", "40", "0", "0", "0", "WZ"), profile("20", "1000", "30")});
    EXPECT_EQ(DamageQueries::Columns(w, "MP").size(), 2u);
    EXPECT_EQ(DamageQueries::Columns(w, "MP")[1], &w.DamageStats[2]);
    EXPECT_EQ(DamageQueries::Columns(w, "").size(), 3u);
    EXPECT_EQ(DamageQueries::Columns(w, "ZOMBIES").size(), 1u);
}

} // namespace
} // namespace zorvik

namespace zorvik {
namespace {

TEST(StatContextTest, OperationsWithoutAContextReadTheInstalledSource) {
    Weapon w = test::weapon("600", {test::profile("0", "20", "40", "0", "0", "0", "MP"),
                                    test::profile("0", "20", "50", "0", "0", "0", "WZ")});
    StatContext installed;
    installed.codGame = "MW";
    installed.gameModeCode = "WZ";
    installed.currentHealth = 100;
    installed.currentWeapon = &w;
    installed.currentLoadout = test::loadout({test::attachment("Damage", "1.2")});
    int reads = 0;
    test::FunctionContext app;
    app.stats = [&] {
        ++reads;
        return installed;
    };
    // Held in an optional so that the installation can be ended in the middle of the test. It is
    // declared after app and installed, and therefore is destroyed before them.
    std::optional<AppContext::Installation> installation(std::in_place, app);
    LoadedWeapon loaded(w, nullptr);
    ASSERT_TRUE(loaded.GetCalculatedDamageStats().ok());
    ASSERT_EQ(loaded.calculatedDamageStats.size(), 1u);
    // The mode WZ picks the second profile. The loadout given at construction is null, so the
    // installed 1.2 factor is not applied and the damage is 50, not 60.
    EXPECT_FLOAT_EQ(loaded.calculatedDamageStats[0].Damage(BodyPart::Head), 50.0f);
    EXPECT_EQ(loaded.calculatedDamageStats[0].currentHealth, 100);
    // The stat card's evaluation takes the card's loadout: 40 x 1.2 = 48, 3 shots for 100.
    CalculatedDamageStat card(w, w.DamageStats[0]);
    EXPECT_FLOAT_EQ(card.Damage(BodyPart::Head), 48.0f);
    EXPECT_EQ(card.currentHealth, 250) << "constructed objects keep the initial settings";
    EXPECT_EQ(DamageQueries::GetSTKFormatted(w.DamageStats[0], "HEAD").value(), "3");
    EXPECT_FLOAT_EQ(DamageQueries::GetMultiplierValue("Damage", 10.0f), 12.0f);
    // Four operations above ran without a context, and each has to ask the source at least once.
    EXPECT_GE(reads, 4);
    installation.reset();
    // With nothing installed the current context has no weapon, and the queries report an error
    // instead of using old settings.
    EXPECT_EQ(StatContext::Current().currentWeapon, nullptr);
    EXPECT_FALSE(DamageQueries::GetDamage(w.DamageStats[0], "HEAD").ok());
}

} // namespace
} // namespace zorvik
