// The comparison through the driver on the demo content: the picker's marks and limit, the table's
// cells against the chart tool's values for the same weapons, stat and range, and no table without
// a main weapon.

#include "engine/ui/Label.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/compare/SelectionRow.h"
#include "screens/compare/StatRow.h"
#include "screens/compare/WeaponRow.h"
#include "screens/compare/WeaponSelect.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";

// The chart tool's value texts of one stat, by weapon name.
std::map<std::string, std::string> chartValues(const std::string& args) {
    zv::test::ProgramRun run =
        zv::test::runProgram(std::string(ZV_BINARY_DIR) + "/zorvik chart --content " + kDemo +
                             "/ZorvikV2.json --game MW --mode MP " + args + " --json 2>/dev/null");
    std::map<std::string, std::string> values;
    nlohmann::json chart = nlohmann::json::parse(run.out, nullptr, false);
    if (!chart.is_discarded()) {
        for (const auto& row : chart["rows"]) {
            values[row["weapon"]] = row["value"];
        }
    }
    return values;
}

// The table on screen: column header → cells in weapon order (main weapon first).
std::map<std::string, std::vector<std::string>> tableOnScreen(AppHarness& app) {
    std::map<std::string, std::vector<std::string>> table;
    zv::GameObject* columns =
        app.driver().find("Canvas/Compare/Table/TableScroll/Content/StatsColumns");
    if (columns == nullptr) {
        return table;
    }
    for (zv::GameObject* column : columns->children()) {
        // The cells stand in reverse: the last weapon first, the header last.
        std::vector<std::string> cells;
        for (zv::GameObject* cell : column->children()) {
            cells.insert(cells.begin(), cell->getComponent<StatRow>()->title->text());
        }
        const std::string header = cells.front();
        cells.erase(cells.begin());
        table[header] = cells;
    }
    return table;
}

TEST(Compare, PickAMainWeaponAndThreeOthersAndReadTheTable) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    // The weapon list puts MW into multiplayer, the tool's default.
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap COMPARE");
    app.run("settle");
    app.run("expect-text \"Select Main Weapon\"");
    // Done with nothing marked keeps the picker open and builds no table.
    app.run("tap DONE");
    app.run("expect-text \"Select Main Weapon\"");
    EXPECT_FALSE(CompareWeaponsController::Instance()->mainWeapon.has_value());

    app.run("tap \"Talvek 9\"");
    app.run("tap \"Brenna AR\""); // the limit of one: ignored
    app.run("tap DONE");
    ASSERT_TRUE(CompareWeaponsController::Instance()->mainWeapon.has_value());
    app.run("tap \"ADD WEAPONS\"");
    app.run("expect-text \"Select 10 Weapons\"");
    for (const char* weapon : {"Brenna AR", "Korsa-5", "Vantor C2"}) {
        app.run(std::string("tap \"") + weapon + "\"");
    }
    app.run("tap DONE");
    ASSERT_EQ(CompareWeaponsController::Instance()->otherWeapons->size(), 3u);

    auto table = tableOnScreen(app);
    const auto rpm = chartValues("--stat RPM");
    ASSERT_EQ(table["Fire Rate"].size(), 4u);
    EXPECT_EQ(table["Fire Rate"][0], rpm.at("Talvek 9")) << "the main weapon shows no difference";
    EXPECT_EQ(table["Fire Rate"][1], rpm.at("Brenna AR") + "\n<color=#FE6043>-50");
    EXPECT_EQ(table["Fire Rate"][3].substr(0, rpm.at("Vantor C2").size()), rpm.at("Vantor C2"));

    // Damage stats at 12.5 m.
    app.run("tap \"DAMAGE STATS\"");
    CompareWeaponsController::Instance()->currentRange = 12.5f;
    app.run("tap \"DAMAGE STATS\"");
    table = tableOnScreen(app);
    EXPECT_EQ(table.size(), 40u);
    const auto ttk = chartValues("--stat TTK --body HEAD --range 12.5");
    ASSERT_EQ(table["TTK\nHEAD"].size(), 4u);
    EXPECT_EQ(table["TTK\nHEAD"][0], ttk.at("Talvek 9"));
    const std::string korsa = table["TTK\nHEAD"][2];
    EXPECT_EQ(korsa.substr(0, korsa.find('\n')), ttk.at("Korsa-5"));
    app.run("expect-text 12.5");
}

TEST(Compare, TheSameWeaponAsMainAndOtherShowsAZeroDifferenceWithoutColour) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("tap \"ADD WEAPONS\"");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    auto table = tableOnScreen(app);
    ASSERT_EQ(table["Fire Rate"].size(), 2u);
    EXPECT_EQ(table["Fire Rate"][1], table["Fire Rate"][0] + "\n0");
    // The name column: the plain entry's name with an empty second line.
    zv::GameObject* names =
        app.driver().find("Canvas/Compare/Table/TableScroll/Content/WeaponColumns");
    ASSERT_EQ(names->childCount(), 3u);
    EXPECT_EQ(names->child(0)->getComponent<WeaponRow>()->weaponName->text(), "Talvek 9\n");
}

} // namespace
} // namespace zorvik::test
