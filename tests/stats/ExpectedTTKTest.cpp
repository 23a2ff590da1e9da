// Expected shots and time to kill for a share of hits on the head: the ends equal the body and
// head rows exactly, hand-computed shares for a two-band weapon and a burst weapon.

#include "stats/ExpectedTTK.h"
#include "stats/LoadedWeapon.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using test::burstProfile;
using test::profile;
using test::weapon;

// 600 RPM (0.1 s a shot), health 100. First band: head 50 (2 shots), chest 25 (4); second: head
// 40 (3), chest 20 (5).
Weapon twoBands() {
    Weapon w = weapon("600", {profile("0", "20", "50", "25", "20", "20"),
                              profile("20", "1000", "40", "20", "25", "20")});
    w.TriggerDelay = "0.05";
    return w;
}

std::vector<CalculatedDamageStat> bandsOf(const LoadedWeapon& loaded, const Weapon& w,
                                          std::string ttkOption = "") {
    std::vector<CalculatedDamageStat> bands;
    for (const DamageStat& d : w.DamageStats) {
        CalculatedDamageStat band(loaded, d);
        band.currentHealth = 100;
        band.ttkOption = ttkOption;
        bands.push_back(band);
    }
    return bands;
}

TEST(ExpectedTTKTest, NoHeadHitIsTheBodyRowAndOnlyHeadHitsTheHeadRowExactly) {
    Weapon plain = twoBands();
    Weapon burst = weapon("600", {burstProfile("50", "3", "0.5")});
    burst.DamageStats[0].DamageChest = "25";
    burst.DamageStats[0].DamageStomach = "21";
    for (const Weapon* w : {&plain, &burst}) {
        LoadedWeapon loaded(*w, nullptr);
        for (std::string option : {"", "TRIGGER_DELAY"}) {
            for (const CalculatedDamageStat& band : bandsOf(loaded, *w, option)) {
                for (const char* body : {"CHEST", "STOMACH", "C_S_AVG"}) {
                    const ExpectedKill none = ExpectedTTK::Of(band, 0.0, body);
                    EXPECT_EQ(none.ttk, band.GetTTK(body)) << body << " " << option;
                    const ExpectedKill all = ExpectedTTK::Of(band, 1.0, body);
                    EXPECT_EQ(all.ttk, band.GetTTK("HEAD")) << body << " " << option;
                    EXPECT_EQ(all.shots, band.GetSTK("HEAD")) << body;
                }
                EXPECT_EQ(ExpectedTTK::Of(band, 0.0, "CHEST").shots, band.GetSTK("CHEST"));
            }
        }
    }
}

TEST(ExpectedTTKTest, HandComputedSharesOfTwoBandsAndABurst) {
    Weapon w = twoBands();
    LoadedWeapon loaded(w, nullptr);
    const std::vector<CalculatedDamageStat> bands = bandsOf(loaded, w);
    struct Case {
        std::size_t band;
        double share;
        double shots;
        double ttk;
    };
    // First band, 50 %: 2 shots with chance 1/4 (HH), 3 with 5/8, 4 with 1/8 (HBBB-like runs).
    // Second band, 50 %: 3 shots 1/2, 4 shots 7/16, 5 shots 1/16.
    const Case cases[] = {
        {0, 0.5, 2.875, 0.25 * 0.1 + 0.625 * 0.2 + 0.125 * 0.3},
        {0, 0.25, 3.359375, 0.0625 * 0.1 + 0.515625 * 0.2 + 0.421875 * 0.3},
        {1, 0.5, 3.5625, 0.5 * 0.2 + 0.4375 * 0.3 + 0.0625 * 0.4},
        {1, 0.25, 4.16015625, 0.15625 * 0.2 + 0.52734375 * 0.3 + 0.31640625 * 0.4},
    };
    for (const Case& c : cases) {
        const ExpectedKill kill = ExpectedTTK::Of(bands[c.band], c.share, "CHEST");
        EXPECT_NEAR(kill.shots, c.shots, 1e-5) << "band " << c.band << " share " << c.share;
        EXPECT_NEAR(kill.ttk, c.ttk, 1e-6) << "band " << c.band << " share " << c.share;
    }
    // Not a blend of the head and chest times: (0.1 + 0.3) / 2 would be 0.2.
    EXPECT_GT(ExpectedTTK::Of(bands[0], 0.5, "CHEST").ttk, 0.15f);

    // A burst of 3 every 0.5 s: 2 shots take 0.1 s, 3 take 0.2 s, 4 take 0.5 s (a second burst).
    Weapon b = weapon("600", {burstProfile("50", "3", "0.5")});
    b.DamageStats[0].DamageChest = "25";
    LoadedWeapon burst(b, nullptr);
    CalculatedDamageStat burstBand = bandsOf(burst, b)[0];
    const ExpectedKill kill = ExpectedTTK::Of(burstBand, 0.5, "CHEST");
    EXPECT_NEAR(kill.shots, 2.875, 1e-5);
    EXPECT_NEAR(kill.ttk, 0.25 * 0.1 + 0.625 * 0.2 + 0.125 * 0.5, 1e-6);

    // Bands that need thousands of shots: head and chest alike (0.05) take the same shots at
    // any share; different ones are the chest's and the head's values at 0 % and 100 % and
    // not computed between.
    Weapon tiny =
        weapon("600", {profile("0", "1000", "0.05", "0.05"), profile("0", "1000", "0.25", "0.05")});
    LoadedWeapon tinyLoaded(tiny, nullptr);
    const std::vector<CalculatedDamageStat> tinyBands = bandsOf(tinyLoaded, tiny);
    EXPECT_EQ(ExpectedTTK::Of(tinyBands[0], 0.5, "CHEST").ttk, tinyBands[0].GetTTK("CHEST"));
    EXPECT_EQ(ExpectedTTK::Of(tinyBands[1], 0.0, "CHEST").ttk, tinyBands[1].GetTTK("CHEST"));
    EXPECT_EQ(ExpectedTTK::Of(tinyBands[1], 1.0, "CHEST").ttk, tinyBands[1].GetTTK("HEAD"));
    EXPECT_EQ(ExpectedTTK::Of(tinyBands[1], 1.0, "CHEST").shots, tinyBands[1].GetSTK("HEAD"));
    EXPECT_NE(tinyBands[1].GetTTK("HEAD"), tinyBands[1].GetTTK("CHEST"));
    EXPECT_TRUE(std::isnan(ExpectedTTK::Of(tinyBands[1], 0.5, "CHEST").ttk));

    // An option the other hits cannot land on answers nothing.
    EXPECT_EQ(ExpectedTTK::Of(bands[0], 0.5, "H_C_AVG").ttk, 0.0f);
    EXPECT_EQ(ExpectedTTK::RowLabel(25), "EXPECTED (25% HEAD)");
}

} // namespace
} // namespace zorvik
