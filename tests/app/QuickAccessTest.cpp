// The home screen's quick access: which tracked camos, loadouts and stat charts it shows for each
// game and in what rows, and, on the demo content through taps, that a loadout cell opens the
// stat card with that loadout and a chart cell opens the saved chart.

#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/charts/StatChartRow.h"
#include "screens/charts/StatChartsView.h"
#include "screens/home/CamosQuickAccess.h"
#include "screens/home/MainMenu.h"
#include "screens/home/QuickAccessCell.h"
#include "screens/home/QuickAccessRow.h"
#include "screens/weapons/LoadoutRow.h"
#include "screens/weapons/SingleStat.h"
#include "screens/weapons/WeaponStatAttachmentBox.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "stats/StatCard.h"
#include "tests/app/AppHarness.h"
#include "tests/content/ContentDocument.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";
constexpr const char* kScroll = "Canvas/Home/Body/QuickAccess/QuickAccessScroll";

// A null slot and a slot with no cell below it both read "-", so an expected "C1 | -" says that no
// chart or loadout is shown there, not which of the two it is.
std::string slotText(const zv::ObjectRef& slot) {
    auto* cell = slot ? slot->getComponentInChildren<QuickAccessCell>() : nullptr;
    return cell != nullptr ? cell->title->text() : "-";
}

// The quick-access area in order: a fixed row by its name, a camo card by its title, a row as
// "left | right" with a cell by its title and an empty slot as "-".
std::vector<std::string> area() {
    std::vector<std::string> out;
    for (zv::GameObject* child : MainMenu::Instance()->quickAccessContainer->children()) {
        // The hint in place of the camo cards is checked on its own.
        if (child->name() == MainMenu::kCamoHintRow) {
            // The hint row stays a child of the container while it is hidden, and this loop does
            // not look at whether a child is active. Without the skip its name would turn up in
            // the lists that have camo cards too.
            continue;
        }
        // The component decides how a child is listed, and the name is the fallback. The two fixed
        // rows come out by name that way, and so would a child nobody expected, which then fails
        // the comparison instead of going unnoticed.
        if (auto* card = child->getComponent<CamosQuickAccess>()) {
            out.push_back(card->weaponNameTitle->text());
        } else if (auto* row = child->getComponent<QuickAccessRow>()) {
            out.push_back(slotText(row->cellLeft) + " | " + slotText(row->cellRight));
        } else {
            out.push_back(child->name());
        }
    }
    return out;
}

// The ID joins the three values, so camo("M1", "MW", -1) gets "M1MW-1"; two camos in one list must
// differ in at least one of them. The cases use mode -1 for MW, 1 for CW multiplayer and 2 for CW
// zombies.
SavedCamo camo(const std::string& weapon, const std::string& game, int mode, bool tracked = true) {
    SavedCamo c;
    c.camo.WeaponName = weapon;
    c.codGame = game;
    c.nGameMode = mode;
    c.ID = weapon + game + std::to_string(mode);
    c.isFavorite = tracked;
    return c;
}

// The tag is what ties a loadout to a game: it is looked for in that game's weapon list. The ID
// comes from the name, so names within one list must differ.
Loadout loadout(const std::string& name, const std::string& tag) {
    Loadout l;
    l.LoadoutID = name + "-id";
    l.LoadoutName = name;
    l.WeaponTag = tag;
    return l;
}

// No game is set on a chart, which is why the same six charts are expected under MW, CW and WZ.
StatChart chart(const std::string& name) {
    StatChart c;
    c.ID = name + "-id";
    c.Name = name;
    c.statName = "RPM";
    return c;
}

// The order of the vectors is the order of saving: the last element counts as the newest. Camos
// and charts are expected from the end backwards, loadouts from the front.
SavedData saved(std::vector<SavedCamo> camos, std::vector<Loadout> loadouts = {},
                std::vector<StatChart> charts = {}) {
    SavedData data;
    data.savedCamos = std::move(camos);
    data.Loadouts = std::move(loadouts);
    data.statCharts = std::move(charts);
    return data;
}

