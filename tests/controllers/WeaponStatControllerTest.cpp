/*
 * Checks WeaponStatController from three sides: the settings it restores and stores, its list and
 * game mode helpers, and the damage answers it gives for the current weapon. The fixture runs a
 * real app loop on a temporary folder, and its helpers read or write the preference file through
 * their own Storage, so file and controller are compared independently. Settings are restored on
 * the first tick and reach the file at the end of a frame, so a tick has to follow a change before
 * the file is read. The remaining tests need only a bare scene or the static functions.
 */
#include "app/WeaponStatController.h"

#include "content/DataController.h"
#include "stats/DamageQueries.h"
#include "tests/stats/StatFixtures.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "scenes/ControllerContext.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// The default stats in their stored form, 42 names joined by commas without spaces. Both the text
// and the count are compared, so adding or reordering a default stat means changing this list and
// the 42 below.
const char* const kAllStats =
    "RPM,BPM,TriggerDelay,VelocityMPS,VehicleDamage,MeleeAttackSpeed,MovementSpeedMPM,"
    "SprintSpeed,ShootingMovementSpeed,SprintToFire,ADSMovementSpeedMPM,ADSSpeed,ADSZoom,"
    "VerticalRecoilControl,HorizontalRecoilControl,CenteringSpeed,IdleSwayControl,"
    "AimFlinchStability,HipfireAccuracy,Mag,MagsHeld,StartingAmmo,AmmoCapacity,RevealDistance,"
    "RadarSignatureFade,ReloadSpeed,ReloadCancel,TacticalReload,TacticalCancel,ReloadSpeedSOH,"
    "ReloadCancelSOH,TacticalReloadSOH,TacticalCancelSOH,SlideSpeed,WiderPelletSpread,ADSSpread,"
    "Range,Damage,TTK,DPS,BTK,VelocityTTK";
// The eight default body options, compared as text in this order and also by count.
const char* const kAllBodyOptions = "HEAD,CHEST,STOMACH,LIMBS,H_C_AVG,H_C_S_AVG,FULL_AVG,C_S_AVG";

// The app's frame loop over a data folder in a temporary folder, with the controller in its
// scene; `restart()` ends the app and starts it again on the same folder.
class WeaponStatControllerTest : public ::testing::Test {
protected:
    zv::test::TempDir dir;
    // Declared after the folder so that it is destroyed first: the app ends while its folder still
    // exists.
    std::unique_ptr<zv::Runtime> runtime;

    // Builds a new app on the folder and runs one frame. The returned reference belongs to the
    // runtime's scene and is dead once the runtime is reset.
    WeaponStatController& start() {
        runtime = std::make_unique<zv::Runtime>(zv::RuntimeOptions::fixed(dir.str(), dir.str()));
        auto& controller =
            runtime->scene().create("WeaponStat").addComponent<WeaponStatController>();
        runtime->tick(); // first start restores the settings; the frame's end writes them
        return controller;
    }
    WeaponStatController& restart() {
        // The old app has to be gone before start() is called. The assignment there would
        // otherwise construct the new runtime while the old one was still open on the same folder.
        runtime.reset();
        return start();
    }
    // What the preference file holds under `key`.
    std::string stored(std::string_view key) {
        // A second Storage on the folder reads what is really in the file, not what the running
        // controller holds in memory.
        zv::Storage storage(dir.path());
        zv::Preferences reread(storage);
        // Tells a stored empty text from a missing key, which matters for "STAT_TTK_OPTION" and
        // for the empty lists, whose stored value is "".
        EXPECT_TRUE(reread.hasKey(key)) << key;
        return reread.getString(key, "<absent>");
    }
    // Has to run before start(), because the controller takes its settings over during the first
    // tick.
    void storeBeforeStart(std::string_view key, std::string_view value) {
        zv::Storage storage(dir.path());
        zv::Preferences prefs(storage);
        prefs.setString(key, value);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(prefs.save().ok());
    }
};

TEST_F(WeaponStatControllerTest, FreshInstallStoresTheDefaults) {
    WeaponStatController& controller = start();
    EXPECT_EQ(stored("STAT_OPTION_STATS"), "Damage");
    EXPECT_EQ(stored("STAT_SELECTED_STATS"), kAllStats);
    EXPECT_EQ(stored("STAT_SELECTED_BODY_OPTIONS"), kAllBodyOptions);
    EXPECT_EQ(stored("STAT_DPS_OPTION"), "STANDARD");
    // No TTK option is chosen by default, yet the key is still written, with an empty text.
    EXPECT_EQ(stored("STAT_TTK_OPTION"), "");
    EXPECT_EQ(controller.selectedStats.size(), 42u);
    EXPECT_EQ(controller.selectedStats.front(), "RPM");
    EXPECT_EQ(controller.selectedBodyOptions.size(), 8u);
    EXPECT_EQ(controller.statOptionStats, std::vector<std::string>{"Damage"});
}

