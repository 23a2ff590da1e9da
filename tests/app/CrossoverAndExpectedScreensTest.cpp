// The TTK graph's crossover strip and the stat card's expected row on the demo content, driven by
// taps: what they show equals what `zorvik crossover` and `zorvik card --headshot-share` print for
// the same weapons and settings; the expected row's setting starts off and is kept.

#include "app/WeaponStatController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/compare/CrossoverStrip.h"
#include "screens/compare/TTKGraphView.h"
#include "screens/compare/WeaponSelect.h"
#include "screens/weapons/DamageStatBox.h"
#include "screens/weapons/DamageStatBoxRow.h"
#include "screens/weapons/DamageStatBoxValue.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "stats/StatCard.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// Checks two screens against the command-line tool: a test taps its way through the app, reads the
// widgets' texts, runs the tool as a separate process on the same content and expects equal lines.
// Both sides are flattened to vectors of strings, so one comparison covers labels, values and
// order. The crossover command takes its settings from the running WeaponStatController, so it has
// to be built after the taps that set them. The card command has its weapon, game and mode fixed,
// and the taps must lead to that same card.
constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";

// A final newline adds no empty entry: two printed lines give two strings, and empty output gives
// an empty vector.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Taps an entry of the graph's picker, scrolling its list as needed (the screen is landscape).
void tapInPicker(AppHarness& app, const std::string& text) {
    app.run("wheel Canvas/TTKGraph/WeaponSelect/List 40");
    app.run("frames 2");
    // A miss is expected while the entry is out of view, so the driver's result is read here
    // instead of failing the test. Up to 40 tries go down the list, two wheel steps at a time.
    for (int step = 0; step < 40; ++step) {
        if (app.driver().run("tap \"" + text + "\"").ok) {
            return;
        }
        app.run("wheel Canvas/TTKGraph/WeaponSelect/List -2");
        app.run("frames 2");
    }
    ADD_FAILURE() << "no entry " << text;
}

// `zorvik crossover` for the graph's weapons, in the graph's order, with the app's settings.
std::vector<std::string> crossoverOfTool(const std::vector<LoadedWeapon>& weapons,
                                         const std::string& body) {
    // Needs a running app: game, health and mode are whatever the screens last left in the
    // controller.
    const StatContext context = WeaponStatController::Instance()->GetStatContext();
    std::string command = std::string(ZV_BINARY_DIR) + "/zorvik crossover --content " + kDemo +
                          "/ZorvikV2.json --game " + context.codGame + " --health " +
                          std::to_string(context.currentHealth) + " --body " + body;
    if (!context.gameModeCode.empty()) {
        command += " --mode " + context.gameModeCode;
    }
    for (const LoadedWeapon& weapon : weapons) {
        command += " --weapon \"" + weapon.weapon->WeaponName.str() + "\"";
    }
    // Error output is merged in so a failed run explains itself in the message; it also means that
    // a warning would count as a line in the comparison.
    zv::test::ProgramRun run = zv::test::runProgram(command + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    return linesOf(run.out);
}

TEST(CrossoverStrip, TheStripUnderTheGraphListsWhatTheCrossoverToolPrints) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    // The weapon list sets the game's mode and health (MW multiplayer, 100).
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap BACK");
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("tap \"TTK GRAPH\"");
    app.run("settle");

    zv::GameObject* screen = app.driver().find("Canvas/TTKGraph");
    ASSERT_NE(screen, nullptr);
    auto* view = screen->getComponent<TTKGraphView>();
    auto* strip = screen->getComponentInChildren<CrossoverStrip>();
    ASSERT_NE(strip, nullptr);
    // One weapon: a hint instead of a list (the comparison's weapon, marked, taken off first).
    tapInPicker(app, "Talvek 9");
    // Talvek 9 is toggled off and Pell 38 on, which leaves one weapon, and a single line has
    // nothing to cross.
    tapInPicker(app, "Pell 38");
    app.run("tap DONE");
    app.run("settle");
    EXPECT_TRUE(strip->intervals().empty());
    app.run("expect-text \"" + std::string(CrossoverStrip::kHint) + "\"");

    app.run("tap \"PICK WEAPONS\"");
    for (const char* weapon : {"Talvek 9", "Brenna AR", "Korsa-5"}) {
        tapInPicker(app, weapon);
    }
    app.run("tap DONE");
    app.run("settle");
    // A copy, in the graph's order, since the tool has to get the weapons in that order. Four are
    // expected: Pell 38 is still marked and three were added.
    const std::vector<LoadedWeapon> picked = *view->weaponSelect->selectedWeapons;
    ASSERT_EQ(picked.size(), 4u);

    for (const char* body : {"CHEST", "LIMBS"}) {
        SCOPED_TRACE(body);
        // CHEST is the graph's body at the start, so the first pass leaves the options alone; only
        // LIMBS has to be picked.
        if (std::string(body) != "CHEST") {
            app.run("tap OPTIONS");
            app.run("settle");
            app.run("wheel Canvas/TTKGraph/GraphStatOptions/Options -20");
            app.run("frames 30");
            app.run("tap " + std::string(body));
            app.run("tap DONE");
            app.run("settle");
        }
        const std::vector<std::string> printed = crossoverOfTool(picked, body);
        // Two lines mean at least one change of winner; without this check a trivial list would
        // satisfy the comparisons below.
        ASSERT_GE(printed.size(), 2u) << "the demo weapons cross";
        EXPECT_EQ(strip->lines(), printed);
        // On screen: one line each, in the winner's colour, and one segment each.
        std::vector<std::string> shown;
        for (auto* label : strip->listContainer->getComponentsInChildren<zv::Label>()) {
            const std::string text = label->text();
            // Cuts the colour tag, which ends at the first '>'. For a label without one, find
            // returns npos, npos + 1 wraps to 0 and the whole text is kept.
            shown.push_back(text.substr(text.find('>') + 1));
        }
        EXPECT_EQ(shown, printed);
        std::vector<zv::Image*> segments;
        for (zv::GameObject* child : strip->stripContainer->children()) {
            segments.push_back(child->getComponent<zv::Image>());
        }
        ASSERT_EQ(segments.size(), printed.size());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // An interval's weapon is an index, and the same index picks the weapon's colour.
            EXPECT_EQ(segments[i]->color, strip->lineColors[strip->intervals()[i].weapon]);
        }
        // The last interval has to reach 100; a list that ended at the last crossing would fail
        // here.
        EXPECT_FLOAT_EQ(strip->intervals().back().to, 100.0f);
    }
}