TEST(QuickAccess, ShowsTheGamesTrackedCamosThenLoadoutsAndChartsTwoToARow) {
    AppHarness app;
    // Each game's weapons; SHARED is in the MW and the CW list.
    app.dir().write("server/Version.json", R"({"VersionNumber":"1","PublishDate":"today"})");
    // "Talvek 9" is in the MW and the WZ list under one name but with two tags. A loadout tagged
    // TALVEK9 must therefore stay out of WZ, which shows that the match goes by tag and not by
    // weapon name.
    app.dir().write(
        "server/ZorvikV2.json",
        contentDocument(R"("version":{"VersionNumber":"1","PublishDate":"today"},)"
                        R"("MW_Weapons":[{"WeaponName":"Talvek 9","WeaponTag":"TALVEK9"},)"
                        R"({"WeaponName":"Brenna AR","WeaponTag":"BRENNAAR"},)"
                        R"({"WeaponName":"Shared","WeaponTag":"SHARED"}],)"
                        R"("CW_Weapons":[{"WeaponName":"Varga AR","WeaponTag":"VARGA"},)"
                        R"({"WeaponName":"Shared","WeaponTag":"SHARED"}],)"
                        R"("WZ_Weapons":[{"WeaponName":"Talvek 9","WeaponTag":"WZTALVEK9"}])"));
    ASSERT_TRUE(app.start());

    // The untracked camo and the CW one are saved after M7 on purpose. Filtering has to come
    // before the limit of five: the last five entries unfiltered are M5, M6, M7, Untracked and C1,
    // which would leave three cards instead of M7 down to M3.
    const std::vector<SavedCamo> sevenMw = {
        camo("M1", "MW", -1), camo("M2", "MW", -1),
        camo("M3", "MW", -1), camo("M4", "MW", -1),
        camo("M5", "MW", -1), camo("M6", "MW", -1),
        camo("M7", "MW", -1), camo("Untracked", "MW", -1, false),
        camo("C1", "CW", 1)};
    // An MW camo sits between the CW ones, so the game filter is tested along with the order. WZ
    // takes mode 1 and drops "Zombies" (mode 2); CW keeps both.
    const std::vector<SavedCamo> cw = {camo("Multiplayer 1", "CW", 1), camo("Zombies", "CW", 2),
                                       camo("MW", "MW", -1), camo("Multiplayer 2", "CW", 1)};
    const std::vector<Loadout> threeMw = {loadout("L1", "TALVEK9"), loadout("L2", "BRENNAAR"),
                                          loadout("L3", "TALVEK9")};
    const std::vector<Loadout> fiveMw = {loadout("L1", "TALVEK9"), loadout("L2", "BRENNAAR"),
                                         loadout("L3", "TALVEK9"), loadout("L4", "BRENNAAR"),
                                         loadout("L5", "TALVEK9")};
    // SHARED is in two lists, so "Both" is expected in MW and in CW. RETIRED is in none of the
    // lists, so "Gone" must not appear in any of the three games.
    const std::vector<Loadout> games = {loadout("CW", "VARGA"), loadout("WZ", "WZTALVEK9"),
                                        loadout("Both", "SHARED"), loadout("MW", "TALVEK9"),
                                        loadout("Gone", "RETIRED")};
    const std::vector<StatChart> six = {chart("C1"), chart("C2"), chart("C3"),
                                        chart("C4"), chart("C5"), chart("C6")};

    struct Case {
        const char* what;
        const char* game;
        SavedData saved;
        // What follows the two fixed rows.
        std::vector<std::string> shown;
    };
    // Loadouts and charts form one sequence that is then cut into pairs. With three loadouts and
    // two charts it reads L1, L2, L3, C2, C1, which gives "L1 | L2", "L3 | C2" and "C1 | -".
    // Limits apply before the pairing: four loadouts from the front, four charts from the newest
    // back.
    const Case cases[] = {
        {"no saved data", "MW", {}, {}},
        {"seven tracked camos: the five saved last, newest first",
         "MW",
         saved(sevenMw),
         {"M7 CAMOS", "M6 CAMOS", "M5 CAMOS", "M4 CAMOS", "M3 CAMOS"}},
        {"WZ shows the tracked CW multiplayer camos",
         "WZ",
         saved(cw),
         {"Multiplayer 2 CAMOS", "Multiplayer 1 CAMOS"}},
        {"CW shows both modes",
         "CW",
         saved(cw),
         {"Multiplayer 2 CAMOS", "Zombies CAMOS", "Multiplayer 1 CAMOS"}},
        {"three loadouts and two charts: the last loadout shares a row with the newest chart",
         "MW",
         saved({}, threeMw, {chart("C1"), chart("C2")}),
         {"L1 | L2", "L3 | C2", "C1 | -"}},
        {"five loadouts: the four saved first", "MW", saved({}, fiveMw), {"L1 | L2", "L3 | L4"}},
        {"loadouts of the game's weapons only (MW)", "MW", saved({}, games), {"Both | MW"}},
        {"loadouts of the game's weapons only (CW)", "CW", saved({}, games), {"CW | Both"}},
        {"loadouts of the game's weapons only (WZ)", "WZ", saved({}, games), {"WZ | -"}},
        {"six charts: the newest four in MW", "MW", saved({}, {}, six), {"C6 | C5", "C4 | C3"}},
        {"six charts: the newest four in CW", "CW", saved({}, {}, six), {"C6 | C5", "C4 | C3"}},
        {"six charts: the newest four in WZ", "WZ", saved({}, {}, six), {"C6 | C5", "C4 | C3"}},
        {"camo cards come before the rows",
         "MW",
         saved({camo("M1", "MW", -1)}, {loadout("L1", "TALVEK9")}, {chart("C1")}),
         {"M1 CAMOS", "L1 | C1"}},
    };
    MainMenu* menu = MainMenu::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved data has to be in place before SetCODGame, whose rebuild of the area reads it.
        // Several cases in a row use MW, so the call must rebuild even when the game does not
        // change.
        DataController::Instance()->savedData = c.saved;
        menu->SetCODGame(c.game);
        std::vector<std::string> expected{"NewsAndTipRow", "ComingThisWeekRow"};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        EXPECT_EQ(area(), expected);
        // The hint stands in for the camo cards while there is none.
        const bool anyCamo = std::any_of(c.shown.begin(), c.shown.end(), [](const std::string& s) {
            return s.find("CAMOS") != std::string::npos;
        });
        // The result of findChild is used without a check: the hint must remain in the container
        // when hidden, with its active flag switched rather than the row removed.
        EXPECT_EQ(menu->quickAccessContainer->findChild(MainMenu::kCamoHintRow)->activeSelf(),
                  !anyCamo);
        // Coming back to the home screen builds the same area again, from scratch.
        menu->gameObject().setActive(false);
        menu->gameObject().setActive(true);
        // Rows left over from the first build would be listed twice here.
        EXPECT_EQ(area(), expected);
    }
}