// The expected row's switch and head share: off and 50 % on a fresh install, a stored share
// taken onto the slider's 5 % steps within 0-100, the switch on only for "ON".
TEST_F(WeaponStatControllerTest, TheExpectedRowStartsOffAndItsShareStaysOnTheSteps) {
    WeaponStatController& fresh = start();
    EXPECT_FALSE(fresh.expectedShown);
    EXPECT_EQ(fresh.expectedHeadShare, 50);
    EXPECT_EQ(stored("STAT_EXPECTED_SHOWN"), "OFF");
    // The app ends before the loop writes to the same preference file itself.
    runtime.reset();
    struct Case {
        const char* shown;
        int share;
        bool expectedShown;
        int expectedShare;
    };
    // The share goes to the nearest step: 37 / 5 is 7.4, which gives 7 steps or 35, while 38 / 5
    // is 7.6, which gives 8 steps or 40. 130 and -5 stop at the ends, 100 and 0. The texts "yes"
    // and "" both leave the switch off.
    const Case cases[] = {
        {"ON", 35, true, 35},   {"ON", 37, true, 35}, {"yes", 38, false, 40},
        {"ON", 130, true, 100}, {"", -5, false, 0},
    };
    for (const Case& c : cases) {
        {
            // The inner block closes this Storage before the app opens the folder.
            zv::Storage storage(dir.path());
            zv::Preferences prefs(storage);
            prefs.setString(WeaponStatController::kExpectedShownKey, c.shown);
            prefs.setInt(WeaponStatController::kExpectedHeadShareKey, c.share);
            ASSERT_TRUE(prefs.save().ok());
        }
        WeaponStatController& controller = start();
        EXPECT_EQ(controller.expectedShown, c.expectedShown) << c.shown << " " << c.share;
        EXPECT_EQ(controller.expectedHeadShare, c.expectedShare) << c.share;
        // Ends this case's app before the next case rewrites the file; the controller reference is
        // not used after this.
        runtime.reset();
    }
}

TEST_F(WeaponStatControllerTest, ChangedSettingsSurviveARestart) {
    WeaponStatController& first = start();
    first.statOptionStats = {"Damage", "Speed"};
    // Emptied first so that the two taps append to nothing. The stored text "TTK,RPM" then shows
    // that the order of tapping is kept, not the order of the default list.
    first.selectedStats = {};
    first.SelectStat("TTK");
    first.SelectStat("RPM");
    first.selectedBodyOptions = {"HEAD"};
    first.dpsOption = "ALTERNATIVE";
    first.ttkOption = "ADS_SPEED";
    first.mwGameMode = MWGameMode::CDL;
    first.cwGameMode = CWGameMode::CW_Zombies;
    first.currentHealth = 150;
    first.Save();
    // The frame's end puts the saved settings into the file, so stored() is called only after this
    // tick.
    runtime->tick();
    EXPECT_EQ(stored("STAT_OPTION_STATS"), "Damage,Speed");
    EXPECT_EQ(stored("STAT_SELECTED_STATS"), "TTK,RPM");

    // From here on `first` refers to a controller that no longer exists; only `next` may be used.
    WeaponStatController& next = restart();
    EXPECT_EQ(next.statOptionStats, (std::vector<std::string>{"Damage", "Speed"}));
    EXPECT_EQ(next.selectedStats, (std::vector<std::string>{"TTK", "RPM"}));
    EXPECT_EQ(next.selectedBodyOptions, std::vector<std::string>{"HEAD"});
    EXPECT_EQ(next.dpsOption, "ALTERNATIVE");
    EXPECT_EQ(next.ttkOption, "ADS_SPEED");
    // Modes and health are not kept.
    EXPECT_EQ(next.mwGameMode, MWGameMode::Warzone);
    EXPECT_EQ(next.cwGameMode, CWGameMode::Multiplayer);
    EXPECT_EQ(next.currentHealth, 250);
}

TEST_F(WeaponStatControllerTest, EmptyStoredListsStayEmpty) {
    // Presence decides the default: stored empty texts are kept and read as one empty entry.
    storeBeforeStart("STAT_SELECTED_STATS", "");
    storeBeforeStart("STAT_OPTION_STATS", "");
    WeaponStatController& controller = start();
    EXPECT_EQ(controller.selectedStats, std::vector<std::string>{""});
    EXPECT_EQ(controller.statOptionStats, std::vector<std::string>{""});
    // No body options were stored beforehand, so this list alone gets its eight defaults.
    EXPECT_EQ(controller.selectedBodyOptions.size(), 8u);
    EXPECT_EQ(stored("STAT_SELECTED_STATS"), "");
    EXPECT_EQ(stored("STAT_OPTION_STATS"), "");
}

