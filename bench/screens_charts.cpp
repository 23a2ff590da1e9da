// The stat-charts screen over every weapon of the largest game of the large fixture: its
// Initialize (loading the weapons, ranking them by time to kill at 25 m, building the builder's
// options and the ranked rows, and laying the screen out), one frame of the chart scrolled to a
// new place (layout and drawing), the same without drawing, and a home screen frame for scale.
#include "app/AppController.h"
#include "bench/bench_app.h"
#include "bench/stats_fixture.h"
#include "content/DataController.h"
#include "engine/driver/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Uuid.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Navigator.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"
#include "screens/charts/StatChartsController.h"
#include "screens/charts/StatChartsView.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace zorvik;

std::string largestGame(const LocalData& content) {
    size_t mw = content.MW_Weapons.size();
    size_t cw = content.CW_Weapons.size();
    size_t wz = content.WZ_Weapons.size();
    return mw >= cw && mw >= wz ? "MW" : cw >= wz ? "CW" : "WZ";
}

// The app headless with the fixture as its content, the charts screen shown with a time-to-kill
// chart defined.
struct App : zorvik::bench::BenchApp {
    StatChartsView* view = nullptr;
    zv::GameObject* rows = nullptr;

    bool open() {
        const auto& fixture = bench::statsFixture();
        if (fixture.cards.empty()) {
            return false;
        }
        if (!start("charts")) {
            return false;
        }
        DataController::Instance()->ReplaceContent(fixture.content);
        AppController::Instance()->codGame = largestGame(fixture.content);
        zv::Navigator::current()->show("Main", "CHARTS");
        host->frame();
        zv::GameObject* screen = host->scene().root().findChild("Canvas")->findChild("Charts");
        view = screen->getComponent<StatChartsView>();
        StatChartsController* charts = StatChartsController::Instance();
        charts->selectedStat = "TTK";
        charts->selectedBodyOption = "FULL_AVG";
        charts->currentRange = 25.0f;
        rows = view->statChartRows.get();
        return view != nullptr && rows != nullptr;
    }
};

void BM_InitializeChartOfEveryWeapon(benchmark::State& state) {
    App app;
    if (!app.open()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    for (auto _ : state) {
        app.view->Initialize();
        app.host->layout();
    }
    state.counters["lines"] = static_cast<double>(app.view->chartLines().size());
    state.counters["rowsBuilt"] = static_cast<double>(app.rows->childCount() - 2);
    state.SetLabel("Initialize (weapons, ranking, options, rows) + layout, TTK FULL_AVG at 25 m");
}
BENCHMARK(BM_InitializeChartOfEveryWeapon)->Unit(benchmark::kMillisecond);

// The rows moved by most of a screen each step, then a whole frame (`draw`) or the layout only.
void scrollChart(benchmark::State& state, bool draw) {
    App app;
    if (!app.open()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    app.view->Initialize();
    app.host->frame();
    const float height = app.rows->rect.sizeDelta.y;
    float position = 0.0f;
    for (auto _ : state) {
        position = position > height * 0.8f ? 0.0f : position + 997.0f;
        app.rows->rect.anchoredPosition = {0.0f, position};
        if (draw) {
            app.host->frame();
        } else {
            app.host->layout();
        }
    }
    state.SetLabel(draw ? "one frame (layout and drawing) after the rows moved"
                        : "the rows moved and laid out, without drawing");
}

void BM_ScrolledChartFrame(benchmark::State& state) {
    scrollChart(state, true);
}
BENCHMARK(BM_ScrolledChartFrame)->Unit(benchmark::kMillisecond);

// The part of a scrolled frame that is not drawing: the rows moved and the canvas laid out.
void BM_ScrolledChartLayout(benchmark::State& state) {
    scrollChart(state, false);
}
BENCHMARK(BM_ScrolledChartLayout)->Unit(benchmark::kMillisecond);

// For scale: a frame of the home screen, most of which is the software renderer's drawing.
void BM_HomeFrame(benchmark::State& state) {
    App app;
    if (!app.open()) {
        state.SkipWithError("no content fixture (set ZV_FIXTURES)");
        return;
    }
    zv::Navigator::current()->showFirst("Main", "Home");
    app.host->frame();
    for (auto _ : state) {
        app.host->frame();
    }
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
