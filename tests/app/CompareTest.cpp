// The comparison through the driver on the demo content: the picker's marks and limit, the table's
// cells against the chart tool's values for the same weapons, stat and range, and no table without
// a main weapon.

#include "content/DataController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Raycaster.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/compare/CompareWeaponsView.h"
#include "screens/compare/CrossoverStrip.h"
#include "screens/compare/SelectionRow.h"
#include "screens/compare/StatRow.h"
#include "screens/compare/WeaponRow.h"
#include "screens/compare/WeaponSelect.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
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

// The table scrolled both ways keeps its header line at the top and its name column at the left
// (as a spreadsheet does), and a tap there reaches the header or the name, not what scrolled
// under it.
TEST(Compare, TheHeaderLineAndTheNameColumnStayInViewWhileTheTableScrolls) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    // A short window, so that the table scrolls down too.
    app.setWindowSize(540, 700);
    ASSERT_TRUE(app.start());
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("tap \"ADD WEAPONS\"");
    for (const char* weapon : {"Brenna AR", "Korsa-5", "Vantor C2", "Pell 38"}) {
        app.run(std::string("tap \"") + weapon + "\"");
    }
    app.run("tap DONE");
    app.run("tap \"DAMAGE STATS\"");
    app.run("settle");
    const std::string table = "Canvas/Compare/Table/TableScroll";
    zv::GameObject* view = app.driver().find(table);
    zv::GameObject* names = app.driver().find(table + "/Content/WeaponColumns");
    zv::GameObject* columns = app.driver().find(table + "/Content/StatsColumns");
    ASSERT_TRUE(view && names && columns);
    zv::GameObject* corner = names->child(names->childCount() - 1)->findChild("Face");
    // The last weapon's name, at the bottom: still in view when scrolled down.
    zv::GameObject* mainName = names->child(0)->findChild("Face");
    zv::GameObject* firstColumn = columns->child(0);
    zv::GameObject* header = firstColumn->child(firstColumn->childCount() - 1)->findChild("Face");
    zv::GameObject* firstCell = firstColumn->child(0);
    ASSERT_TRUE(corner && mainName && header && firstCell);
    const zv::Rect viewRect = zv::rectOnCanvas(*view);
    const zv::Rect cornerBefore = zv::rectOnCanvas(*corner);
    const zv::Rect nameBefore = zv::rectOnCanvas(*mainName);
    const zv::Rect headerBefore = zv::rectOnCanvas(*header);
    const zv::Rect cellBefore = zv::rectOnCanvas(*firstCell);

    // A slow drag left and up: the content moves, nothing glides on. The table is shorter than
    // the view, so it springs back down once let go: read it at the frame of the release.
    app.run("drag " + table + " -500 250 1");
    app.run("frames 1");
    const zv::Rect cellAfter = zv::rectOnCanvas(*firstCell);
    ASSERT_LT(cellAfter.x, cellBefore.x - 200) << "the table scrolled sideways";
    ASSERT_GT(cellAfter.y, cellBefore.y + 100) << "the table scrolled down";

    const zv::Rect cornerAfter = zv::rectOnCanvas(*corner);
    const zv::Rect nameAfter = zv::rectOnCanvas(*mainName);
    const zv::Rect headerAfter = zv::rectOnCanvas(*header);
    // The corner stays put, the name column keeps its x, the header line its y.
    EXPECT_NEAR(cornerAfter.x, cornerBefore.x, 0.5f);
    EXPECT_NEAR(cornerAfter.y, cornerBefore.y, 0.5f);
    EXPECT_NEAR(nameAfter.x, nameBefore.x, 0.5f);
    EXPECT_NEAR(nameAfter.y, nameBefore.y + (cellAfter.y - cellBefore.y), 0.5f);
    EXPECT_NEAR(headerAfter.y, headerBefore.y, 0.5f);
    EXPECT_NEAR(headerAfter.x, headerBefore.x + (cellAfter.x - cellBefore.x), 0.5f);
    EXPECT_GE(headerAfter.y + headerAfter.height, viewRect.y + viewRect.height - 0.5f)
        << "the header line is at the top of the view";

    // Hit-testing where the header and the name show finds them, over the cells beneath.
    const zv::Canvas* canvas = zv::Canvas::rootCanvas(*view);
    auto hit = [&](const zv::Rect& r) {
        return zv::Raycaster::raycast(app.host().scene(), canvas->canvasToScreen(r.center()));
    };
    const zv::Rect mainNameCell = zv::rectOnCanvas(*mainName->parent());
    EXPECT_EQ(hit({nameAfter.x, mainNameCell.y, 100, mainNameCell.height}), mainName);
    // A header that stands beside the name column now (the first went under it).
    zv::GameObject* shownHeader = nullptr;
    for (zv::GameObject* column : columns->children()) {
        zv::GameObject* face = column->child(column->childCount() - 1)->findChild("Face");
        if (zv::rectOnCanvas(*face).x > nameAfter.x + nameAfter.width) {
            shownHeader = face;
            break;
        }
    }
    ASSERT_NE(shownHeader, nullptr);
    const zv::Rect shown = zv::rectOnCanvas(*shownHeader);
    EXPECT_NEAR(shown.y, headerBefore.y, 0.5f);
    EXPECT_EQ(hit({shown.x + 20, shown.y + 20, 40, 40}), shownHeader);
    // The first header went under the name column, which is drawn over it and takes the tap.
    EXPECT_EQ(hit({nameAfter.x + 20, headerAfter.y + 20, 40, 40}), corner);
    // The corner is over both.
    EXPECT_EQ(hit({cornerAfter.x + 20, cornerAfter.y + 20, 40, 40}), corner);
    // The texts are still those of the table.
    EXPECT_EQ(mainName->getComponentInChildren<zv::Label>()->text(), "Pell 38\n");
    EXPECT_EQ(header->getComponentInChildren<zv::Label>()->text(), "Damage\nHEAD");
}

} // namespace
} // namespace zorvik::test

