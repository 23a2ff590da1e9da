// The stat-charts screen on the demo content, driven by taps: the chart equals what
// `zorvik chart` prints for the same settings, the builder's choices, the three states, saved
// charts surviving a restart, and saved charts that can no longer be ranked.

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/charts/SavedChartRow.h"
#include "screens/charts/StatChartOptionButton.h"
#include "screens/charts/StatChartRow.h"
#include "screens/charts/StatChartsController.h"
#include "screens/charts/StatChartsView.h"
#include "style/Style.h"
#include "tests/app/AppHarness.h"
#include "tests/support/ProgramRun.h"
#include "widgets/ZVButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";
// Scene paths are looked up as text each time they are used, and the helpers below dereference
// what they find, so a renamed object in the scene must be renamed here too.
constexpr const char* kRows = "Canvas/Charts/Body/Chart/RowsScroll/StatChartRows";
constexpr const char* kBuilder = "Canvas/Charts/Body/StatOptionsView/OptionsScroll";
constexpr const char* kSaved = "Canvas/Charts/Body/LoadChartsView/SavedScroll/LoadChartsContainer";

// One running app with the steps the tests share. A test opens the screen, picks options with
// tapOption, taps CREATE CHART and then compares shown() with printed() or with an earlier
// shown(). Saved charts can be read from two sides: savedRows() gives what the list displays,
// savedInFile() what has reached the disk.
struct Charts {
    AppHarness app;

