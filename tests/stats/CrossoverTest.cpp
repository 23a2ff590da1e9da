// Who kills fastest at each range: hand-computed cases over small weapons (health 100, chest
// hits), and the text of one interval.

#include "stats/Crossover.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

using test::attachment;
using test::band;
using test::loadout;
using test::weapon;

// One shot every 0.1 s at 600 RPM: 50 damage kills in 2 shots (0.1 s), 34 in 3 (0.2 s), 25 in
// 4 (0.3 s), 20 in 5 (0.4 s).
struct Pick {
    Weapon record;
    // Null stands for a weapon without attachments.
    std::shared_ptr<const Loadout> attachments;
};

// Loads the picks in their order, so the weapon index of an interval is also the index into the
// picks.
std::vector<CrossoverInterval> crossover(std::vector<Pick>& picks) {
    StatContext context;
    context.currentHealth = 100;
    std::vector<LoadedWeapon> weapons;
    // Room for all picks up front, so the loaded weapons are not moved while the list grows.
    weapons.reserve(picks.size());
    for (Pick& pick : picks) {
        LoadedWeapon& loaded = weapons.emplace_back(pick.record, pick.attachments);
        // The damage stats are worked out at 100 health before Compute gets the weapons. EXPECT
        // rather than ASSERT, because a fatal check cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(loaded.GetCalculatedDamageStats(context).ok());
    }
    return Crossover::Compute(weapons, "CHEST");
}

// Seconds between two shots: 600 RPM is 10 shots a second, so 0.1 s.
float shot(float rpm) {
    return 1.0f / (rpm / 60.0f);
}

TEST(CrossoverTest, HandComputedIntervals) {
    const float t1 = shot(600);
    // Two intervals, the time of a 3-shot kill; t1 belongs to 2 shots and t3 to 4.
    const float t2 = t1 * 2;
    const float t3 = t1 * 3;
    struct Case {
        const char* what;
        std::vector<Pick> picks;
        std::vector<CrossoverInterval> expected;
    };
    // An expected interval reads from, to, index of the winner, its kill time, tie. In the first
    // case weapon 0 wins with 2 shots up to 20 m; beyond, its 25 damage needs 4 shots (0.3 s)
    // against 3 (0.2 s) for weapon 1. Bands may run to 1000 m, but the intervals end at 100 m.
    std::vector<Case> cases = {
        {"two weapons crossing inside the second one's band",
         {{weapon("600", {band("0", "20", "50"), band("20", "1000", "25")}), nullptr},
          {weapon("600", {band("0", "1000", "34")}), nullptr}},
         {{0, 20, 0, t1, false}, {20, 100, 1, t2, false}}},
        {"the crossing at a band boundary moved by a range attachment (x1.5: 20 m to 30 m)",
         {{weapon("600", {band("0", "20", "50"), band("20", "1000", "25")}),
           loadout({attachment("Range", "1.5")})},
          {weapon("600", {band("0", "1000", "34")}), nullptr}},
         {{0, 30, 0, t1, false}, {30, 100, 1, t2, false}}},
        {"a tie goes to the earlier weapon and is marked, until the tie ends",
         {{weapon("600", {band("0", "50", "34"), band("50", "1000", "20")}), nullptr},
          {weapon("600", {band("0", "1000", "34")}), nullptr}},
         {{0, 50, 0, t2, true}, {50, 100, 1, t2, false}}},
        {"a weapon that never wins; its band boundary at 30 m does not split the winner's "
         "interval",
         {{weapon("600", {band("0", "30", "25"), band("30", "1000", "20")}), nullptr},
          {weapon("600", {band("0", "1000", "50")}), nullptr},
          {weapon("600", {band("0", "1000", "34")}), nullptr}},
         {{0, 100, 1, t1, false}}},
        {"the winner's own step starts a new interval; a range no weapon reaches is left out",
         {{weapon("600", {band("0", "10", "50"), band("10", "40", "34")}), nullptr},
          {weapon("600", {band("0", "40", "25")}), nullptr}},
         {{0, 10, 0, t1, false}, {10, 40, 0, t2, false}}},
        {"a band with no damage to the chest does not win",
         {{weapon("600", {test::profile("0", "1000", "100", "0", "0", "0")}), nullptr},
          {weapon("600", {band("0", "1000", "25")}), nullptr}},
         {{0, 100, 1, t3, false}}},
    };
    // Ten weapons: the faster one reaches less far, so each wins the last 10 m of its reach.
    Case ten{"ten weapons", {}, {}};
    // Weapon i fires at 600 + 100 * i RPM and reaches 10 * (10 - i) m: weapon 0 has 600 RPM and
    // 100 m, weapon 9 has 1500 RPM and 10 m.
    for (int i = 0; i < 10; ++i) {
        const int rpm = 600 + 100 * i;
        ten.picks.push_back(
            {weapon(std::to_string(rpm), {band("0", std::to_string(10 * (10 - i)), "50")}),
             nullptr});
    }
    // Counts down because intervals are listed from near to far: weapon 9 wins 0 to 10 m, weapon 0
    // wins 90 to 100 m. All ten kill in 2 shots, so the time is one interval.
    for (int i = 9; i >= 0; --i) {
        const float from = static_cast<float>(10 * (9 - i));
        ten.expected.push_back({from, from + 10, static_cast<std::size_t>(i),
                                shot(static_cast<float>(600 + 100 * i)), false});
    }
    cases.push_back(ten);

    for (Case& c : cases) {
        const std::vector<CrossoverInterval> got = crossover(c.picks);
        // Stops on a different count, as the loop below indexes both lists together.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Float comparison with tolerance, since bounds and times may come from
            // multiplications such as 20 * 1.5.
            EXPECT_FLOAT_EQ(got[i].from, c.expected[i].from) << c.what << " #" << i;
            EXPECT_FLOAT_EQ(got[i].to, c.expected[i].to) << c.what << " #" << i;
            EXPECT_EQ(got[i].weapon, c.expected[i].weapon) << c.what << " #" << i;
            EXPECT_FLOAT_EQ(got[i].ttk, c.expected[i].ttk) << c.what << " #" << i;
            EXPECT_EQ(got[i].tie, c.expected[i].tie) << c.what << " #" << i;
        }
    }
}

TEST(CrossoverTest, OneLineAnInterval) {
    EXPECT_EQ(Crossover::Line({0, 18.5f, 0, 0.35f, false}, "Alpha Rifle"),
              "0\u201318.5 m: Alpha Rifle (0.350 s)");
    EXPECT_EQ(Crossover::Line({20.35f, 100, 1, 0.2f, true}, "Bravo"),
              "20.35\u2013100 m: Bravo (0.200 s) (tie)");
}

} // namespace
} // namespace zorvik