// Steps on the demo content's screens.
struct Steps {
    // A reference, so the harness must outlive the Steps object.
    AppHarness& app;

    // Starts from a screen that shows the WEAPONS button and ends on the weapon's card. The taps
    // go by visible text, so each screen has to settle before the next one.
    void openWeapon(const std::string& weapon) {
        app.run("tap WEAPONS");
        app.run("settle");
        app.run("tap \"" + weapon + "\"");
        app.run("settle");
    }
    // Opens a slot's list and taps the row of `attachment`, scrolling the list as needed.
    void choose(int slot, const std::string& attachment) {
        // Slots count from 1 in the path and from 0 in slots(): choose(4, ...) fills what
        // slots()[3] returns.
        app.run("tap-path Canvas/WeaponStatCard/Attachments/AttachmentSlots/Slot" +
                std::to_string(slot));
        // The driver is called directly because a failed tap is expected here and means that the
        // row is not in view yet. The list is scrolled one way, so a row above the starting
        // position is not found; after 30 tries the step is recorded as a failure and the test
        // continues.
        for (int step = 0; step < 30; ++step) {
            if (app.driver().run("tap \"" + attachment + "\"").ok) {
                return;
            }
            app.run("wheel Canvas/WeaponStatCard/Panes/AttachmentsScrollView -2");
            app.run("frames 2");
        }
        ADD_FAILURE() << "no row " << attachment;
    }
    // Saves the card's loadout under `name` and goes back home.
    void saveLoadout(const std::string& name) {
        app.run("tap SAVE");
        // The newest loadout of the weapon is the last row of its list.
        zv::GameObject* rows = app.driver().find("Canvas/WeaponStatCard/Panes/LoadoutView/Content");
        // A failed ASSERT leaves this helper, not the calling test, which then goes on from the
        // card. The callers' own check for the Home screen catches that.
        ASSERT_NE(rows, nullptr);
        const auto shown = rows->getComponentsInChildren<LoadoutRow>();
        ASSERT_FALSE(shown.empty());
        app.run("type \"" + shown.back()->gameObject().path() + "/Body/NameInput\" \"" + name +
                "\"");
        // Two steps back, from the card to the weapon list and from there to the home screen,
        // mirroring the two taps of openWeapon().
        app.run("tap BACK");
        app.run("tap BACK");
        app.run("settle");
    }
    std::vector<std::string> slots() {
        auto* group = app.driver()
                          .find("Canvas/WeaponStatCard/Attachments")
                          ->getComponent<WeaponStatAttachmentsGroup>();
        std::vector<std::string> out;
        for (const auto& box : group->slotAttachments) {
            out.push_back(box->attachmentName->text());
        }
        return out;
    }
    // The card's stat lines: value and change.
    std::vector<std::string> statLines() {
        std::vector<std::string> out;
        auto* container =
            app.driver()
                .find("Canvas/WeaponStatCard/Panes/StatsScrollView/WeaponStatsContainer")
                ->getComponent<WeaponStatsContainer>();
        for (zv::GameObject* child : container->gameObject().children()) {
            // Children that are no stat line, and stat lines without a change label, are left out.
            // The rest keep their order on screen, since the comparison with toolLines() is by
            // position.
            if (auto* line = child->getComponent<SingleStat>();
                line != nullptr && line->statChange) {
                out.push_back(line->statValue->text() + " " + line->statChange->text());
            }
        }
        return out;
    }
    // The same lines as the card tool prints them for the weapon with `attachments`.
    static std::vector<std::string> toolLines(const std::string& weapon,
                                              const std::vector<std::string>& attachments) {
        std::string args;
        // Entries have the form "slot=name", such as "1=Hush Suppressor", and are quoted for the
        // shell because the names contain spaces.
        for (const std::string& a : attachments) {
            args += " --attachment \"" + a + "\"";
        }
        // Standard error is dropped so that log lines cannot mix with the JSON that is parsed
        // next.
        zv::test::ProgramRun run = zv::test::runProgram(
            std::string(ZV_BINARY_DIR) + "/zorvik card --content " + kDemo +
            "/ZorvikV2.json --game MW --weapon \"" + weapon + "\"" + args + " --json 2>/dev/null");
        // Parsing without exceptions: output that is not JSON gives a discarded value and so an
        // empty list, not an aborted test. Callers have to rule out the empty list themselves.
        nlohmann::json card = nlohmann::json::parse(run.out, nullptr, false);
        std::vector<std::string> out;
        if (!card.is_discarded()) {
            for (const auto& line : card["statLines"]) {
                out.push_back(line["value"].get<std::string>() + " " +
                              line["change"].get<std::string>());
            }
        }
        return out;
    }
    // The chart's title and the ranked rows in view.
    std::vector<std::string> chartShown() {
        zv::GameObject* screen = app.driver().find("Canvas/Charts");
        // The title is the first entry, so the result has one element more than there are rows.
        std::vector<std::string> out{screen->getComponent<StatChartsView>()->statNameLabel->text()};
        for (auto* row : app.driver()
                             .find("Canvas/Charts/Body/Chart/RowsScroll/StatChartRows")
                             ->getComponentsInChildren<StatChartRow>()) {
            out.push_back(row->orderNumber->text() + " " + row->weaponName->text() + " " +
                          row->stat->text());
        }
        return out;
    }
    // Scrolls the quick access to its end and taps the cell that shows `text`.
    void tapCell(const std::string& text) {
        // Loadout and chart cells come last in the area and may lie below the visible part, where
        // a tap by text would not reach them.
        app.run("wheel " + std::string(kScroll) + " -20");
        app.run("settle");
        app.run("tap \"" + text + "\"");
        app.run("settle");
    }
    std::string screen() { return zv::Navigator::current()->currentName(); }
};

