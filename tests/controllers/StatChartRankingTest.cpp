#include "screens/charts/StatChartRanking.h"

#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using test::band;

Weapon weapon(std::string name, std::string stat, std::string value,
              std::vector<DamageStat> profiles = {}) {
    Weapon w;
    w.WeaponTag = name;
    w.WeaponName = name;
    w.WeaponClass = "Assault Rifle";
    w.RPM = "600";
    w.VelocityMPS = "500";
    *Weapon::fieldTable().text(w, stat) = value;
    w.DamageStats = std::move(profiles);
    return w;
}

std::vector<LoadedWeapon> load(const std::vector<Weapon>& weapons) {
    StatContext context;
    context.currentHealth = 100;
    std::vector<LoadedWeapon> loaded;
    for (const Weapon& w : weapons) {
        LoadedWeapon lw(w, std::make_shared<Loadout>());
        EXPECT_TRUE(lw.GetCalculatedDamageStats(context).ok());
        loaded.push_back(std::move(lw));
    }
    return loaded;
}

std::vector<std::string> names(const std::vector<RankedWeapon>& ranked) {
    std::vector<std::string> out;
    for (const RankedWeapon& r : ranked) {
        out.push_back(r.weapon->weapon->WeaponName.str());
    }
    return out;
}

TEST(StatChartRanking, NonDamageRankingIsStableInBothDirections) {
    struct Case {
        const char* stat;
        std::vector<const char*> values; // of weapons A, B, C, D
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // "GOOD": higher first; A and C tie and keep content order.
        {"RPM", {"600", "700", "600", "500"}, {"B", "A", "C", "D"}},
        // "BAD": lower first; A and C tie and keep content order.
        {"ADSSpeed", {"0.2", "0.3", "0.2", "0.1"}, {"D", "A", "C", "B"}},
        // Everything equal: content order in both directions.
        {"Mag", {"30", "30", "30", "30"}, {"A", "B", "C", "D"}},
        {"ReloadSpeed", {"2", "2", "2", "2"}, {"A", "B", "C", "D"}},
        // Not a number reads as 0.
        {"Mag", {"x", "30", "", "31"}, {"D", "B", "A", "C"}},
    };
    for (const Case& c : cases) {
        std::vector<Weapon> weapons;
        const char* weaponNames[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            weapons.push_back(weapon(weaponNames[i], c.stat, c.values[i]));
        }
        std::vector<LoadedWeapon> loaded = load(weapons);
        EXPECT_EQ(names(StatChartRanking::SortByStat(loaded, c.stat)), c.expected) << c.stat;
    }
}

TEST(StatChartRanking, DamageRankingKeepsOnlyWeaponsWithABandAtTheRange) {
    // Chest damage per weapon at 0-30 m; B has a second band 30-50 m, C ends at 20 m.
    std::vector<Weapon> weapons = {
        weapon("A", "RPM", "600", {band("0", "30", "25")}),
        weapon("B", "RPM", "600", {band("0", "30", "34"), band("30", "50", "20")}),
        weapon("C", "RPM", "600", {band("0", "20", "50")}),
        weapon("D", "RPM", "600", {band("0", "30", "25")}),
    };
    std::vector<LoadedWeapon> loaded = load(weapons);
    struct Case {
        const char* stat;
        float range;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Damage is "GOOD": largest first; A and D tie and keep content order.
        {"Damage", 10.0f, {"C", "B", "A", "D"}},
        // Exactly at C's maximum: C stays in.
        {"Damage", 20.0f, {"C", "B", "A", "D"}},
        // Beyond C's band: C is left out, not put last. At B's shared boundary its first band
        // answers.
        {"Damage", 30.0f, {"B", "A", "D"}},
        {"Damage", 40.0f, {"B"}},
        {"Damage", 60.0f, {}},
        // Bullets to kill is "BAD": fewest first (100 health: C 2, B 3, A and D 4).
        {"BTK", 10.0f, {"C", "B", "A", "D"}},
        {"TTK", 25.0f, {"B", "A", "D"}},
    };
    for (const Case& c : cases) {
        StatChartSettings settings{c.stat, "CHEST", c.range};
        EXPECT_EQ(names(StatChartRanking::SortByStatAndBodyOption(loaded, settings)), c.expected)
            << c.stat << " at " << c.range;
    }
}

TEST(StatChartRanking, ChartRowsCarryTheScreenTexts) {
    std::vector<Weapon> weapons = {
        weapon("A", "RPM", "650", {band("0", "30", "25")}),
        weapon("B", "RPM", "700", {band("0", "30", "34")}),
        weapon("C", "RPM", "600", {band("0", "30", "50")}),
    };
    weapons[0].VelocityMPS = ""; // no muzzle velocity: left out of a velocity chart
    std::vector<LoadedWeapon> loaded = load(weapons);

    StatChartTable rpm = StatChartRanking::BuildChart(loaded, {"RPM", "", 25.0f}, "MW");
    ASSERT_TRUE(rpm.title.has_value());
    EXPECT_EQ(*rpm.title, "Fire Rate");
    ASSERT_EQ(rpm.rows.size(), 3u);
    EXPECT_EQ(rpm.rows[0].number, "1");
    EXPECT_EQ(rpm.rows[0].weapon, "B");
    EXPECT_EQ(rpm.rows[0].value, "700 RPM");
    EXPECT_EQ(rpm.rows[2].weapon, "C");

    StatChartTable velocity =
        StatChartRanking::BuildChart(loaded, {"VelocityTTK", "H_C_AVG", 10.0f}, "MW");
    ASSERT_TRUE(velocity.title.has_value());
    EXPECT_EQ(*velocity.title, "Velocity TTK\nH&C AVG");
    ASSERT_EQ(velocity.rows.size(), 2u);
    EXPECT_EQ(velocity.rows[0].number, "1");
    EXPECT_EQ(velocity.rows[1].number, "2");
    EXPECT_EQ(velocity.rows[0].weapon, "C");
    EXPECT_EQ(velocity.rows[1].weapon, "B");

    // A stat the game does not show lists nothing and leaves the title alone.
    StatChartTable hidden =
        StatChartRanking::BuildChart(loaded, {"MeleeAttackSpeed", "", 25}, "MW");
    EXPECT_FALSE(hidden.title.has_value());
    EXPECT_TRUE(hidden.rows.empty());
    // "Range" is no chart.
    EXPECT_TRUE(StatChartRanking::BuildChart(loaded, {"Range", "HEAD", 25}, "MW").rows.empty());
}

} // namespace
} // namespace zorvik
