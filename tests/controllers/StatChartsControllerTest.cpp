/*
 * Drives StatChartsController through its public fields and calls, first alone in a scene and then
 * together with a DataController in a running app. AddWeaponClass switches classes on and off,
 * SaveTo and Save turn the current choices into a StatChart, and Initialize loads a chart back
 * into the controller or clears it for a new one. The class lists are compared whole, so the order
 * of entries and their duplicates are part of what is fixed here.
 */
#include "screens/charts/StatChartsController.h"

#include "content/DataController.h"
#include "content/SavedData.h"
#include "content/StatChart.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace zorvik {
namespace {

class StatChartsControllerTest : public ::testing::Test {
protected:
    // The scene must stay declared before the controller: members are initialised in order, and
    // the reference is bound to a component created in this scene.
    zv::Scene scene;
    StatChartsController& controller =
        scene.create("StatCharts").addComponent<StatChartsController>();
};

TEST_F(StatChartsControllerTest, ClassTogglesTreatBothSubmachineGunSpellings) {
    EXPECT_EQ(StatChartsController::Instance(), &controller);
    EXPECT_TRUE(controller.HasWeaponClass("ALL"));

    controller.AddWeaponClass("Assault Rifle");
    controller.AddWeaponClass("Sniper Rifle");
    EXPECT_FALSE(controller.HasWeaponClass("ALL"));
    controller.AddWeaponClass("Assault Rifle"); // toggled off again
    EXPECT_EQ(controller.selectedWeaponClasses, std::vector<std::string>{"Sniper Rifle"});
    // "ALL" is not stored as an entry. Tapping it empties the list, and an empty list is what
    // HasWeaponClass("ALL") answers true for.
    controller.AddWeaponClass("ALL");
    EXPECT_TRUE(controller.selectedWeaponClasses.empty());
    EXPECT_TRUE(controller.HasWeaponClass("ALL"));

    StatChart chart;
    chart.weaponClasses = {"Submachine Gun", "Shotgun", "Sub-Machine Gun"};
    chart.statName = "TTK";
    chart.bodyOption = "H_C_AVG";
    chart.range = 12.5f;
    chart.health = 0;
    // Set to a value other than the chart's, so that 12.5 below can only come from Initialize.
    controller.currentRange = 40.0f;
    controller.Initialize(chart);
    // Loading adds the other submachine gun spelling right after the saved one. The first entry
    // gives two, "Shotgun" one and the third entry two again, five in all, with no duplicates
    // removed.
    EXPECT_EQ(controller.selectedWeaponClasses,
              (std::vector<std::string>{"Submachine Gun", "Sub-Machine Gun", "Shotgun",
                                        "Sub-Machine Gun", "Submachine Gun"}));
    EXPECT_EQ(controller.selectedStat, "TTK");
    EXPECT_EQ(controller.selectedBodyOption, "H_C_AVG");
    EXPECT_FLOAT_EQ(controller.currentRange, 12.5f);

    // Tapping the class once removes only the tapped spelling's first occurrence; the class stays
    // in effect.
    controller.AddWeaponClass("Submachine Gun");
    // The tap leaves "Sub-Machine Gun", "Shotgun", "Sub-Machine Gun", "Submachine Gun", so both
    // spellings are still found.
    EXPECT_TRUE(controller.HasWeaponClass("Submachine Gun"));
    EXPECT_TRUE(controller.HasWeaponClass("Sub-Machine Gun"));

    // A new chart keeps the body option, mode and range.
    controller.statMode = "DAMAGE";
    controller.Initialize();
    EXPECT_TRUE(controller.selectedWeaponClasses.empty());
    EXPECT_TRUE(controller.selectedStat.empty());
    EXPECT_EQ(controller.selectedBodyOption, "H_C_AVG");
    EXPECT_EQ(controller.statMode, "DAMAGE");
    EXPECT_FLOAT_EQ(controller.currentRange, 12.5f);
}

TEST_F(StatChartsControllerTest, SavedChartKeepsItsOwnClassList) {
    SavedData saved;
    controller.AddWeaponClass("Shotgun");
    controller.selectedStat = "RPM";
    controller.selectedBodyOption = "HEAD";
    controller.currentRange = 30.0f;
    // This reference is read only until the next SaveTo, which appends to the same list; later
    // checks index the list afresh.
    const StatChart& first = controller.SaveTo(saved);
    EXPECT_EQ(first.Name, "Give me a name!");
    // The pattern is that of a random (version 4) UUID: a 4 opens the third group, and 8, 9, a or
    // b the fourth.
    EXPECT_TRUE(std::regex_match(
        first.ID.str(),
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(first.statName, "RPM");
    EXPECT_EQ(first.bodyOption, "HEAD");
    EXPECT_FLOAT_EQ(first.range, 30.0f);
    EXPECT_EQ(first.health, 0);

    // Class taps after saving change the chart being built, not the saved one.
    controller.AddWeaponClass("Sniper Rifle");
    controller.SaveTo(saved);
    ASSERT_EQ(saved.statCharts.size(), 2u);
    EXPECT_EQ(saved.statCharts[0].weaponClasses, std::vector<Text>{"Shotgun"});
    EXPECT_EQ(saved.statCharts[1].weaponClasses, (std::vector<Text>{"Shotgun", "Sniper Rifle"}));
    EXPECT_NE(saved.statCharts[0].ID, saved.statCharts[1].ID);
}

TEST(StatChartsControllerSave, SavedChartsReachTheSavedDataFile) {
    zv::test::TempDir dir;
    zv::Runtime runtime(zv::RuntimeOptions::fixed(dir.str(), dir.str()));
    auto& data = runtime.scene().create("Data").addComponent<DataController>();
    auto& charts = runtime.scene().create("Charts").addComponent<StatChartsController>();
    data.Load();
    EXPECT_TRUE(data.savedData.statCharts.empty());

    charts.AddWeaponClass("Submachine Gun");
    charts.selectedStat = "TTK";
    charts.selectedBodyOption = "H_C_AVG";
    charts.currentRange = 12.5f;
    ASSERT_TRUE(charts.Save());
    // The second tap removes the class again, so the second chart is saved with an empty list.
    charts.AddWeaponClass("Submachine Gun"); // after saving: the saved chart keeps its class
    ASSERT_TRUE(charts.Save());

    // Emptying the memory copy first means the charts checked below can only have come from the
    // file.
    data.savedData = {};
    data.Load(); // read the file back
    ASSERT_EQ(data.savedData.statCharts.size(), 2u);
    const StatChart& first = data.savedData.statCharts[0];
    EXPECT_EQ(first.Name, "Give me a name!");
    EXPECT_EQ(first.weaponClasses, std::vector<Text>{"Submachine Gun"});
    EXPECT_EQ(first.statName, "TTK");
    EXPECT_EQ(first.bodyOption, "H_C_AVG");
    EXPECT_FLOAT_EQ(first.range, 12.5f);
    EXPECT_EQ(first.health, 0);
    EXPECT_TRUE(data.savedData.statCharts[1].weaponClasses.empty());
    EXPECT_NE(first.ID, data.savedData.statCharts[1].ID);

    // Reopening gives both spellings.
    charts.Initialize(first);
    EXPECT_EQ(charts.selectedWeaponClasses,
              (std::vector<std::string>{"Submachine Gun", "Sub-Machine Gun"}));
}

} // namespace
} // namespace zorvik
