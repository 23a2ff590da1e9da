/*
 * Checks that the static DataAccess queries answer from the controllers of a live scene. The test
 * builds the controllers under one root, adds the context last, then changes fields on them and
 * asks again, so a result kept from an earlier query would fail. Destroying the root must leave
 * the queries empty.
 */
#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scenes/ControllerContext.h"
#include "screens/charts/StatChartsController.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// The mode text may name several modes joined by "|", as in "MP|CDL".
Weapon weaponOf(std::string name, std::string weaponClass, std::string mode) {
    Weapon w = test::weapon("600", {test::profile("0", "10", "30", "0", "0", "0", mode)});
    w.WeaponName = name;
    w.WeaponClass = weaponClass;
    return w;
}

TEST(ContentQueryScopeTest, QueriesReadTheRunningControllers) {
    zv::Scene scene;
    zv::GameObject& root = scene.create("Controllers");
    auto& data = root.createChild("Data").addComponent<DataController>();
    auto& app = root.createChild("App").addComponent<AppController>();
    auto& stats = root.createChild("Stats").addComponent<WeaponStatController>();
    auto& charts = root.createChild("Charts").addComponent<StatChartsController>();
    data.data.MW_Weapons = {weaponOf("A", "Sniper", "MP"), weaponOf("B", "Submachine Gun", "CDL"),
                            weaponOf("C", "Sub-Machine Gun", "MP|CDL")};
    data.data.CW_Weapons = {weaponOf("Z", "Pistol", "ZOMBIES")};
    root.createChild("Context").addComponent<ControllerContext>();

    app.codGame = "MW";
    stats.mwGameMode = MWGameMode::Multiplayer;
    // B is CDL only and drops out; C lists both modes and stays.
    std::vector<std::string> mw{"A", "C"};
    std::vector<std::string> names;
    for (const Weapon* w : DataAccess::GetAllWeapons()) {
        names.push_back(w->WeaponName.str());
    }
    EXPECT_EQ(names, mw);

    stats.mwGameMode = MWGameMode::CDL;
    // C is spelled "Sub-Machine Gun" and must still match this choice.
    charts.selectedWeaponClasses = {"Submachine Gun"};
    names.clear();
    for (const Weapon* w : DataAccess::GetStatChartWeapons()) {
        names.push_back(w->WeaponName.str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C"}));

    app.codGame = "CW";
    stats.cwGameMode = CWGameMode::CW_Zombies;
    // With no class chosen the class does not filter, so the pistol comes through.
    charts.selectedWeaponClasses.clear();
    ASSERT_EQ(DataAccess::GetStatChartWeapons().size(), 1u);
    // Compares addresses: the query hands out the controller's own record, not a copy.
    EXPECT_EQ(DataAccess::GetWeaponByName("Z"), &data.data.CW_Weapons[0]);
    zv::destroy(&root);
    EXPECT_TRUE(DataAccess::GetAllWeapons().empty()) << "the context leaves with its scene";
}

} // namespace
} // namespace zorvik