    // EXPECT rather than ASSERT, because ASSERT returns from its function and cannot be used in a
    // constructor. A failed start is recorded, but the test body still runs.
    Charts() {
        app.setBaseUrl(std::string("file://") + kDemo);
        EXPECT_TRUE(app.start());
    }
    // Found anew on each call, so it also gives the right view after the app has been stopped and
    // started again. The app must be running.
    StatChartsView& view() {
        return *app.driver().find("Canvas/Charts")->getComponent<StatChartsView>();
    }
    StatChartsController& controller() { return *StatChartsController::Instance(); }
    void open() {
        app.run("tap CHARTS");
        app.run("settle");
    }
    // Taps a builder option, scrolling the builder down step by step until it is on screen.
    void tapOption(const std::string& text) {
        // Back to the top first: the search below only moves down, so an option above the current
        // position would never be met.
        app.run("wheel " + std::string(kBuilder) + " 100");
        app.run("frames 2");
        for (int step = 0; step < 40; ++step) {
            // The tap goes straight to the driver because failing is normal here: it means the
            // option is not on screen yet and the builder has to scroll on. The tap comes before
            // the scroll, so an option already in view needs no step.
            if (app.driver().run("tap \"" + text + "\"").ok) {
                return;
            }
            app.run("wheel " + std::string(kBuilder) + " -3");
            app.run("frames 2");
        }
        ADD_FAILURE() << "no option " << text;
    }
    // The rows in view, each as "number, name, value".
    std::vector<std::string> rowsInView() {
        // The parts are joined by tabs because shown() is compared with the tool's output
        // character by character.
        std::vector<std::string> out;
        for (auto* row : app.driver().find(kRows)->getComponentsInChildren<StatChartRow>()) {
            out.push_back(row->orderNumber->text() + "\t" + row->weaponName->text() + "\t" +
                          row->stat->text());
        }
        return out;
    }
    // The chart as the tool prints it: the title, then one line per ranked weapon. The screen
    // builds only the rows in view: the list is scrolled to its end step by step, and every row
    // seen on the way is taken.
    std::string shown() {
        const std::string rows = std::string(kRows);
        // Starts from the top, since the steps below only go down. The list is left scrolled when
        // this returns.
        app.run("wheel Canvas/Charts/Body/Chart/RowsScroll 1000");
        app.run("settle");
        // One slot per line of the whole chart. A slot that stays empty marks a line that no step
        // brought into view.
        std::vector<std::string> lines(view().chartLines().size());
        for (int step = 0; step < 200; ++step) {
            const std::vector<std::string> inView = rowsInView();
            for (std::size_t i = 0; i < inView.size(); ++i) {
                // Row i in view is line firstLineShown() + i of the chart: with 8 as the first
                // line and 12 rows, slots 8 to 19 are filled. Steps may overlap, which just writes
                // the same slots again, and at() throws if a row lies past the end of the chart.
                lines.at(view().firstLineShown() + i) = inView[i];
            }
            // The last line has been taken: in a chart of 20 lines, 8 + 12 reaches 20 and the loop
            // ends. Otherwise the limit of 200 steps ends it.
            if (view().firstLineShown() + inView.size() >= lines.size()) {
                break;
            }
            app.run("wheel Canvas/Charts/Body/Chart/RowsScroll -4");
            app.run("settle");
        }
        std::string out = view().statNameLabel->text() + "\n";
        for (const std::string& line : lines) {
            // Catches a scroll step longer than the view, which would jump over lines.
            EXPECT_FALSE(line.empty()) << "a line never shown";
            out += line + "\n";
        }
        return out;
    }
    // Counts the lines of the whole chart, not the rows built for the part in view.
    std::size_t rowCount() { return view().chartLines().size(); }
    // What `zorvik chart` prints for the app's game, mode and health and `args`.
    std::string printed(const std::string& args) {
        // Game, mode and health are read from the live controllers, so the tool ranks under the
        // same conditions as the screen. The app must be running when this is called.
        const WeaponStatController* stats = WeaponStatController::Instance();
        zv::test::ProgramRun run = zv::test::runProgram(
            std::string(ZV_BINARY_DIR) + "/zorvik chart --content " + kDemo +
            "/ZorvikV2.json --game " + AppController::SelectedGame() + " --mode \"" +
            stats->GetGameMode() + "\" --health " + std::to_string(stats->currentHealth) + " " +
            args + " 2>/dev/null");
        EXPECT_EQ(run.status, 0) << run.out;
        // The tool names the range, body part and health it used on a line of its own; on the
        // screen those are the chart's controls, not its text.
        std::string out = run.out;
        // The leading line break makes the match start at a line, and it stays in the text. In
        // "T\nrange 25\nX" the break is at 1, so nine characters from 2 are erased, the line's own
        // break included, which leaves "T\nX".
        const std::size_t used = out.find("\nrange ");
        if (used != std::string::npos) {
            out.erase(used + 1, out.find('\n', used + 1) - used);
        }
        return out;
    }
    std::vector<std::string> savedRows() {
        std::vector<std::string> out;
        for (auto* row : app.driver().find(kSaved)->getComponentsInChildren<SavedChartRow>()) {
            out.push_back(row->chartNumber->text() + " " + row->chartName->text());
        }
        return out;
    }
    // Reads the file afresh on each call, in stored order: the oldest chart comes first, the
    // reverse of savedRows(). A file that does not decode gives an empty list.
    std::vector<StatChart> savedInFile() {
        auto read = SavedDataFile::decode(app.dir().read("data/saveddata.data"));
        return read.ok() ? read.value().statCharts : std::vector<StatChart>{};
    }
    // A path that does not exist counts as not visible, just like an inactive object.
    bool visible(const std::string& path) {
        zv::GameObject* o = app.driver().find(path);
        return o != nullptr && o->activeInHierarchy();
    }
};