// The TTK and SHOTS rows of the card on screen, labelled.
std::vector<std::string> rowsOnScreen(AppHarness& app) {
    std::vector<std::string> rows;
    zv::GameObject* card = app.driver().find("Canvas/WeaponStatCard");
    auto* container =
        card != nullptr ? card->getComponentInChildren<WeaponStatsContainer>() : nullptr;
    if (container == nullptr) {
        ADD_FAILURE() << "no card on screen";
        return rows;
    }
    for (zv::GameObject* child : container->gameObject().children()) {
        auto* table = child->getComponentInChildren<DamageStatBox>();
        if (table == nullptr) {
            continue;
        }
        for (auto* row : table->gameObject().getComponentsInChildren<DamageStatBoxRow>()) {
            std::string line = row->statNameText->text();
            for (auto* cell : row->gameObject().getComponentsInChildren<DamageStatBoxValue>()) {
                line += "|" + cell->statValueText->text();
            }
            rows.push_back(line);
        }
    }
    return rows;
}

// Gives the tool's card in the same label|cell|cell form as rowsOnScreen, so the two compare
// directly. Error output is dropped because only JSON may reach the parser.
std::vector<std::string> rowsOfTool(const std::string& extra) {
    zv::test::ProgramRun run = zv::test::runProgram(
        std::string(ZV_BINARY_DIR) + "/zorvik card --content " + kDemo +
        "/ZorvikV2.json --game MW --mode MP --weapon Korsa-5 --json " + extra + " 2>/dev/null");
    EXPECT_EQ(run.status, 0) << run.out;
    std::vector<std::string> rows;
    const nlohmann::json card = nlohmann::json::parse(run.out);
    for (const auto& table : card["tables"]) {
        for (const auto& row : table["rows"]) {
            std::string line = row["label"];
            for (const auto& cell : row["cells"]) {
                line += "|" + cell.get<std::string>();
            }
            rows.push_back(line);
        }
    }
    return rows;
}

TEST(ExpectedRow, TheOptionAddsTheToolsExpectedRowAndIsKept) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    WeaponStatController* settings = WeaponStatController::Instance();
    EXPECT_FALSE(settings->expectedShown) << "off at first start";
    const StatCardSelection everything = StatCardSelection::Everything();
    // The card shows only the body parts selected, while the tool is given no selection; selecting
    // everything makes both list the same rows.
    settings->selectedBodyOptions = everything.selectedBodyOptions;
    settings->Save();
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap Korsa-5");
    app.run("settle");
    EXPECT_EQ(rowsOnScreen(app), rowsOfTool(""));

    app.run("tap OPTIONS");
    app.run("settle");
    app.run("drag Canvas/WeaponStatCard/StatOptions/Sheet/OptionsScroll 0 20000 0.5");
    app.run("frames 180");
    app.run("tap \"EXPECTED (HEAD 50 %)\"");
    // The slider counts in steps of 5 %: position 7 gives 35.
    app.run("slide Canvas/WeaponStatCard/StatOptions/Sheet/OptionsScroll/Content/ExpectedSection/"
            "ExpectedShareSlider 7");
    app.run("expect-text \"EXPECTED (HEAD 35 %)\"");
    app.run("tap DONE");
    app.run("settle");
    const std::vector<std::string> shown = rowsOnScreen(app);
    EXPECT_EQ(shown, rowsOfTool("--headshot-share 35"));
    // The bar after the label makes the match exact, and two hits mean one row each for TTK and
    // SHOTS.
    EXPECT_EQ(std::count_if(
                  shown.begin(), shown.end(),
                  [](const std::string& row) { return row.starts_with("EXPECTED (35% HEAD)|"); }),
              2);

    // Kept in the preferences: the next start shows the row again.
    app.stop();
    ASSERT_TRUE(app.start());
    // Fetched again, as the earlier pointer belongs to the run that was stopped.
    settings = WeaponStatController::Instance();
    EXPECT_TRUE(settings->expectedShown);
    EXPECT_EQ(settings->expectedHeadShare, 35);
}

} // namespace
} // namespace zorvik::test
