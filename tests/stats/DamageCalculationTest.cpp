/*
 * Checks the damage arithmetic behind the stat charts: attachment factors are summed into one
 * modifier, the modifier changes a weapon's values, and these feed damage, bullets to kill, time
 * to kill and damage per second. Many tests build a weapon from text fields and evaluate its first
 * profile through Evaluated, while the range and mode tests fill a LoadedWeapon with
 * GetCalculatedDamageStats and read the bands from it. Where a result is cut to a whole number,
 * the expected value depends on when the rounding happens. Further tests cover unreadable texts,
 * zero and huge numbers, and debug lines that depend on a shared logging switch.
 */
#include "stats/AttachmentModifier.h"
#include "stats/CalculatedDamageStat.h"
#include "stats/LoadedWeapon.h"
#include "tests/stats/StatFixtures.h"

#include "engine/platform/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using test::attachment;
using test::burstProfile;
using test::loadout;
using test::profile;
using test::weapon;

// One profile of a weapon evaluated with a loadout, as the stat charts and graphs build them.
struct Evaluated {
    // Evaluated owns its record, so a test can pass a temporary or change its own Weapon
    // afterwards without touching this one.
    Weapon w;
    LoadedWeapon loaded;
    explicit Evaluated(Weapon weaponRecord, std::shared_ptr<const Loadout> l = nullptr)
        : w(std::move(weaponRecord)) {
        // The parameter weaponRecord has been moved from by now, so loaded has to be built from
        // the member w.
        loaded = LoadedWeapon(w, std::move(l));
    }
    // Needs a weapon with at least one profile. Each call builds a new object, so a test that sets
    // currentHealth or an option keeps the result in a variable; a second call would start from
    // the initial settings again.
    CalculatedDamageStat first() const { return CalculatedDamageStat(loaded, w.DamageStats[0]); }
};

TEST(AttachmentModifierTest, FactorsAddUpAndUnreadableTextsAddNothing) {
    struct Case {
        std::vector<std::string> factors;
        float modifier;
    };
    const Case cases[] = {
        {{"1.1", "0.95"}, 0.05f},
        {{"1.25"}, 0.25f},
        {{"x"}, 0.0f},
        {{""}, 0.0f},
        {{"0"}, 0.0f},
        {{"-1"}, 0.0f},
        {{"1"}, 0.0f},
        {{"0.85"}, -0.15f},
        {{"1.1", "x", "1.2"}, 0.3f},
    };
    for (const Case& c : cases) {
        std::vector<Attachment> attachments;
        for (const std::string& f : c.factors) {
            attachments.push_back(attachment("Damage", f));
        }
        // The sums carry single-precision error, hence the tolerance instead of an exact
        // comparison.
        EXPECT_NEAR(AttachmentModifier::Sum(attachments, "Damage"), c.modifier, 1e-6)
            << c.factors.size() << " factors, first " << c.factors[0];
    }
    // Stat names that no attachment field has read as empty text.
    std::vector<Attachment> one{attachment("Damage", "1.5")};
    EXPECT_EQ(AttachmentModifier::Sum(one, "VelocityTTK"), 0.0f);
}

// For ADSSpeed in MW and WZ each distance from 1 is scaled by the attachment type before it is
// added; in CW the plain sum is used.
TEST(AttachmentModifierTest, AdsTimeIsWeightedByTypeOutsideCw) {
    std::vector<Attachment> scopeAndOther{attachment("ADSSpeed", "1.1", "Scope"),
                                          attachment("ADSSpeed", "1.05", "Stock")};
    std::vector<Attachment> underbarrel{attachment("ADSSpeed", "1.2", "Underbarrel")};
    std::vector<Attachment> twoUnderbarrels{attachment("ADSSpeed", "1.2", "Underbarrel"),
                                            attachment("ADSSpeed", "x", "Scope"),
                                            attachment("ADSSpeed", "1.1", "Underbarrel")};
    struct Case {
        const std::vector<Attachment>* attachments;
        const char* stat;
        const char* game;
        float modifier;
    };
    // Scope and stock give 0.1 x 1.5 + 0.05 x 1.1 = 0.205 in MW and 0.1 + 0.05 = 0.15 in CW. A
    // lone underbarrel keeps its plain 0.2, while the list with two of them gives 0.39, which is
    // 1.3 times their sum of 0.3. Asking the same attachments for RPM gives 0 because they carry
    // no such factor.
    const Case cases[] = {
        {&scopeAndOther, "ADSSpeed", "MW", 0.205f},  {&scopeAndOther, "ADSSpeed", "WZ", 0.205f},
        {&scopeAndOther, "ADSSpeed", "CW", 0.15f},   {&underbarrel, "ADSSpeed", "MW", 0.2f},
        {&twoUnderbarrels, "ADSSpeed", "MW", 0.39f}, {&scopeAndOther, "RPM", "MW", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AttachmentModifier::Weighted(*c.attachments, c.stat, c.game), c.modifier, 1e-6)
            << c.game << " " << c.stat << " " << c.modifier;
    }
}

