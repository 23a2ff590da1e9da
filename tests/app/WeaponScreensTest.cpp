// The weapons screens on the demo content, driven by taps: the list by class and mode, and the
// stat card, whose texts equal what `zorvik card --json` prints for the same weapon and settings.

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/weapons/DamageStatBox.h"
#include "screens/weapons/DamageStatBoxHeaderLabel.h"
#include "screens/weapons/DamageStatBoxRow.h"
#include "screens/weapons/DamageStatBoxValue.h"
#include "screens/weapons/SingleStat.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "stats/StatCard.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ProgramRun.h"
#include "widgets/ZVGridComponent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorvik::test {
namespace {

// The app and the card tool both read their content from this folder, so a difference between
// their cards cannot come from different data.
constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";

// The app on the demo content, with every stat group, stat and body option switched on (what the
// card tool prints).
struct DemoApp {
    AppHarness app;

    // Starts the app first and then sets the selections on the shared controller. The start is
    // checked with a non-fatal expectation because a constructor cannot hold a fatal one, so a
    // failed start is recorded and the code below still runs.
    DemoApp() {
        app.setBaseUrl(std::string("file://") + kDemo);
        EXPECT_TRUE(app.start());
        WeaponStatController* stats = WeaponStatController::Instance();
        const StatCardSelection everything = StatCardSelection::Everything();
        stats->statOptionStats = everything.statOptionStats;
        stats->selectedStats = everything.selectedStats;
        stats->selectedBodyOptions = everything.selectedBodyOptions;
        stats->Save();
    }

    // Taps a text, scrolling the list down step by step until it is on screen.
    void tapInList(const std::string& text) {
        // Only scrolls down, so the text must be at or below the current position. Each miss moves
        // the list by two wheel steps and lets two frames pass before the next try.
        for (int step = 0; step < 60; ++step) {
            // Goes to the driver directly and reads the result, because a miss is expected until
            // the text has scrolled into view.
            if (app.driver().run("tap \"" + text + "\"").ok) {
                app.run("settle");
                return;
            }
            app.run("wheel Canvas/Weapons/List -2");
            app.run("frames 2");
        }
        // Giving up after 60 tries is recorded without stopping the test, so a caller that depends
        // on the new screen should check that it is there.
        ADD_FAILURE() << "never on screen: " << text;
    }

