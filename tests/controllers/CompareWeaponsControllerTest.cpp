/*
 * Compares weapons through CompareWeaponsController, which takes its main weapon, health and game
 * mode from the stat card and the saved loadouts from the DataController. Initialize must run
 * first in each comparison: it loads the card's weapon and starts an empty list, to which
 * AddWeapon then appends. Each entry carries its weapon, the chosen loadout, the saved loadouts
 * with the same tag and the damage profiles calculated for the current mode.
 */
#include "screens/compare/CompareWeaponsController.h"

#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "engine/scene/Scene.h"

#include "scenes/ControllerContext.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using test::band;

Weapon weapon(std::string tag, std::vector<DamageStat> profiles) {
    Weapon w;
    w.WeaponTag = tag;
    w.WeaponName = tag + " name";
    w.RPM = "600";
    w.DamageStats = std::move(profiles);
    return w;
}

// The tag ties a loadout to its weapon; the name just lets a test tell two loadouts of one weapon
// apart.
Loadout saved(std::string tag, std::string name) {
    Loadout l;
    l.WeaponTag = tag;
    l.LoadoutName = name;
    return l;
}

// The three controllers a comparison reads, in one scene.
class CompareWeaponsControllerTest : public ::testing::Test {
protected:
    // The scene comes first because the references below are bound to components created in it,
    // and members are initialized in the order they are declared.
    zv::Scene scene;
    DataController& data = scene.create("Data").addComponent<DataController>();
    ControllerContext& context = scene.create("Context").addComponent<ControllerContext>();
    WeaponStatController& stats = scene.create("Stats").addComponent<WeaponStatController>();
    CompareWeaponsController& compare =
        scene.create("Compare").addComponent<CompareWeaponsController>();

    Weapon ar = weapon(
        "ar", {band("0", "30", "25", "MP"), band("0", "40", "30", "WZ"), band("30", "60", "20")});
    Weapon smg = weapon("smg", {band("0", "15", "20")});

    void SetUp() override {
        // The "smg" loadout sits between the two for "ar", so the tests see both that loadouts are
        // picked by tag and that their saved order is kept.
        data.savedData.Loadouts = {saved("ar", "first"), saved("smg", "other"),
                                   saved("ar", "second")};
        stats.mwGameMode = MWGameMode::Multiplayer; // game "MW": mode code "MP"
        stats.currentHealth = 100;
        stats.currentWeapon = DataController::Share(ar);
        // This loadout is not in the saved list, so the chosen loadout and the list of saved ones
        // can be told apart.
        stats.currentLoadout = std::make_shared<Loadout>(saved("ar", "on the card"));
    }
};

TEST_F(CompareWeaponsControllerTest, InitializeStartsFromTheStatCard) {
    ASSERT_EQ(CompareWeaponsController::Instance(), &compare);
    // The mode, range and list are changed beforehand to show what Initialize resets: just the
    // list goes, while the user's stat and range stay.
    compare.statMode = "DAMAGE";
    compare.currentRange = 12.5f;
    ASSERT_TRUE(compare.AddWeapon(smg, std::make_shared<Loadout>()).ok());
    // Holding the old list keeps its address in use, so the comparison of pointers below cannot be
    // fooled by a new list placed at the same address.
    std::shared_ptr<CompareWeaponsController::WeaponList> before = compare.otherWeapons;

    ASSERT_TRUE(compare.Initialize().ok());
    ASSERT_TRUE(compare.mainWeapon.has_value());
    const LoadedWeapon& main = *compare.mainWeapon;
    EXPECT_EQ(main.weapon.get(), &ar);
    EXPECT_EQ(main.loadout, stats.currentLoadout); // the card's loadout itself
    ASSERT_EQ(main.loadouts.size(), 2u);
    EXPECT_EQ(main.loadouts[0].LoadoutName, "first");
    EXPECT_EQ(main.loadouts[1].LoadoutName, "second");
    // Profiles of the mode only ("MP" and the one for every mode), with the card's health.
    ASSERT_EQ(main.calculatedDamageStats.size(), 2u);
    EXPECT_EQ(main.calculatedDamageStats[0].currentHealth, 100);
    // At 10 m the "MP" profile from 0 to 30 m applies: 100 health / 25 damage = 4 bullets.
    EXPECT_FLOAT_EQ(main.GetCalculatedDamageStat("BTK", "HEAD", 10.0f), 4.0f);

    // A new empty list of other weapons; the old list object is left alone.
    EXPECT_TRUE(compare.otherWeapons->empty());
    EXPECT_NE(compare.otherWeapons, before);
    EXPECT_EQ(before->size(), 1u);
    EXPECT_EQ(compare.statMode, "DAMAGE");
    EXPECT_FLOAT_EQ(compare.currentRange, 12.5f);
}

TEST_F(CompareWeaponsControllerTest, AddWeaponAppendsLoadedEntries) {
    ASSERT_TRUE(compare.Initialize().ok());
    auto plain = std::make_shared<Loadout>();
    ASSERT_TRUE(compare.AddWeapon(smg, plain).ok());
    ASSERT_TRUE(compare.AddWeapon(ar, plain).ok()); // the main weapon again: allowed
    ASSERT_EQ(compare.otherWeapons->size(), 2u);
    const LoadedWeapon& first = (*compare.otherWeapons)[0];
    EXPECT_EQ(first.weapon.get(), &smg);
    EXPECT_EQ(first.loadout, plain);
    // The saved loadouts come from the weapon's tag, whatever loadout was passed in: one for
    // "smg", two for "ar".
    ASSERT_EQ(first.loadouts.size(), 1u);
    EXPECT_EQ(first.loadouts[0].LoadoutName, "other");
    EXPECT_EQ(first.calculatedDamageStats.size(), 1u);
    EXPECT_EQ((*compare.otherWeapons)[1].loadouts.size(), 2u);

    // Content whose damage text is no number: the weapon is not added.
    Weapon broken = weapon("broken", {band("0", "30", "lots")});
    EXPECT_FALSE(compare.AddWeapon(broken, Loadout{}).ok());
    EXPECT_EQ(compare.otherWeapons->size(), 2u);
}

TEST_F(CompareWeaponsControllerTest, InitializeWithoutACardWeaponHasNoMainWeapon) {
    // A first successful call sets a main weapon, so the failing call below has to clear it
    // instead of leaving the old one in place.
    ASSERT_TRUE(compare.Initialize().ok());
    stats.currentWeapon = nullptr;
    EXPECT_FALSE(compare.Initialize().ok());
    EXPECT_FALSE(compare.mainWeapon.has_value());
    EXPECT_TRUE(compare.otherWeapons->empty());
}

} // namespace
} // namespace zorvik