TEST(AttachmentModifierTest, AdsWeightingWritesOneDebugLinePerCountedAttachment) {
    zv::test::LogCapture log;
    std::vector<Attachment> attachments{attachment("ADSSpeed", "1.1", "Scope"),
                                        attachment("ADSSpeed", "1.05", "Stock")};
    // This call has to come before the switch below, so that the same work is shown first without
    // and then with output.
    AttachmentModifier::Weighted(attachments, "ADSSpeed", "MW");
    EXPECT_TRUE(log.lines().empty()) << "debug lines are dropped while debug logging is off";
    zv::Log::setDebugEnabled(true);
    AttachmentModifier::Weighted(attachments, "ADSSpeed", "MW");
    const std::vector<std::string> lines = log.messages();
    // The checks below index the list, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Type: Scope single value: 1.1 value: 0.15 multiplier: 0.15");
    // The last number is the running total, 0.15 + 0.055 = 0.205. The odd 0.05499995 is
    // single-precision residue: 1.05 is stored slightly low, so the distance from 1 is about
    // 0.04999995 before it is scaled by 1.1.
    EXPECT_EQ(lines[1], "Type: Stock single value: 1.05 value: 0.05499995 multiplier: 0.205");
}

// Bullets to kill is health over damage, rounded up: 100 / 40 = 2.5 needs 3. With the 1.25 factor
// the damage is 50, and an exact division of 2 takes no extra bullet.
TEST(DamageCalculationTest, BulletsToKillAndDamageAttachment) {
    Evaluated plain(weapon("600", {profile("0", "1000", "40")}));
    EXPECT_EQ(plain.first().BTK(BodyPart::Head, 100), 3);
    Evaluated boosted(weapon("600", {profile("0", "1000", "40")}),
                      loadout({attachment("Damage", "1.25")}));
    EXPECT_FLOAT_EQ(boosted.first().Damage(BodyPart::Head), 50.0f);
    EXPECT_EQ(boosted.first().BTK(BodyPart::Head, 100), 2);
}

TEST(DamageCalculationTest, FireRateTimesAndDamagePerSecond) {
    struct Case {
        const char* rpm;
        const char* damage;
        int health;
        float singleShot;
        int shotsPerSecond;
        float ttk;
        int standardDps;
        int alternativeDps;
    };
    // The two formulas part when the damage or the rate has a fraction. The standard one cuts both
    // factors first, 33 x 11 = 363, and the alternative one cuts only the product, 33.5 x 11 =
    // 368.5 to 368.
    const Case cases[] = {
        // RPM 600: 0.1 s a shot, 11 shots a second; 3 shots to kill take 0.2 s.
        {"600", "40", 100, 0.1f, 11, 0.2f, 440, 440},
        {"600", "33.5", 100, 0.1f, 11, 0.2f, 363, 368},
        // RPM 750: 0.08 s a shot, 13 a second; 28 x 13 against truncate(28.5 x 13.5).
        {"750", "28.5", 100, 0.08f, 13, 0.24f, 364, 384},
    };
    for (const Case& c : cases) {
        Evaluated e(weapon(c.rpm, {profile("0", "1000", c.damage)}));
        CalculatedDamageStat d = e.first();
        EXPECT_FLOAT_EQ(d.SingleShot(), c.singleShot) << c.rpm;
        EXPECT_EQ(d.ShotsPerSecond(), c.shotsPerSecond) << c.rpm;
        EXPECT_FLOAT_EQ(d.TTK(BodyPart::Head, c.health), c.ttk) << c.rpm << " " << c.damage;
        EXPECT_EQ(d.DPS(BodyPart::Head), c.standardDps) << c.rpm << " " << c.damage;
        // Leaving out the option means the standard formula, so both calls must agree.
        EXPECT_EQ(d.DPS(BodyPart::Head, "STANDARD"), c.standardDps);
        EXPECT_EQ(d.DPS(BodyPart::Head, "ALTERNATIVE"), c.alternativeDps) << c.damage;
    }
}