    // Expects the home screen to be showing. The game and the weapon are found by their text, the
    // mode by its object path; an empty path leaves the list in the mode it opens with.
    void open(const std::string& game, const std::string& modeButton, const std::string& weapon) {
        app.run("tap \"" + game + "\"");
        app.run("tap WEAPONS");
        app.run("settle");
        if (!modeButton.empty()) {
            app.run("tap-path " + modeButton);
            app.run("settle");
        }
        tapInList(weapon);
    }
};

// A label that was never connected gives a marker instead of a crash. The marker also tells lines
// without a name label apart from real stat lines, which the working loadout test uses to filter
// them out.
std::vector<std::string> labelsOf(const std::vector<zv::Ref<zv::Label>>& labels) {
    std::vector<std::string> out;
    for (const auto& label : labels) {
        out.push_back(label ? label->text() : "<unwired>");
    }
    return out;
}

// The card on screen as the tool's JSON shapes it.
nlohmann::json cardOnScreen() {
    nlohmann::json card;
    card["statLines"] = nlohmann::json::array();
    card["tables"] = nlohmann::json::array();
    auto* container =
        zv::Navigator::current()->currentScreen()->getComponentInChildren<WeaponStatsContainer>();
    // With no stats container on the current screen the card stays empty. Two empty cards would
    // compare as equal, which is why the tests also require that the tables are not empty.
    if (container == nullptr) {
        return card;
    }
    // The container's children are read in their order on screen, and that order is part of the
    // comparison. A stat line is a component of the child itself, while a table may lie deeper
    // inside it, so the two are searched differently.
    for (zv::GameObject* child : container->gameObject().children()) {
        if (auto* line = child->getComponent<SingleStat>()) {
            auto texts = labelsOf({line->statNameText, line->statValue, line->statChange});
            card["statLines"].push_back(
                nlohmann::json{{"label", texts[0]}, {"value", texts[1]}, {"change", texts[2]}});
        }
        auto* table = child->getComponentInChildren<DamageStatBox>();
        if (table == nullptr) {
            continue;
        }
        nlohmann::json t{{"headers", nlohmann::json::array()}, {"rows", nlohmann::json::array()}};
        for (auto* label :
             table->gameObject().getComponentsInChildren<DamageStatBoxHeaderLabel>()) {
            t["headers"].push_back(label->labelText->text());
        }
        for (auto* row : table->gameObject().getComponentsInChildren<DamageStatBoxRow>()) {
            nlohmann::json cells = nlohmann::json::array();
            for (auto* cell : row->gameObject().getComponentsInChildren<DamageStatBoxValue>()) {
                cells.push_back(cell->statValueText->text());
            }
            t["rows"].push_back(
                nlohmann::json{{"label", row->statNameText->text()}, {"cells", cells}});
        }
        card["tables"].push_back(t);
    }
    return card;
}

// The same fields of the tool's card.
nlohmann::json cardOfTool(const std::string& game, const std::string& mode,
                          const std::string& weapon, const std::string& more = "") {
    // Error output is dropped here, since a stray message in the text would break the JSON. The
    // weapon is quoted because names such as "Talvek 9 Stub" contain spaces, an empty mode leaves
    // the option out, and `more` is appended as written, so it must begin with a space.
    zv::test::ProgramRun run = zv::test::runProgram(
        std::string(ZV_BINARY_DIR) + "/zorvik card --content " + kDemo + "/ZorvikV2.json --game " +
        game + (mode.empty() ? "" : " --mode " + mode) + " --weapon \"" + weapon + "\"" + more +
        " --json 2>/dev/null");
    EXPECT_EQ(run.status, 0) << run.out;
    // Exceptions are switched off, so bad output comes back as a discarded value. It is then
    // reported with its text and an empty card is returned.
    nlohmann::json full = nlohmann::json::parse(run.out, nullptr, false);
    nlohmann::json card{{"statLines", nlohmann::json::array()},
                        {"tables", nlohmann::json::array()}};
    if (full.is_discarded()) {
        ADD_FAILURE() << "not JSON: " << run.out;
        return card;
    }
    for (const auto& line : full["statLines"]) {
        card["statLines"].push_back(nlohmann::json{
            {"label", line["label"]}, {"value", line["value"]}, {"change", line["change"]}});
    }
    // The tool keeps damage lines in a list of their own, while the screen shows them as ordinary
    // stat lines. They are added after the others to give both cards the same order.
    for (const auto& line : full["damageLines"]) {
        card["statLines"].push_back(nlohmann::json{
            {"label", line["label"]}, {"value", line["value"]}, {"change", line["change"]}});
    }
    for (const auto& table : full["tables"]) {
        nlohmann::json t{{"headers", table["headers"]}, {"rows", nlohmann::json::array()}};
        for (const auto& row : table["rows"]) {
            t["rows"].push_back(nlohmann::json{{"label", row["label"]}, {"cells", row["cells"]}});
        }
        card["tables"].push_back(t);
    }
    return card;
}

TEST(WeaponScreens, TheStatCardShowsWhatTheCardToolPrints) {
    struct Case {
        const char* game;
        const char* gameButton;
        const char* modeButton; // path of the mode button to tap, or ""
        const char* mode;       // the same mode for the tool
        const char* weapon;
        const char* why;
    };
    // An empty mode button does not mean that no mode is set: for MW and Cold War the list opens
    // in multiplayer, so the tool is told MP. Warzone gets no mode on either side. Korsa-5 appears
    // twice to show that changing the mode changes the bands on both sides alike.
    const Case cases[] = {
        {"MW", "MW", "", "MP", "Korsa-5", "several bands per mode"},
        {"MW", "MW", "Canvas/Weapons/Modes/MWBox/CDL", "CDL", "Korsa-5", "the CDL bands"},
        {"MW", "MW", "", "MP", "Talvek 9 Stub", "a variant with a built-in attachment"},
        {"CW", "COLD WAR", "", "MP", "Brill 19", "burst fire"},
        {"CW", "COLD WAR", "Canvas/Weapons/Modes/CWBox/Zombies", "ZOMBIES", "Kessen T3",
         "burst fire in zombies"},
        {"WZ", "WARZONE", "", "", "Pell 38", "warzone health"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + ": " + c.why);
        // A new app for each case keeps the mode, health and loadout of one weapon from reaching
        // the next.
        DemoApp demo;
        demo.open(c.gameButton, c.modeButton, c.weapon);
        // Fatal, because reading the card from any other screen would only add confusing
        // differences. It ends the whole test, so later cases are not run.
        ASSERT_EQ(zv::Navigator::current()->currentName(), "Card");
        demo.app.run("expect-text \"" + std::string(c.weapon) + "\"");
        const nlohmann::json shown = cardOnScreen();
        const nlohmann::json printed = cardOfTool(c.game, c.mode, c.weapon);
        // Guards the two comparisons below, which would also hold if both sides had found nothing.
        EXPECT_FALSE(shown["tables"].empty());
        EXPECT_EQ(shown["statLines"], printed["statLines"]);
        EXPECT_EQ(shown["tables"], printed["tables"]);
    }
}

// The attachments the player chose stay through a change of the stat options: the card shows
// them, at the new health, as the card tool does.
TEST(WeaponScreens, TheWorkingLoadoutStaysWhenTheStatOptionsClose) {
    DemoApp demo;
    demo.open("MW", "", "Talvek 9");
    const std::string slots = "Canvas/WeaponStatCard/Attachments/AttachmentSlots/";
    for (const auto& [slot, attachment] :
         std::vector<std::pair<int, std::string>>{{1, "Hush Suppressor"}, {7, "Long Mag"}}) {
        demo.app.run("tap-path " + slots + "Slot" + std::to_string(slot));
        // The tap is part of the loop condition, so scrolling stops at the first hit. Running out
        // of its 30 tries reports nothing here; the count of attachments after the loop catches
        // it.
        for (int step = 0; step < 30 && !demo.app.driver().run("tap \"" + attachment + "\"").ok;
             ++step) {
            demo.app.run("wheel Canvas/WeaponStatCard/Panes/AttachmentsScrollView -2");
            demo.app.run("frames 2");
        }
    }
    ASSERT_EQ(WeaponStatController::Instance()->currentLoadout->Attachments.size(), 2u);
    demo.app.run("tap OPTIONS");
    demo.app.run("settle");
    demo.app.run("slide Canvas/WeaponStatCard/StatOptions/Sheet/OptionsScroll/Content/"
                 "HealthSection/HealthSlider 5");
    // The health is read back from the controller and not worked out from the slider position, so
    // the tool gets exactly the value the card uses.
    const std::int32_t health = WeaponStatController::Instance()->currentHealth;
    // At an unchanged health of 100 the test could not tell whether the card was worked out again
    // for the new value.
    ASSERT_NE(health, 100);
    demo.app.run("tap DONE");
    demo.app.run("settle");
    EXPECT_EQ(WeaponStatController::Instance()->currentLoadout->Attachments.size(), 2u);
    demo.app.run("expect-text \"Hush Suppressor\"");
    demo.app.run("expect-text \"Long Mag\"");
    nlohmann::json shown = cardOnScreen();
    // The attachments' notes are lines of their own, without a label (the tool's "notes").
    std::erase_if(shown["statLines"].get_ref<nlohmann::json::array_t&>(),
                  [](const nlohmann::json& line) { return line["label"] == "<unwired>"; });
    // The numbers before the equals signs are the slots tapped above: Slot1 holds the suppressor
    // and Slot7 the magazine.
    const nlohmann::json printed =
        cardOfTool("MW", "MP", "Talvek 9",
                   " --attachment \"1=Hush Suppressor\" --attachment \"7=Long Mag\" --health " +
                       std::to_string(health));
    EXPECT_FALSE(shown["tables"].empty());
    EXPECT_EQ(shown["statLines"], printed["statLines"]);
    EXPECT_EQ(shown["tables"], printed["tables"]);
    // A weapon opened from the list starts empty.
    demo.app.run("tap BACK");
    demo.app.run("settle");
    demo.tapInList("Talvek 9");
    // Choosing the same weapon again must not bring back the two attachments, so the working
    // loadout lasts only as long as the card is open.
    EXPECT_TRUE(WeaponStatController::Instance()->currentLoadout->Attachments.empty());
}

TEST(WeaponScreens, ModesSetTheHealthAndBackReturnsToTheListAsItWas) {
    DemoApp demo;
    AppHarness& app = demo.app;
    // The MW list starts in multiplayer (the start-up mode is warzone) at health 100.
    app.run("tap WEAPONS");
    app.run("settle");
    WeaponStatController* stats = WeaponStatController::Instance();
    EXPECT_EQ(stats->mwGameMode, MWGameMode::Multiplayer);
    EXPECT_EQ(stats->currentHealth, 100);
    app.run("expect-text \"ASSAULT RIFLES\"");
    app.run("tap-path Canvas/Weapons/Modes/MWBox/CDL");
    EXPECT_EQ(stats->mwGameMode, MWGameMode::CDL);

    app.run("wheel Canvas/Weapons/List -6");
    app.run("settle");
    // The offset is 0 at the top of the list and grows as it scrolls down.
    const float scrolled =
        app.driver().find("Canvas/Weapons/List/WeaponStatContainer")->rect.anchoredPosition.y;
    EXPECT_GT(scrolled, 0.0f);
    demo.tapInList("Dorrow 8");
    ASSERT_EQ(zv::Navigator::current()->currentName(), "Card");
    // A card scrolled down and left opens at its first stat line the next time.
    const auto statsTop = [&] {
        // Looks the container up again at each call, so the value is that of the card now open and
        // not of an object kept from the earlier visit.
        return app.driver()
            .find("Canvas/WeaponStatCard/Panes/StatsScrollView/WeaponStatsContainer")
            ->rect.anchoredPosition.y;
    };
    app.run("wheel Canvas/WeaponStatCard/Panes/StatsScrollView -6");
    app.run("settle");
    // Without proof that the card had scrolled, finding it at 0 after reopening would show
    // nothing.
    EXPECT_GT(statsTop(), 0.0f);
    app.run("tap BACK");
    demo.tapInList("Dorrow 8");
    app.run("settle");
    EXPECT_EQ(statsTop(), 0.0f);
    app.run("tap BACK");
    EXPECT_EQ(zv::Navigator::current()->currentName(), "WEAPONS");
    EXPECT_EQ(stats->mwGameMode, MWGameMode::CDL) << "back keeps the mode";
    // Compared with 0 and not with the earlier offset, because tapInList may have scrolled further
    // down to reach the weapon.
    EXPECT_GT(app.driver().find("Canvas/Weapons/List/WeaponStatContainer")->rect.anchoredPosition.y,
              0.0f)
        << "and the place in the list";
    app.host().pressBack(); // Escape
    EXPECT_EQ(zv::Navigator::current()->currentName(), "Home");
    // A second press with no screen left to return to must leave the home screen in place.
    app.host().pressBack();
    EXPECT_EQ(zv::Navigator::current()->currentName(), "Home") << "back on home does nothing";

    // Cold War: zombies keep the game's health.
    app.run("tap \"COLD WAR\"");
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap-path Canvas/Weapons/Modes/CWBox/Zombies");
    EXPECT_EQ(stats->cwGameMode, CWGameMode::CW_Zombies);
    EXPECT_EQ(stats->currentHealth, 150);
    // Changing the mode also changes which weapons are listed: this one must be gone from the
    // zombies list.
    app.run("expect-no-text \"Wrenfield HX\"");
}

// Every class of every game's list, the first as the last, has its grid of two cells a row at
// the list's width, and each cell keeps the template's aspect ratio.
TEST(WeaponScreens, EveryClassGridHasTwoCellsARowAtTheListsWidth) {
    DemoApp demo;
    AppHarness& app = demo.app;
    for (const char* game : {"MW", "COLD WAR", "WARZONE"}) {
        SCOPED_TRACE(game);
        app.run("tap \"" + std::string(game) + "\"");
        app.run("tap WEAPONS");
        app.run("settle");
        zv::GameObject* list = app.driver().find("Canvas/Weapons/List/WeaponStatContainer");
        ASSERT_NE(list, nullptr);
        const std::vector<ZVGridComponent*> grids =
            list->getComponentsInChildren<ZVGridComponent>();
        // One grid would only be compared with itself, so at least two are needed before the first
        // can serve as the measure for the others.
        ASSERT_GE(grids.size(), 2u);
        const float gridWidth = zv::rectSize(grids.front()->gameObject()).x;
        EXPECT_GT(gridWidth, 500.0f);
        for (ZVGridComponent* grid : grids) {
            EXPECT_FLOAT_EQ(zv::rectSize(grid->gameObject()).x, gridWidth);
            ASSERT_GT(grid->gameObject().childCount(), 0u);
            for (zv::GameObject* row : grid->gameObject().children()) {
                // Holds for the last row too, so a class with an odd number of weapons still needs
                // a second cell to fill its row.
                ASSERT_EQ(row->childCount(), 2u);
                for (zv::GameObject* cell : row->children()) {
                    // The spacing is taken off once because two cells have one gap between them: a
                    // grid 620 wide with a spacing of 20 gives cells of (620 - 20) / 2 = 300. At a
                    // ratio of 1.5, width to height, such a cell would be 200 high.
                    EXPECT_NEAR(zv::rectSize(*cell).x, (gridWidth - grid->cellSpacingX) / 2, 0.5f);
                    EXPECT_NEAR(zv::rectSize(*cell).x / zv::rectSize(*cell).y, grid->ratio, 0.01f);
                }
            }
        }
        // Returns to the home screen, where the next round finds the button of its game.
        app.run("tap BACK");
    }
}

} // namespace
} // namespace zorvik::test