TEST(StatCharts, TheChartShowsWhatTheChartToolPrints) {
    struct Case {
        std::vector<std::string> taps; // classes, mode and stat, in order
        // The slider counts in half metres, so 81 goes with --range 40.5. With 0 the tool gets no
        // --range either, and the charts match only if both sides start from the same range.
        int slider;                    // half metres; 0: left alone
        const char* args;              // the same chart for the tool
        const char* why;
    };
    // The doubled backslash puts a backslash and an n into the tap command, which stands for the
    // line break in a two-line label.
    const Case cases[] = {
        {{"OTHER STATS", "Fire Rate"}, 0, "--stat RPM", "a non-damage stat over every class"},
        {{"Assault Rifle", "Shotgun", "DAMAGE STATS", "TTK\\nH&C AVG"},
         81,
         "--class \"Assault Rifle\" --class Shotgun --stat TTK --body H_C_AVG --range 40.5",
         "a damage stat with a body option at a range"},
        {{"DAMAGE STATS", "Velocity TTK\\nCHEST"},
         0,
         "--stat VelocityTTK --body CHEST",
         "velocity time to kill skips weapons without a muzzle velocity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new app for each case, because options chosen in one case would stay selected in the
        // next.
        Charts charts;
        charts.open();
        for (const std::string& tap : c.taps) {
            charts.tapOption(tap);
        }
        if (c.slider > 0) {
            charts.app.run("slide Canvas/Charts/Range/RangeSlider " + std::to_string(c.slider));
        }
        charts.app.run("tap \"CREATE CHART\"");
        // Two empty charts would be equal as well, so the comparison counts only once there are
        // rows.
        ASSERT_GT(charts.rowCount(), 2u);
        EXPECT_EQ(charts.shown(), charts.printed(c.args));
    }
    // The velocity chart leaves weapons out and still numbers from 1 without gaps.
    Charts charts;
    charts.open();
    charts.tapOption("DAMAGE STATS");
    charts.tapOption("Velocity TTK\\nCHEST");
    charts.app.run("tap \"CREATE CHART\"");
    const std::size_t listed = charts.rowCount();
    // Fewer lines than weapons shows that some were left out; the loop below then shows that the
    // numbering closed over them.
    EXPECT_LT(listed, charts.controller().otherWeapons.size());
    std::size_t expected = 1;
    for (const StatChartLine& line : charts.view().chartLines()) {
        EXPECT_EQ(line.number, std::to_string(expected++));
    }
}

TEST(StatCharts, StatesShowTheirTabsAndButtons) {
    Charts charts;
    charts.open();
    StatChartsView& view = charts.view();
    // builder, saved list, save, create; the tab selected
    struct State {
        const char* name;
        bool builder, saved, save, create;
        const char* selectedTab;
    };
    // Compares the four visible parts and the two tab colours with one expected state. An empty
    // selectedTab equals neither "new" nor "my", so both tabs must then be unselected.
    auto check = [&](const State& s) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(charts.visible("Canvas/Charts/Body/StatOptionsView"), s.builder);
        EXPECT_EQ(charts.visible("Canvas/Charts/Body/LoadChartsView"), s.saved);
        EXPECT_EQ(charts.visible("Canvas/Charts/Tabs/SaveChart"), s.save);
        EXPECT_EQ(charts.visible("Canvas/Charts/Tabs/CreateChart"), s.create);
        const bool newSelected = view.newChartButton->label->color == style::palette::selected;
        const bool mySelected = view.myChartsButton->label->color == style::palette::selected;
        EXPECT_EQ(newSelected, std::string(s.selectedTab) == "new");
        EXPECT_EQ(mySelected, std::string(s.selectedTab) == "my");
    };
    check({"entering: the builder", true, false, false, true, "new"});
    // No stat has been chosen yet, so this tap must change nothing. The steps build on each other
    // and cannot be reordered.
    charts.app.run("tap \"CREATE CHART\"");
    check({"no stat chosen: still the builder", true, false, false, true, "new"});
    charts.tapOption("Fire Rate");
    charts.app.run("tap \"CREATE CHART\"");
    check({"the chart", false, false, true, false, ""});
    charts.app.run("tap \"MY CHARTS\"");
    check({"the saved list", false, true, false, false, "my"});
    // CLOSE leads back to the chart made two steps earlier, not to the builder.
    charts.app.run("tap CLOSE");
    check({"closed: the chart", false, false, true, false, ""});
    charts.app.run("tap \"NEW CHART\"");
    check({"the new-chart tab", true, false, false, true, "new"});
}