namespace zorvik::test {
namespace {

std::vector<std::string> namesOnScreen(AppHarness& app) {
    std::vector<std::string> out;
    zv::GameObject* names =
        app.driver().find("Canvas/Compare/Table/TableScroll/Content/WeaponColumns");
    if (names == nullptr) {
        return out;
    }
    // Bottom up, as the cells stand; the corner cell last.
    for (zv::GameObject* cell : names->children()) {
        const std::string text = cell->getComponent<WeaponRow>()->weaponName->text();
        out.insert(out.begin(), text.substr(0, text.find('\n')));
    }
    if (!out.empty()) {
        out.erase(out.begin());
    }
    return out;
}

// The captions of the picker's rows, top down, and which are marked.
std::vector<std::pair<std::string, bool>> pickerRows(const WeaponSelect& picker) {
    std::vector<std::pair<std::string, bool>> out;
    for (zv::GameObject* child : picker.rowContainer->children()) {
        const auto* row = child->getComponent<SelectionRow>();
        out.emplace_back(row->label->text(), row->selectedImage->gameObject().activeSelf());
    }
    return out;
}

void compareThree(AppHarness& app) {
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("expect-text \"" + std::string(CompareWeaponsView::kOnlyMainWeapon) + "\"");
    app.run("tap \"ADD WEAPONS\"");
    app.run("tap \"Korsa-5\"");
    app.run("tap \"Pell 38\"");
    app.run("tap DONE");
    app.run("settle");
}

TEST(CompareFlow, TheComparisonStaysForTheRunAndNewComparisonStartsAfresh) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.run("tap WEAPONS");
    app.run("settle");
    compareThree(app);
    const std::vector<std::string> three{"Talvek 9", "Korsa-5", "Pell 38"};
    ASSERT_EQ(namesOnScreen(app), three);
    app.run("tap \"DAMAGE STATS\"");
    app.run("slide Canvas/Compare/Controls/Range/RangeSlider 70");
    app.run("settle");
    const auto before = tableOnScreen(app);

    // Home and back through the bottom bar: the same weapons, mode and range, no picker.
    app.run("tap BACK");
    app.run("settle");
    app.run("tap COMPARE");
    app.run("settle");
    EXPECT_EQ(namesOnScreen(app), three);
    EXPECT_EQ(tableOnScreen(app), before);
    EXPECT_EQ(CompareWeaponsController::Instance()->currentRange, 35.0f);
    app.run("expect-no-text \"Select Main Weapon\"");
    app.run("expect-no-text \"" + std::string(CompareWeaponsView::kOnlyMainWeapon) + "\"");