// In a burst weapon the pause between bursts replaces the normal shot interval at every burst
// boundary, so time to kill depends on how the needed bullets split into bursts.
TEST(DamageCalculationTest, BurstProfiles) {
    // 3 bullets a burst, 0.5 s a burst cycle, 900 RPM (1/15 s a shot), 25 damage a bullet.
    Evaluated e(weapon("900", {burstProfile("25", "3", "0.5")}));
    CalculatedDamageStat d = e.first();
    ASSERT_TRUE(d.IsBurst());
    struct Case {
        int health;
        int shots;
        float ttk;
    };
    const float shot = 1.0f / (900.0f / 60.0f);
    // With 3 bullets a burst, the 4th bullet opens the second burst at exactly 0.5 s. Three
    // bullets stay within one burst and take two intervals of 1/15 s; six take one full cycle plus
    // two intervals; a single bullet takes no time.
    const Case cases[] = {
        {100, 4, 0.5f}, {75, 3, shot * 2.0f}, {150, 6, 0.5f + shot * 2.0f}, {25, 1, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(d.BTK(BodyPart::Head, c.health), c.shots);
        EXPECT_FLOAT_EQ(d.TTK(BodyPart::Head, c.health), c.ttk) << c.shots << " shots";
    }
    // 3 bullets x 25 damage x (floor(1 / 0.5) + 1) bursts.
    EXPECT_EQ(d.DPS(BodyPart::Head), 225);
    // The alternative formula has no burst case: truncate(25 x (1 / (1/15) + 1)), where the
    // single-precision 1 / (1/15) is just below 15.
    EXPECT_EQ(d.DPS(BodyPart::Head, "ALT"), 399);
}

// An option names one body part or the average of several. Every quantity is worked out per body
// part first and averaged afterwards; an unknown option such as NECK gives 0.
TEST(DamageCalculationTest, BodyOptionsAverageAndRound) {
    // Head 30 / chest 25 / stomach 25 / limbs 20 at 600 RPM, health 100.
    Evaluated e(weapon("600", {profile("0", "1000", "30", "25", "25", "20")}));
    CalculatedDamageStat d = e.first();
    // A new object starts with 250 health, so the expected shot counts need this line.
    d.currentHealth = 100;
    struct Case {
        const char* option;
        float damage;
        float stk;
        float ttk;
        float dps;
    };
    // BTK: head 4, chest 4, stomach 4, limbs 5. DPS: 330, 275, 275, 220.
    const Case cases[] = {
        {"HEAD", 30.0f, 4, 0.3f, 330},       {"LIMBS", 20.0f, 5, 0.4f, 220},
        {"H_C_AVG", 27.5f, 4, 0.3f, 302},    {"H_C_S_AVG", 80.0f / 3.0f, 4, 0.9f / 3.0f, 293},
        {"FULL_AVG", 25.0f, 4, 0.325f, 275}, {"C_S_AVG", 25.0f, 4, 0.3f, 275},
        {"NECK", 0.0f, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(d.GetDamage(c.option), c.damage) << c.option;
        EXPECT_FLOAT_EQ(d.GetSTK(c.option), c.stk) << c.option;
        EXPECT_FLOAT_EQ(d.GetTTK(c.option), c.ttk) << c.option;
        EXPECT_FLOAT_EQ(d.GetDPS(c.option), c.dps) << c.option;
    }
    // A single body part's damage rounds halves to the even neighbour; averages stay unrounded.
    for (auto [head, rounded] : {std::pair{"30.5", 30.0f},
                                 {"31.5", 32.0f},
                                 {"33.5", 34.0f},
                                 {"12.5", 12.0f},
                                 {"30.6", 31.0f}}) {
        Evaluated r(weapon("600", {profile("0", "1000", head, "28")}));
        EXPECT_FLOAT_EQ(r.first().GetDamage("HEAD"), rounded) << head;
    }
    Evaluated avg(weapon("600", {profile("0", "1000", "33.5", "28")}));
    // (33.5 + 28) / 2 = 30.75. Rounding the head to 34 before averaging would give 31.
    EXPECT_FLOAT_EQ(avg.first().GetDamage("H_C_AVG"), 30.75f);
    // Averages of bullets to kill drop the remainder: (3 + 4 + 4) / 3 = 3.
    Evaluated stk(weapon("600", {profile("0", "1000", "34", "25", "25")}));
    CalculatedDamageStat s = stk.first();
    s.currentHealth = 100;
    EXPECT_FLOAT_EQ(s.GetSTK("H_C_S_AVG"), 3.0f);
    // The option selects the damage-per-second formula of every body part.
    d.dpsOption = "ALT";
    EXPECT_FLOAT_EQ(d.GetDPS("HEAD"), 330.0f);
}

// The option adds one weapon time to the plain time to kill, which is 3 x 0.1 = 0.3 s here. An
// unreadable time or an unknown option adds nothing.
TEST(DamageCalculationTest, TimeToKillOptionsAddTheRawWeaponTimes) {
    Weapon w = weapon("600", {profile("0", "1000", "30")});
    w.TriggerDelay = "0.05";
    w.ADSSpeed = "0.25";
    w.SprintToFire = "x";
    // A factor of 2 makes the difference plain: if the attachment counted, ADS_SPEED would give
    // 0.3 + 0.5 = 0.8 instead of 0.55.
    Evaluated e(w, loadout({attachment("ADSSpeed", "2")}));
    CalculatedDamageStat d = e.first();
    d.currentHealth = 100;
    struct Case {
        const char* option;
        const char* bodyOption;
        float ttk;
    };
    // In the last row the unknown body option contributes 0, yet the aiming time is still added,
    // so the result is 0.25 and not 0.
    const Case cases[] = {
        {"", "HEAD", 0.3f},
        {"TRIGGER_DELAY", "HEAD", 0.35f},
        {"ADS_SPEED", "HEAD", 0.55f}, // the attachment does not change the added time
        {"SPRINT_TO_FIRE", "HEAD", 0.3f},
        {"OTHER", "HEAD", 0.3f},
        {"ADS_SPEED", "NECK", 0.25f},
    };
    for (const Case& c : cases) {
        // The object is reused on purpose: the option is read at each call, so a change takes
        // effect at once.
        d.ttkOption = c.option;
        EXPECT_FLOAT_EQ(d.GetTTK(c.bodyOption), c.ttk) << c.option << " " << c.bodyOption;
    }
}

// Flight time is counted for every bullet needed, not once: 50 m at 500 m/s is 0.1 s, so four
// bullets add 0.4 s to the 0.3 s.
TEST(DamageCalculationTest, VelocityTimeToKill) {
    Weapon w = weapon("600", {profile("0", "1000", "30")});
    w.VelocityMPS = "500";
    Evaluated e(w);
    CalculatedDamageStat d = e.first();
    d.currentHealth = 100;
    // 0.3 s plus four bullets flying 50 m at 500 m/s.
    EXPECT_FLOAT_EQ(d.GetVelocityTTK("HEAD", 50.0f), 0.3f + 4.0f * ((1.0f / 500.0f) * 50.0f));
    EXPECT_FLOAT_EQ(d.GetStatValue("VelocityTTK", "HEAD", 50.0f), d.GetVelocityTTK("HEAD", 50.0f));
    // A velocity of 0 would make the flight time infinite. The whole result becomes 0 then, not
    // just the added part.
    w.VelocityMPS = "0";
    Evaluated still(w);
    EXPECT_EQ(still.first().GetVelocityTTK("HEAD", 50.0f), 0.0f);
}

// Stat names are matched exactly, including case. The shot count goes by BTK here, and STK, like
// any name outside the accepted ones, reads as 0.
TEST(DamageCalculationTest, StatValueNames) {
    Evaluated e(weapon("600", {profile("0", "1000", "30")}));
    CalculatedDamageStat d = e.first();
    d.currentHealth = 100;
    EXPECT_FLOAT_EQ(d.GetStatValue("Damage", "HEAD", 0), 30.0f);
    EXPECT_FLOAT_EQ(d.GetStatValue("TTK", "HEAD", 0), 0.3f);
    EXPECT_FLOAT_EQ(d.GetStatValue("BTK", "HEAD", 0), 4.0f);
    EXPECT_FLOAT_EQ(d.GetStatValue("DPS", "HEAD", 0), 330.0f);
    for (const char* other : {"STK", "damage", "RPM", ""}) {
        EXPECT_EQ(d.GetStatValue(other, "HEAD", 0), 0.0f) << other;
    }
}

// The Range factor scales both ends of a band, so 30 becomes 36 and 60 becomes 72 and neighbours
// still touch. Both ends belong to a band; at a shared end the first matching band in profile
// order is taken.
TEST(DamageCalculationTest, RangeBandsStretchAndTheEarlierBandWinsAtABoundary) {
    Weapon w = weapon(
        "600", {profile("0", "30", "40"), profile("30", "60", "30"), profile("60", "1000", "20")});
    LoadedWeapon plain(w, nullptr);
    // Fills calculatedDamageStats, which the range lookups read, so it has to run before them. The
    // empty mode of a default context lets every profile through.
    ASSERT_TRUE(plain.GetCalculatedDamageStats(StatContext{}).ok());
    LoadedWeapon ranged(w, loadout({attachment("Range", "1.2")}));
    ASSERT_TRUE(ranged.GetCalculatedDamageStats(StatContext{}).ok());
    EXPECT_FLOAT_EQ(ranged.calculatedDamageStats[0].minRange, 0.0f);
    EXPECT_FLOAT_EQ(ranged.calculatedDamageStats[0].maxRange, 36.0f);
    EXPECT_FLOAT_EQ(ranged.calculatedDamageStats[1].minRange, 36.0f);
    struct Case {
        const LoadedWeapon* loaded;
        float range;
        float damage; // 0: no band holds the range
    };
    const Case cases[] = {
        {&plain, 0.0f, 40.0f},   {&plain, 30.0f, 40.0f},    {&plain, 30.5f, 30.0f},
        {&plain, 60.0f, 30.0f},  {&plain, 1000.0f, 20.0f},  {&plain, 1000.5f, 0.0f},
        {&plain, -1.0f, 0.0f},   {&ranged, 36.0f, 40.0f},   {&ranged, 36.5f, 30.0f},
        {&ranged, 72.0f, 30.0f}, {&ranged, 1200.0f, 20.0f},
    };
    // Damage 0 doubles as the mark for no band. For such a range the three lookups must agree:
    // value 0, false and a null pointer.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.loaded->GetCalculatedDamageStat("Damage", "HEAD", c.range), c.damage)
            << c.range;
        EXPECT_EQ(c.loaded->HasCalculatedDamageStat(c.range), c.damage != 0.0f) << c.range;
        EXPECT_EQ(c.loaded->GetCalculatedDamageStatForRange(c.range) != nullptr, c.damage != 0.0f);
    }
}

// A profile counts when its mode text names the requested mode or is empty; an empty request takes
// every profile. Case matters, so mp finds only the profile without a mode. The kept profiles stay
// in the weapon's order.
TEST(DamageCalculationTest, ProfilesOfTheModeAndTheSettingsAreTaken) {
    Weapon w = weapon("600", {profile("0", "20", "40", "0", "0", "0", "MP"),
                              profile("0", "20", "41", "0", "0", "0", "WZ"),
                              profile("20", "40", "30", "0", "0", "0", ""),
                              profile("0", "20", "42", "0", "0", "0", "MP|CDL")});
    struct Case {
        const char* code;
        std::vector<float> heads;
    };
    const Case cases[] = {{"MP", {40, 30, 42}}, {"WZ", {41, 30}},       {"CDL", {30, 42}},
                          {"ZOMBIES", {30}},    {"", {40, 41, 30, 42}}, {"mp", {30}}};
    for (const Case& c : cases) {
        StatContext context;
        context.gameModeCode = c.code;
        context.currentHealth = 150;
        context.ttkOption = "ADS_SPEED";
        context.dpsOption = "ALT";
        LoadedWeapon loaded(w, nullptr);
        ASSERT_TRUE(loaded.GetCalculatedDamageStats(context).ok());
        // The loop below indexes by the expected list, so the sizes must match before it runs.
        ASSERT_EQ(loaded.calculatedDamageStats.size(), c.heads.size()) << c.code;
        for (size_t i = 0; i < c.heads.size(); ++i) {
            const CalculatedDamageStat& d = loaded.calculatedDamageStats[i];
            EXPECT_FLOAT_EQ(d.Damage(BodyPart::Head), c.heads[i]) << c.code << " " << i;
            // Settings of the context are copied into every object that is built.
            EXPECT_EQ(d.currentHealth, 150);
            EXPECT_EQ(d.ttkOption, "ADS_SPEED");
            EXPECT_EQ(d.dpsOption, "ALT");
        }
    }
}

// One bad number makes the whole profile unusable. Filling the list stops there with an error that
// names the field, and the profiles read before it are kept.
TEST(DamageCalculationTest, UnreadableProfileNumbersAreReportedNotFatal) {
    struct Case {
        DamageStat profile;
        const char* field;
    };
    DamageStat badHead = profile("0", "10", "forty");
    DamageStat badMin = profile("", "10", "40");
    DamageStat badMax = profile("0", "far", "40");
    DamageStat badBurst = profile("0", "10", "40");
    // Bullet counts are read as whole numbers, so even 3.0 is rejected.
    badBurst.BurstBullets = "3.0";
    // An empty damage text is an error too; it is not taken as 0.
    DamageStat emptyLimbs = profile("0", "10", "40", "30", "20", "");
    const Case cases[] = {{badHead, "DamageHead"},
                          {badMin, "MinRange"},
                          {badMax, "MaxRange"},
                          {badBurst, "BurstBullets"},
                          {emptyLimbs, "DamageLimbs"}};
    for (const Case& c : cases) {
        Weapon w = weapon("600", {profile("0", "5", "50"), c.profile});
        LoadedWeapon loaded(w, nullptr);
        zv::Status status = loaded.GetCalculatedDamageStats(StatContext{});
        ASSERT_FALSE(status.ok()) << c.field;
        EXPECT_NE(status.error().find(c.field), std::string::npos) << status.error();
        EXPECT_EQ(loaded.calculatedDamageStats.size(), 1u) << "the readable profile before stays";
        // Building the object directly has no status to return, so valid() carries the failure and
        // every stat reads as 0.
        CalculatedDamageStat bad(loaded, w.DamageStats[1]);
        EXPECT_FALSE(bad.valid());
        for (const char* stat : {"Damage", "TTK", "BTK", "DPS", "VelocityTTK"}) {
            EXPECT_EQ(bad.GetStatValue(stat, "FULL_AVG", 5.0f), 0.0f) << c.field << " " << stat;
        }
    }
}

// Converting a float outside the range of int is undefined behaviour in C++, so infinite, huge and
// not-a-number results have to be caught before the conversion. Zero damage, for example, makes
// 100 / 0 infinite, and the shot count is held at INT_MAX.
TEST(DamageCalculationTest, ZeroRatesAndDamageNeitherCrashNorOverflow) {
    Evaluated zeroDamage(weapon("600", {profile("0", "10", "0")}));
    EXPECT_EQ(zeroDamage.first().BTK(BodyPart::Head, 100), INT_MAX);
    EXPECT_EQ(zeroDamage.first().DPS(BodyPart::Head), 0);
    Evaluated zeroRpm(weapon("0", {profile("0", "10", "50")}));
    EXPECT_EQ(zeroRpm.first().ShotsPerSecond(), 1);
    // These results are not compared; the calls only have to return although the shot interval
    // comes from a rate of 0.
    zeroRpm.first().GetTTK("FULL_AVG");
    zeroRpm.first().GetDPS("FULL_AVG");
    Evaluated zeroBurst(weapon("600", {burstProfile("50", "3", "0")}));
    zeroBurst.first().GetDPS("HEAD");
    zeroBurst.first().GetTTK("HEAD");
    // Absurd rates and damage hold the whole-number results at the limit of an int instead of
    // wrapping around to negative shot counts and damage.
    Evaluated fastest(weapon("1e12", {profile("0", "10", "50")}));
    EXPECT_EQ(fastest.first().ShotsPerSecond(), INT_MAX);
    EXPECT_EQ(fastest.first().DPS(BodyPart::Head), INT_MAX);
    Evaluated hugeBurst(weapon("600", {burstProfile("1e30", "2000000000", "1e-30")}));
    EXPECT_EQ(hugeBurst.first().DPS(BodyPart::Head), INT_MAX);
    Evaluated negativeBurst(weapon("600", {burstProfile("-1e30", "2000000000", "1e-30")}));
    EXPECT_EQ(negativeBurst.first().DPS(BodyPart::Head), INT_MIN);
    // Not-a-number has no nearest limit and becomes 0. For negative values truncation goes towards
    // zero, -2.7 to -2, while floor goes down, -2.2 to -3.
    EXPECT_EQ(truncateToInt(std::nanf("")), 0);
    EXPECT_EQ(ceilToInt(1e30f), INT_MAX);
    EXPECT_EQ(floorToInt(-1e30f), INT_MIN);
    EXPECT_EQ(truncateToInt(-2.7f), -2);
    EXPECT_EQ(floorToInt(-2.2f), -3);
}

// GetValue multiplies the weapon's number by 1 plus the modifier: 0.9 and 1.05 give -0.1 + 0.05 =
// -0.05, and 600 x 0.95 = 570. Multiplying the factors one after another would give 567. A field
// without a matching attachment keeps its own value.
TEST(LoadedWeaponTest, ValuesWithTheLoadoutApplied) {
    Weapon w = weapon("600");
    w.ADSSpeed = "0.240";
    LoadedWeapon loaded(w, loadout({attachment("RPM", "0.9"), attachment("RPM", "1.05")}));
    EXPECT_NEAR(loaded.GetMultiplier("RPM"), -0.05f, 1e-6);
    EXPECT_FLOAT_EQ(loaded.GetValue("RPM"), 570.0f);
    EXPECT_FLOAT_EQ(loaded.GetValue("ADSSpeed"), 0.24f);
    // Names that are no text field of the weapon read as 0.
    for (const char* name : {"DamageStats", "Range", "WiderPelletSpread", "nope"}) {
        EXPECT_EQ(loaded.GetValue(name), 0.0f) << name;
    }
    // A default-constructed object has no weapon. It answers 0, and filling its bands succeeds
    // with nothing to do.
    LoadedWeapon empty;
    EXPECT_EQ(empty.GetValue("RPM"), 0.0f);
    EXPECT_TRUE(empty.GetCalculatedDamageStats(StatContext{}).ok());
}

} // namespace
} // namespace zorvik