TEST(StatCharts, BuilderChoicesRangeAndSavedList) {
    Charts charts;
    charts.open();
    StatChartsView& view = charts.view();
    // Reads the buttons directly, so unlike tapOption it also answers for options scrolled out of
    // view. The label has to match in full, with a real line break, and the first match in the
    // three containers decides.
    auto optionSelected = [&](const std::string& label) {
        for (zv::GameObject* container :
             {view.weaponClassesContainer.get(), view.statsContainer.get(),
              view.damageStatsContainer.get()}) {
            for (zv::GameObject* child : container->children()) {
                auto* option = child->getComponent<StatChartOptionButton>();
                if (option->label->text() == label) {
                    return option->isSelected();
                }
            }
        }
        ADD_FAILURE() << "no option " << label;
        return false;
    };
    // A class toggled on deselects ALL; toggled off again, ALL stays deselected.
    EXPECT_TRUE(optionSelected("ALL"));
    charts.tapOption("Shotgun");
    EXPECT_TRUE(optionSelected("Shotgun"));
    EXPECT_FALSE(optionSelected("ALL"));
    charts.tapOption("Shotgun");
    EXPECT_FALSE(optionSelected("Shotgun"));
    EXPECT_FALSE(optionSelected("ALL"));
    // With no class chosen the controller still answers for ALL, although the ALL button is not
    // selected. The saved row further down says ALL WEAPON CLASSES for the same reason.
    EXPECT_TRUE(charts.controller().HasWeaponClass("ALL"));

    // A damage stat, then a non-damage stat: the body option stays and is saved with it.
    charts.tapOption("DAMAGE STATS");
    charts.tapOption("Damage\\nLIMBS");
    charts.tapOption("OTHER STATS");
    charts.tapOption("Fire Rate");
    // The button loses its selection, while LIMBS lives on as the body option checked in the saved
    // file below.
    EXPECT_FALSE(optionSelected("Damage\nLIMBS"));
    EXPECT_TRUE(optionSelected("Fire Rate"));
    charts.app.run("tap \"CREATE CHART\"");
    const std::string before = charts.shown();

    // The slider sets the range at once; the chart shown stays until it is built again.
    charts.app.run("slide Canvas/Charts/Range/RangeSlider 75");
    // Slider step 75 is 75 half metres, or 37.5 m.
    EXPECT_FLOAT_EQ(charts.controller().currentRange, 37.5f);
    EXPECT_EQ(view.rangeText->text(), "37.5");
    EXPECT_EQ(view.rangeLabel->text(), "37.5 m");
    EXPECT_EQ(charts.shown(), before);
    charts.app.run("tap \"SAVE CHART\"");
    // Saving brings up the saved list, where SAVE CHART is hidden, so the list has to be closed
    // before the second save.
    charts.app.run("tap CLOSE");
    charts.app.run("tap \"SAVE CHART\"");
    std::vector<StatChart> saved = charts.savedInFile();
    // Stops the test here if a save is missing, since the lines below index into the list.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].statName, "RPM");
    EXPECT_EQ(saved[0].bodyOption, "LIMBS");
    EXPECT_FLOAT_EQ(saved[0].range, 37.5f);
    // Two saves: two charts of the same name, the newest first.
    EXPECT_EQ(charts.savedRows(),
              (std::vector<std::string>{"1 Give me a name!", "2 Give me a name!"}));
    auto* first = charts.app.driver().find(kSaved)->getComponentInChildren<SavedChartRow>();
    EXPECT_EQ(first->selectedOptions->plainText(), "Stat: RPM\nBody Option: LIMBS\nRange: 37.5\n");
    EXPECT_EQ(first->selectedWeaponClasses->plainText(), "ALL WEAPON CLASSES\n");
    // The name input holds the name: an edit ended without typing keeps it.
    EXPECT_EQ(first->chartNameInput->text(), "Give me a name!");
    charts.app.run("tap-path " + std::string(kSaved) + "/SavedChartRow/Body/NameInput");
    ASSERT_TRUE(first->chartNameInput->isFocused());
    // Ends the edit without any typing. The first row is the newest chart, which is the last in
    // the file, so the name is checked at index 1.
    first->chartNameInput->deactivate();
    EXPECT_EQ(charts.savedInFile()[1].Name, "Give me a name!");

    // Deleting removes every chart with that ID and renumbers the rest.
    DataController* data = DataController::Instance();
    // Copied by value: the push_back below may move the vector's storage, and a reference into it
    // would then dangle.
    StatChart copy = data->savedData.statCharts[0];
    copy.Name = "Same ID";
    data->savedData.statCharts.push_back(copy);
    StatChart other = copy;
    other.ID = "other-id";
    other.Name = "Other";
    data->savedData.statCharts.push_back(other);
    // The records were added behind the screen's back, so the list is opened again to show them.
    charts.app.run("tap \"MY CHARTS\"");
    EXPECT_EQ(charts.savedRows(),
              (std::vector<std::string>{"1 Other", "2 Same ID", "3 Give me a name!",
                                        "4 Give me a name!"}));
    const std::vector<StatChart> inMemory = data->savedData.statCharts;
    // The second DELETE belongs to "Same ID", a copy of the oldest chart that shares its ID. Rows
    // 2 and 4 therefore go together, and the old row 3 becomes number 2.
    charts.app.run("tap DELETE #2");
    EXPECT_EQ(charts.savedRows(), (std::vector<std::string>{"1 Other", "2 Give me a name!"}));
    EXPECT_EQ(charts.savedInFile().size(), 2u);
    // UNDO brings both charts of that ID back to their places, in the file too.
    ASSERT_TRUE(charts.app.driver().run("tap UNDO").ok);
    EXPECT_EQ(charts.savedRows(),
              (std::vector<std::string>{"1 Other", "2 Same ID", "3 Give me a name!",
                                        "4 Give me a name!"}));
    const std::vector<StatChart> after = charts.savedInFile();
    ASSERT_EQ(after.size(), inMemory.size());
    // Compared by position, so a chart brought back at the wrong place fails even if nothing is
    // missing.
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].ID.view(), inMemory[i].ID.view()) << i;
        EXPECT_EQ(after[i].Name.view(), inMemory[i].Name.view()) << i;
    }
}

