// The saved lists with very many records, driven by taps: MY LOADOUTS and MY CHARTS open with
// their first rows at once, build rows only for what is in view, and show the records further
// down as the list scrolls; a name being typed when its row scrolls away goes to its record.
#include "content/DataController.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "screens/charts/SavedChartRow.h"
#include "screens/weapons/LoadoutRow.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

constexpr const char* kDemo = ZV_SOURCE_DIR "/demo/content";
constexpr std::size_t kRecords = 100000;

// The rows in view of a list, as "number name".
template <class Row>
std::vector<std::string> shownRows(zv::GameObject& list,
                                   std::function<std::string(const Row&)> name) {
    std::vector<std::string> out;
    for (const Row* row : list.getComponentsInChildren<Row>()) {
        if (row->gameObject().activeInHierarchy()) {
            out.push_back(name(*row));
        }
    }
    return out;
}

TEST(SavedLists, AHundredThousandRecordsOpenWithTheirFirstRowsAndScroll) {
    struct Case {
        const char* what;
        std::function<void(AppHarness&, SavedData&)> fill;
        std::function<void(AppHarness&)> open;
        const char* scroll;
        const char* list;
        std::function<std::vector<std::string>(zv::GameObject&)> rows;
        std::vector<std::string> first;
        // The name of the record the first row shows.
        std::function<std::string(const SavedData&)> firstName;
    };
    const Case cases[] = {
        {"MY LOADOUTS, oldest first",
         [](AppHarness&, SavedData& saved) {
             for (std::size_t i = 0; i < kRecords; ++i) {
                 Loadout loadout;
                 loadout.LoadoutID = "id-" + std::to_string(i);
                 loadout.WeaponTag = "TALVEK9";
                 loadout.LoadoutName = "Loadout " + std::to_string(i);
                 saved.Loadouts.push_back(std::move(loadout));
             }
         },
         [](AppHarness& app) {
             app.openWeapon("MW", "Talvek 9");
             app.run("tap \"MY LOADOUTS\"");
         },
         "Canvas/WeaponStatCard/Panes/LoadoutView",
         "Canvas/WeaponStatCard/Panes/LoadoutView/Content",
         [](zv::GameObject& list) {
             return shownRows<LoadoutRow>(list, [](const LoadoutRow& row) {
                 return row.loadoutNumber->text() + " " + row.loadoutName->text();
             });
         },
         {"1 Loadout 0", "2 Loadout 1"},
         [](const SavedData& saved) { return std::string(saved.Loadouts.front().LoadoutName); }},
        {"MY CHARTS, newest first",
         [](AppHarness&, SavedData& saved) {
             for (std::size_t i = 0; i < kRecords; ++i) {
                 StatChart chart;
                 chart.ID = "id-" + std::to_string(i);
                 chart.Name = "Chart " + std::to_string(i);
                 chart.statName = "RPM";
                 saved.statCharts.push_back(std::move(chart));
             }
         },
         [](AppHarness& app) {
             app.run("tap CHARTS");
             app.run("tap \"MY CHARTS\"");
         },
         "Canvas/Charts/Body/LoadChartsView/SavedScroll",
         "Canvas/Charts/Body/LoadChartsView/SavedScroll/LoadChartsContainer",
         [](zv::GameObject& list) {
             return shownRows<SavedChartRow>(list, [](const SavedChartRow& row) {
                 return row.chartNumber->text() + " " + row.chartName->text();
             });
         },
         {"1 Chart 99999", "2 Chart 99998"},
         [](const SavedData& saved) { return saved.statCharts.back().Name.str(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app;
        app.setBaseUrl(std::string("file://") + kDemo);
        ASSERT_TRUE(app.start());
        c.fill(app, DataController::Instance()->savedData);
        c.open(app);
        app.run("settle");
        zv::GameObject* list = app.driver().find(c.list);
        ASSERT_NE(list, nullptr);
        const std::vector<std::string> top = c.rows(*list);
        ASSERT_GE(top.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(top.begin(), top.begin() + 2), c.first);
        app.run("expect-text \"" + c.first[0].substr(2) + "\"");
        // A few rows, not one per record.
        EXPECT_LT(list->childCount(), 20u);

        // A name typed into the first row, still being edited when the list scrolls on.
        zv::GameObject* firstRow = nullptr;
        for (zv::GameObject* child : list->children()) {
            if (firstRow == nullptr && child->findChild("Body") != nullptr) {
                firstRow = child;
            }
        }
        ASSERT_NE(firstRow, nullptr);
        auto* input =
            firstRow->findChild("Body")->findChild("NameInput")->getComponent<zv::InputField>();
        app.run("tap-path \"" + input->gameObject().path() + "\"");
        ASSERT_TRUE(input->isFocused());
        input->setText("Typed while scrolling");

        // Scrolled down, the rows show records further down, numbered on without a gap.
        for (int step = 0; step < 10; ++step) {
            app.run("wheel " + std::string(c.scroll) + " -4");
            app.run("frames 2");
        }
        app.run("settle");
        const std::vector<std::string> down = c.rows(*list);
        ASSERT_FALSE(down.empty());
        const int firstNumber = std::stoi(down.front());
        EXPECT_GT(firstNumber, 3);
        for (std::size_t i = 0; i < down.size(); ++i) {
            EXPECT_EQ(std::stoi(down[i]), firstNumber + static_cast<int>(i)) << down[i];
        }
        EXPECT_LT(list->childCount(), 20u);
        EXPECT_EQ(c.firstName(DataController::Instance()->savedData), "Typed while scrolling");
        EXPECT_EQ(zv::InputField::focused(), nullptr);
    }
}

} // namespace
} // namespace zorvik::test