TEST(QuickAccess, ALoadoutCellOpensTheCardWithTheLoadoutAndAChartCellTheSavedChart) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    // Every stat shown, as the card tool prints it.
    WeaponStatController* stats = WeaponStatController::Instance();
    // The tool is run without a choice of stats, so the card needs the full selection before it is
    // opened; otherwise the two lists would differ in length.
    const StatCardSelection everything = StatCardSelection::Everything();
    stats->statOptionStats = everything.statOptionStats;
    stats->selectedStats = everything.selectedStats;
    stats->selectedBodyOptions = everything.selectedBodyOptions;
    Steps steps{app};

    steps.openWeapon("Talvek 9");
    steps.choose(1, "Hush Suppressor");
    steps.choose(7, "Long Mag");
    steps.saveLoadout("Long range");
    steps.openWeapon("Brenna AR");
    steps.choose(4, "Thermal Lens");
    steps.saveLoadout("Close quarters");
    app.run("tap CHARTS");
    app.run("settle");
    app.run("tap \"Fire Rate\"");
    app.run("tap \"CREATE CHART\"");
    app.run("settle");
    // Taken before saving, as the reference for the chart that the cell reopens at the end.
    const std::vector<std::string> chartRows = steps.chartShown();
    app.run("tap \"SAVE CHART\"");
    // The path has no index for the row, which is enough because this is the one saved chart.
    app.run("type Canvas/Charts/Body/LoadChartsView/SavedScroll/LoadChartsContainer/"
            "SavedChartRow/Body/NameInput \"Fastest\"");
    app.run("tap BACK");
    app.run("settle");
    ASSERT_EQ(steps.screen(), "Home");
    // Two loadouts fill the first row, so the chart starts a row of its own.
    EXPECT_EQ(area(), (std::vector<std::string>{"NewsAndTipRow", "ComingThisWeekRow",
                                                "Long range | Close quarters", "Fastest | -"}));
    // What each cell is about.
    std::vector<std::string> details;
    for (auto* cell :
         MainMenu::Instance()->quickAccessContainer->getComponentsInChildren<QuickAccessCell>()) {
        details.push_back(cell->detail->text());
    }
    // A loadout cell names its weapon, a chart cell its stat. The order is left cell, right cell,
    // then the next row.
    EXPECT_EQ(details, (std::vector<std::string>{"Talvek 9", "Brenna AR", "Fire Rate"}));

    steps.tapCell("Long range");
    ASSERT_EQ(steps.screen(), "Card");
    EXPECT_EQ(stats->currentWeapon->WeaponName, "Talvek 9");
    EXPECT_EQ(steps.slots(),
              (std::vector<std::string>{"Hush Suppressor", "TAP TO ADD", "TAP TO ADD", "TAP TO ADD",
                                        "TAP TO ADD", "TAP TO ADD", "Long Mag", "TAP TO ADD"}));
    // These must repeat the choices made through the taps above: slot 1 and slot 7.
    const std::vector<std::string> printed =
        Steps::toolLines("Talvek 9", {"1=Hush Suppressor", "7=Long Mag"});
    // Without this, a tool that failed and a card without stat lines would both give empty lists
    // and compare as equal.
    EXPECT_FALSE(printed.empty());
    EXPECT_EQ(steps.statLines(), printed);

    app.run("tap BACK");
    ASSERT_EQ(steps.screen(), "Home");
    steps.tapCell("Close quarters");
    ASSERT_EQ(steps.screen(), "Card");
    EXPECT_EQ(stats->currentWeapon->WeaponName, "Brenna AR");
    EXPECT_EQ(steps.slots()[3], "Thermal Lens");
    EXPECT_EQ(steps.statLines(), Steps::toolLines("Brenna AR", {"4=Thermal Lens"}));

    app.run("tap BACK");
    steps.tapCell("Fastest");
    ASSERT_EQ(steps.screen(), "CHARTS");
    EXPECT_EQ(steps.chartShown(), chartRows);
    // The title counts as one entry, so more than three means at least three ranked rows, and the
    // equality above is not met by an almost empty chart.
    EXPECT_GT(chartRows.size(), 3u);
    app.run("tap BACK");
    EXPECT_EQ(steps.screen(), "Home");
}