TEST(StatCharts, SaveRenameRestartReopenDeleteRestart) {
    Charts charts;
    charts.open();
    charts.tapOption("Assault Rifle");
    charts.tapOption("DAMAGE STATS");
    charts.tapOption("DPS\\nHEAD");
    charts.app.run("tap \"CREATE CHART\"");
    // Kept as text, title and rows together, to compare with the chart reopened after the restart.
    const std::string chart = charts.shown();
    charts.app.run("tap \"SAVE CHART\"");
    ASSERT_EQ(charts.savedInFile().size(), 1u) << "in the file at once";
    const std::string input = std::string(kSaved) + "/SavedChartRow/Body/NameInput";
    charts.app.run("type " + input + " \"Rifle damage\"");
    EXPECT_EQ(charts.savedInFile()[0].Name, "Rifle damage");

    // The same harness starts again on the same data directory, so what the list shows afterwards
    // can only come from the file.
    charts.app.stop();
    ASSERT_TRUE(charts.app.start());
    charts.open();
    charts.app.run("tap \"MY CHARTS\"");
    charts.app.run("expect-text \"Rifle damage\"");
    charts.app.run("tap-path " + std::string(kSaved) + "/SavedChartRow/Body/Open");
    EXPECT_EQ(charts.shown(), chart);

    // Opening the chart hid the saved list, and DELETE is on its rows.
    charts.app.run("tap \"MY CHARTS\"");
    charts.app.run("tap DELETE");
    EXPECT_TRUE(charts.savedInFile().empty());
    // The second restart shows that the deleted chart does not come back from the file.
    charts.app.stop();
    ASSERT_TRUE(charts.app.start());
    charts.open();
    charts.app.run("tap \"MY CHARTS\"");
    charts.app.run("expect-no-text \"Rifle damage\"");
}