    app.run("tap \"NEW COMPARISON\"");
    app.run("settle");
    app.run("expect-text \"Select Main Weapon\"");
    EXPECT_FALSE(CompareWeaponsController::Instance()->mainWeapon.has_value());
    EXPECT_TRUE(CompareWeaponsController::Instance()->otherWeapons->empty());
    EXPECT_TRUE(namesOnScreen(app).empty());
}

TEST(CompareFlow, TheGraphOpensWithTheComparisonMarkedAndOneDoneDrawsIt) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    app.run("tap WEAPONS");
    app.run("settle");
    compareThree(app);
    app.run("tap \"TTK GRAPH\"");
    app.run("settle");
    const auto& picker =
        *app.driver().find("Canvas/TTKGraph/WeaponSelect")->getComponent<WeaponSelect>();
    const auto rows = pickerRows(picker);
    ASSERT_GT(rows.size(), 3u);
    // The marked rows first, in the comparison's order; nothing else marked.
    const std::vector<std::pair<std::string, bool>> top{
        {"Talvek 9", true}, {"Korsa-5", true}, {"Pell 38", true}};
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 3), top);
    for (std::size_t i = 3; i < rows.size(); ++i) {
        EXPECT_FALSE(rows[i].second) << rows[i].first;
    }
    app.run("tap DONE");
    app.run("settle");
    app.run("expect-text \"Talvek 9 vs. Korsa-5 vs. Pell 38\"");
    zv::test::ProgramRun run = zv::test::runProgram(
        std::string(ZV_BINARY_DIR) + "/zorvik crossover --content " + kDemo +
        "/ZorvikV2.json --game MW --mode MP --weapon \"Talvek 9\" --weapon Korsa-5 --weapon "
        "\"Pell 38\" 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> printed;
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
        printed.push_back(run.out.substr(at, end - at));
    }
    ASSERT_FALSE(printed.empty());
    const auto* strip =
        app.driver().find("Canvas/TTKGraph")->getComponentInChildren<CrossoverStrip>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->lines(), printed);
    app.run("expect-text \"" + printed.front() + "\"");
    // The caption counts the intervals: a list longer than its room says so.
    ASSERT_TRUE(strip->caption);
    EXPECT_EQ(strip->caption->text(), CrossoverStrip::CaptionFor(printed.size()));
    EXPECT_EQ(CrossoverStrip::CaptionFor(1), "FASTEST BY RANGE");
    EXPECT_EQ(CrossoverStrip::CaptionFor(6), "FASTEST BY RANGE \u00b7 6 RANGES");
}

TEST(CompareFlow, TheCardsCompareSetsUpThePickerForTheCardsGame) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    // A comparison on MW through the bottom bar first.
    app.run("tap MW");
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("tap BACK");
    app.run("settle");
    // Then a CW card's COMPARE: the card's weapon is the main weapon, the picker lists CW's.
    app.run("tap \"COLD WAR\"");
    app.run("tap WEAPONS");
    app.run("settle");
    const std::string weapon = DataController::Instance()->data.CW_Weapons.front().WeaponName.str();
    app.run("tap \"" + weapon + "\"");
    app.run("settle");
    app.run("tap-path Canvas/WeaponStatCard/TopBar/Compare");
    app.run("settle");
    EXPECT_EQ(namesOnScreen(app), std::vector<std::string>{weapon});
    app.run("tap \"ADD WEAPONS\"");
    const auto& picker =
        *app.driver().find("Canvas/Compare/WeaponSelect")->getComponent<WeaponSelect>();
    std::set<std::string> cw;
    for (const Weapon& w : DataController::Instance()->data.CW_Weapons) {
        cw.insert(w.WeaponName.str());
    }
    const auto rows = pickerRows(picker);
    ASSERT_FALSE(rows.empty());
    for (const auto& [caption, marked] : rows) {
        if (caption.rfind(" - ", 0) != 0) {
            EXPECT_TRUE(cw.count(caption)) << caption << " is no CW weapon";
        }
    }
    app.run("tap \"" + rows[1].first + "\"");
    app.run("tap DONE");
    EXPECT_EQ(namesOnScreen(app).size(), 2u);
}

TEST(CompareFlow, FromMyLoadoutsAddsASavedLoadoutAndComesBack) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    // A saved loadout of the Korsa-5, named on its card.
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap Korsa-5");
    app.run("settle");
    app.run("tap-path Canvas/WeaponStatCard/Attachments/AttachmentSlots/Slot1");
    app.run("tap \"Hush Suppressor\"");
    app.run("tap SAVE");
    app.run("type Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/NameInput "
            "\"Night Raid\"");
    app.run("tap BACK");
    app.run("settle");
    // A comparison of the Talvek 9, then the loadout through FROM MY LOADOUTS.
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("tap \"FROM MY LOADOUTS\"");
    app.run("settle");
    app.run("tap Korsa-5");
    app.run("settle");
    app.run("expect-text \"Night Raid\"");
    app.run("audit");
    app.run("tap-path Canvas/WeaponStatCard/Panes/LoadoutView/Content/LoadoutRow/Body/Open");
    app.run("settle");
    EXPECT_EQ(zv::Navigator::current()->currentScreen()->name(), "Compare");
    const auto& others = *CompareWeaponsController::Instance()->otherWeapons;
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].weapon->WeaponName.str(), "Korsa-5");
    EXPECT_EQ(others[0].loadout->LoadoutName.str(), "Night Raid");
    EXPECT_EQ(namesOnScreen(app), (std::vector<std::string>{"Talvek 9", "Korsa-5"}));
    // The stat card opened from a list afterwards is whole again.
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("settle");
    EXPECT_TRUE(app.driver().find("Canvas/WeaponStatCard/Attachments")->activeSelf());
}

} // namespace
} // namespace zorvik::test