// A saved name is the player's or an import's: a size tag in it stays inside the cell's title
// instead of painting over the slot below.
TEST(QuickAccess, ALoadoutNameOfAHugeSizeTagIsDrawnInsideItsCell) {
    AppHarness app;
    app.setBaseUrl(std::string("file://") + kDemo);
    ASSERT_TRUE(app.start());
    Steps steps{app};
    steps.openWeapon("Talvek 9");
    steps.choose(1, "Hush Suppressor");
    steps.saveLoadout("<size=100000>X");
    ASSERT_EQ(steps.screen(), "Home");
    // The name comes back with its tag intact: it is kept as typed, and what is held in check is
    // how it is drawn, which the audit below looks at.
    EXPECT_EQ(area(), (std::vector<std::string>{"NewsAndTipRow", "ComingThisWeekRow",
                                                "<size=100000>X | -"}));
    app.run("wheel " + std::string(kScroll) + " -20");
    app.run("settle");
    // The report text is searched for "outside " instead of relying on the command's overall
    // result, so other findings of the audit do not decide this test. The cell was scrolled into
    // view first so that the audit covers it.
    const zv::DriverResult audit = app.driver().run("audit --report");
    EXPECT_EQ(audit.message.find("outside "), std::string::npos) << audit.message;
}

} // namespace
} // namespace zorvik::test