TEST(StatCharts, ARowOpensItsStatCardAndBackReturnsToTheChart) {
    Charts charts;
    charts.open();
    charts.tapOption("Fire Rate");
    charts.app.run("tap \"CREATE CHART\"");
    charts.app.run("wheel Canvas/Charts/Body/Chart/RowsScroll -4");
    charts.app.run("settle");
    const float scrolled = charts.app.driver().find(kRows)->rect.anchoredPosition.y;
    // Without a real offset, the check after BACK would compare zero with zero and prove nothing.
    EXPECT_GT(scrolled, 0.0f);
    zv::GameObject* rows = charts.app.driver().find(kRows);
    // A row on screen, below the first ones.
    auto* row = rows->getComponentsInChildren<StatChartRow>().at(3);
    // The name is copied now, because rows are built only for what is in view and this one may
    // show another weapon later.
    const std::string weapon = row->weapon();
    charts.app.run("tap \"" + row->orderNumber->text() + "\"");
    ASSERT_EQ(zv::Navigator::current()->currentName(), "Card");
    EXPECT_EQ(WeaponStatController::Instance()->currentWeapon->WeaponName, weapon);
    charts.app.run("expect-text \"" + weapon + "\"");
    charts.app.run("tap BACK");
    EXPECT_EQ(zv::Navigator::current()->currentName(), "CHARTS");
    EXPECT_FLOAT_EQ(charts.app.driver().find(kRows)->rect.anchoredPosition.y, scrolled);
    // The highlight must be on for the opened weapon's row and off for the other rows in view.
    for (auto* r : rows->getComponentsInChildren<StatChartRow>()) {
        EXPECT_EQ(r->highlight->activeSelf(), r->weapon() == weapon) << r->weapon();
    }
    // The header stays in view over the scrolled rows.
    charts.app.run("expect-text \"Fire Rate\"");
}

TEST(StatCharts, ASavedChartThatCannotBeRankedOpensEmptyAndIsNotRewritten) {
    struct Case {
        const char* stat;
        const char* body;
        std::vector<Text> classes;
        float range;
        bool listsRows;
        // The range the screen must end up with: an unusable one (no number, negative, or 5000)
        // becomes 25, while 150 is kept.
        float opensAt;
        const char* why;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"Retired", "", {}, 25, false, 25, "a stat the tables no longer know"},
        {"TTK", "ELBOW", {}, 25, false, 25, "a body option the tables no longer know"},
        {"RPM", "", {"Assault Rifle", "Railgun"}, 25, false, 25, "a class the content lacks"},
        {"RPM", "", {"Submachine Gun"}, 25, true, 25, "the other spelling of a known class"},
        {"TTK", "HEAD", {}, nan, true, 25, "a range that is no number"},
        {"TTK", "HEAD", {}, -1, true, 25, "a negative range"},
        {"TTK", "HEAD", {}, 5000, true, 25, "a range beyond 1000 m"},
        {"TTK", "HEAD", {}, 150, true, 150, "a range within 1000 m"},
    };
    Charts charts;
    DataController* data = DataController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StatChart chart;
        chart.ID = "chart-id";
        chart.Name = "Old chart";
        chart.statName = c.stat;
        chart.bodyOption = c.body;
        chart.weaponClasses = c.classes;
        chart.range = c.range;
        // Replaces the whole list, so each case has exactly one saved row and the path to its Open
        // button is unambiguous.
        data->savedData.statCharts = {chart};
        ASSERT_TRUE(data->Save().ok());
        // The file as saved, kept to show afterwards that opening the chart did not write a
        // corrected record back.
        const std::string file = charts.app.dir().read("data/saveddata.data");
        charts.open();
        charts.app.run("tap \"MY CHARTS\"");
        // Cleared just before the chart is opened, so that messages from earlier steps cannot
        // satisfy the log check below.
        charts.app.clearLog();
        charts.app.run("tap-path " + std::string(kSaved) + "/SavedChartRow/Body/Open");
        EXPECT_EQ(charts.rowCount() > 0, c.listsRows);
        if (!c.listsRows) {
            EXPECT_EQ(charts.view().statNameLabel->text(), "Old chart");
        }
        EXPECT_FLOAT_EQ(charts.controller().currentRange, c.opensAt);
        // Holds for the NaN case too, since NaN is unequal to everything. A replaced range must
        // leave a message in the log.
        if (c.opensAt != c.range) {
            EXPECT_FALSE(charts.app.log().empty());
        }
        EXPECT_EQ(charts.app.dir().read("data/saveddata.data"), file);
        // Leaves the screen, so that open() can tap CHARTS again for the next case in the same
        // app.
        charts.app.run("tap BACK");
    }
}

} // namespace
} // namespace zorvik::test