TEST(WeaponStatControllerToggles, SelectTogglesTheFirstOccurrence) {
    zv::Scene scene;
    auto& controller = scene.create("WeaponStat").addComponent<WeaponStatController>();
    // "TTK" is listed twice on purpose. One tap removes the entry before "Mag" and leaves the one
    // after it, so a single tap does not switch off a stat that is listed twice.
    controller.selectedStats = {"RPM", "TTK", "Mag", "TTK"};
    controller.SelectStat("TTK");
    EXPECT_EQ(controller.selectedStats, (std::vector<std::string>{"RPM", "Mag", "TTK"}));
    controller.SelectStat("RPM");
    controller.SelectStat("RPM"); // present again, now at the end
    EXPECT_EQ(controller.selectedStats, (std::vector<std::string>{"Mag", "TTK", "RPM"}));
    controller.SelectStat("BPM");
    controller.SelectStat("BPM"); // absent again
    EXPECT_EQ(controller.selectedStats, (std::vector<std::string>{"Mag", "TTK", "RPM"}));

    controller.selectedBodyOptions = {"HEAD"};
    controller.SelectBodyOption("LIMBS");
    controller.SelectBodyOption("HEAD");
    // Body options toggle like stats: "LIMBS" is appended, then "HEAD", already present, is
    // removed.
    EXPECT_EQ(controller.selectedBodyOptions, std::vector<std::string>{"LIMBS"});
}

TEST(WeaponStatControllerModes, GameModeCodes) {
    struct Case {
        const char* game;
        MWGameMode mw;
        CWGameMode cw;
        const char* code;
    };
    // The game text picks which of the two modes is looked at: "MW" reads only the first and "CW"
    // only the second, so the other column holds values that must not show through. A None mode,
    // and games such as "WZ" or "XX", give an empty code.
    const Case cases[] = {
        {"MW", MWGameMode::Warzone, CWGameMode::Multiplayer, "WZ"},
        {"MW", MWGameMode::Multiplayer, CWGameMode::Multiplayer, "MP"},
        {"MW", MWGameMode::CDL, CWGameMode::CW_Zombies, "CDL"},
        {"MW", MWGameMode::None, CWGameMode::Multiplayer, ""},
        {"CW", MWGameMode::CDL, CWGameMode::Multiplayer, "MP"},
        {"CW", MWGameMode::Warzone, CWGameMode::CW_Zombies, "ZOMBIES"},
        {"CW", MWGameMode::Warzone, CWGameMode::None, ""},
        {"WZ", MWGameMode::CDL, CWGameMode::CW_Zombies, ""},
        {"XX", MWGameMode::Warzone, CWGameMode::Multiplayer, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeaponStatController::GetGameMode(c.game, c.mw, c.cw), c.code) << c.game;
    }
}

TEST(WeaponStatControllerLists, SplitKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    // Splitting an empty text gives one empty piece, while joining an empty list gives an empty
    // text. An empty list therefore comes back from the preferences as a list with one empty
    // entry.
    EXPECT_EQ(WeaponStatController::SplitList(""), V{""});
    EXPECT_EQ(WeaponStatController::SplitList("a,,b,"), (V{"a", "", "b", ""}));
    EXPECT_EQ(WeaponStatController::JoinList(V{"a", "", "b"}), "a,,b");
    EXPECT_EQ(WeaponStatController::JoinList(V{}), "");
}

TEST(WeaponStatControllerInstance, SecondControllerRemovesItself) {
    zv::Scene scene;
    scene.create("Context").addComponent<ControllerContext>();
    auto& first = scene.create("A").addComponent<WeaponStatController>();
    zv::GameObject& other = scene.create("B");
    // The Ref turns false when its object is gone. The whole game object "B" disappears, not just
    // the component, so the reference returned by addComponent below must not be kept.
    zv::Ref<zv::GameObject> otherRef(other);
    other.addComponent<WeaponStatController>();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(WeaponStatController::Instance(), &first);
    // The stat calculation reads this controller's settings through the scene's context.
    first.currentHealth = 123;
    first.ttkOption = "TRIGGER_DELAY";
    EXPECT_EQ(StatContext::Current().currentHealth, 123);
    EXPECT_EQ(StatContext::Current().ttkOption, "TRIGGER_DELAY");
}