namespace zorvik {
namespace {

TEST(DamageCalculationTest, DebugLinesOnlyWhileDebugLoggingIsOn) {
    Weapon w = test::weapon("600", {test::profile("0", "1000", "40")});
    LoadedWeapon loaded(w, nullptr);
    CalculatedDamageStat d(loaded, w.DamageStats[0]);
    zv::test::LogCapture log;
    d.TTK(BodyPart::Head, 100);
    EXPECT_TRUE(log.messages(zv::LogLevel::Debug).empty());
    zv::Log::setDebugEnabled(true);
    d.TTK(BodyPart::Head, 100);
    d.DPS(BodyPart::Chest);
    const std::vector<std::string> lines = log.messages(zv::LogLevel::Debug);
    // The order shows how the calls nest: TTK first asks for the bullet count, then for the fire
    // rate, and writes its own line last; DPS reads the rate before its result. The chest damage
    // is 0 because the profile sets only the head.
    const std::vector<std::string> expected = {
        "[dbg] BTK (bodyPart: Head, health: 100, damage: 40): 3",
        "[ZV] Tester - RPM",
        "[dbg] TTK (bodyPart: Head, health: 100, btk: 3, SingleShot: 0.1): 0.2",
        "[ZV] Tester - RPM",
        "[dbg] DPS (bodyPart: Chest, ShotsPerSecond: 11, damage: 0): 0",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace zorvik