TEST(WeaponStatControllerDamageQueries, AnswerForTheCardsWeaponWithTheControllersSettings) {
    zv::Scene scene;
    scene.create("Context").addComponent<ControllerContext>();
    auto& controller = scene.create("Stats").addComponent<WeaponStatController>();
    // The first profile covers 0 to 30 with 40 head damage; the second has "x" for its damage and
    // serves as the unreadable one.
    Weapon w = test::weapon("750", {test::profile("0", "30", "40", "31", "28.5", "20", "MP"),
                                    test::profile("30", "60", "x")});
    w.ADSSpeed = "0.25";
    controller.currentWeapon = DataController::Share(w);
    // The controller and the hand-built card share this one loadout, so a difference between their
    // answers cannot come from the attachments.
    controller.currentLoadout = std::make_shared<Loadout>(*test::loadout(
        {test::attachment("Damage", "1.1"), test::attachment("Range", "1.2", "Barrel")}));
    controller.mwGameMode = MWGameMode::Multiplayer;
    controller.currentHealth = 150;
    controller.ttkOption = "ADS_SPEED";
    controller.dpsOption = "ALTERNATIVE";

    // What the stat functions answer for the same card, built by hand.
    StatContext card;
    // These two codes are what GetGameMode gives for "MW" with the Multiplayer mode set on the
    // controller above.
    card.codGame = "MW";
    card.gameModeCode = "MP";
    card.currentHealth = 150;
    card.ttkOption = "ADS_SPEED";
    card.dpsOption = "ALTERNATIVE";
    // A plain pointer to the local weapon, which has to outlive the card.
    card.currentWeapon = &w;
    card.currentLoadout = controller.currentLoadout;

    const DamageStat& readable = w.DamageStats[0];
    // Besides a single body part and an average, an unknown option is included: the controller
    // must pass it on and answer just as DamageQueries does.
    for (const char* option : {"HEAD", "STOMACH", "H_C_S_AVG", "NOT_AN_OPTION"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(controller.GetDamage(readable, option).value(),
                  DamageQueries::GetDamage(readable, option, card).value());
        EXPECT_EQ(controller.GetSTK(readable, option).value(),
                  DamageQueries::GetSTK(readable, option, card).value());
        EXPECT_EQ(controller.GetTTK(readable, option).value(),
                  DamageQueries::GetTTK(readable, option, card).value());
        EXPECT_EQ(controller.GetDPS(readable, option).value(),
                  DamageQueries::GetDPS(readable, option, card).value());
        EXPECT_EQ(controller.GetDamageFormatted(readable, option).value(),
                  DamageQueries::GetDamageFormatted(readable, option, card).value());
        EXPECT_EQ(controller.GetSTKFormatted(readable, option).value(),
                  DamageQueries::GetSTKFormatted(readable, option, card).value());
        EXPECT_EQ(controller.GetTTKFormatted(readable, option).value(),
                  DamageQueries::GetTTKFormatted(readable, option, card).value());
        EXPECT_EQ(controller.GetDPSFormatted(readable, option).value(),
                  DamageQueries::GetDPSFormatted(readable, option, card).value());
    }
    // The settings really take part: 44 damage a hit, 150 health, ADS time added.
    EXPECT_EQ(controller.GetDamageFormatted(readable, "HEAD").value(), "44");
    EXPECT_EQ(controller.GetSTKFormatted(readable, "HEAD").value(), "4");
    EXPECT_EQ(controller.GetTTKFormatted(readable, "HEAD").value(), "0.490");
    // GetMultiplier answers the part above 1, so 1.1 gives 0.1, while GetMultiplierValue applies
    // the whole factor: 30 times 1.2 is 36.
    EXPECT_FLOAT_EQ(controller.GetMultiplier("Damage"), 0.1f);
    EXPECT_FLOAT_EQ(controller.GetMultiplierValue("Range", 30.0f), 36.0f);
    // Compared exactly, unlike the line above, since both sides should go through the same
    // calculation.
    EXPECT_EQ(controller.GetMultiplierValue("Range", 30.0f),
              DamageQueries::GetMultiplierValue("Range", 30.0f, card));

    // An unreadable profile and a card without a weapon answer the message.
    EXPECT_EQ(controller.GetDamage(w.DamageStats[1], "HEAD").error(),
              DamageQueries::GetDamage(w.DamageStats[1], "HEAD", card).error());
    // The profile passed in is still readable, so the failure comes from the missing weapon alone.
    controller.currentWeapon.reset();
    EXPECT_FALSE(controller.GetTTKFormatted(readable, "HEAD").ok());
}

} // namespace
} // namespace zorvik
