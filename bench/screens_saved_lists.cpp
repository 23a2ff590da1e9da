// The saved lists with many records: opening MY LOADOUTS (the saved loadouts of one weapon on
// its stat card) and MY CHARTS (the saved charts) with 1,000, 10,000 and 100,000 records, each
// up to its first frame (layout and drawing); and a frame of the chart list scrolled by a wheel
// step at 100,000.
#include "bench/bench_app.h"
#include "content/DataController.h"
#include "engine/driver/Host.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Navigator.h"
#include "screens/charts/StatChartsView.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCard.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zorvik;

// Walks down from the Canvas object one path segment at a time, so a path leaves "Canvas" out.
// "Charts/Rows" first looks up "Charts" and keeps "Rows" as the rest; with no slash left the rest
// becomes empty and the loop ends. A missing segment gives null, and an empty path gives the
// Canvas itself.
zv::GameObject* find(zv::Host& host, const std::string& path) {
    zv::GameObject* o = host.scene().root().findChild("Canvas");
    std::string rest = path;
    while (o != nullptr && !rest.empty()) {
        const auto slash = rest.find('/');
        o = o->findChild(rest.substr(0, slash));
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    return o;
}

// Google Benchmark may call this several times per argument while it settles on an iteration
// count, and each call starts an app and fills the records anew. That setup stays out of the
// result because only the state loop is timed.
void BM_OpenMyLoadouts(benchmark::State& state) {
    bench::BenchApp app;
    if (!app.start("saved_loadouts")) {
        state.SkipWithError("the app did not start");
        return;
    }
    // The records are appended before the card is initialized, and all carry one weapon tag, so
    // the argument sets how many loadouts that weapon has.
    SavedData& saved = DataController::Instance()->savedData;
    for (int64_t i = 0; i < state.range(0); ++i) {
        Loadout loadout;
        loadout.LoadoutID = "id-" + std::to_string(i);
        loadout.WeaponTag = "TALVEK9";
        loadout.LoadoutName = "Loadout number " + std::to_string(i);
        saved.Loadouts.push_back(std::move(loadout));
    }
    zv::GameObject* screen = find(*app.host, "WeaponStatCard");
    screen->setActive(true);
    auto* card = screen->getComponent<WeaponStatCard>();
    card->Initialize("Talvek 9");
    // Draws the card once up front, so its own first frame is not charged to the first
    // ShowLoadouts.
    app.host->frame();
    WeaponStatAttachmentsGroup* group = card->weaponStatAttachmentsGroup.get();
    for (auto _ : state) {
        group->ShowLoadouts();
        app.host->frame();
        // Going back to the stats, with the frame that follows, is untimed; without it the next
        // pass would call ShowLoadouts on a list already open.
        state.PauseTiming();
        card->ShowStatsContainer();
        app.host->frame();
        state.ResumeTiming();
    }
    state.SetLabel("ShowLoadouts + its first frame, " + std::to_string(state.range(0)) +
                   " loadouts of the weapon");
}
BENCHMARK(BM_OpenMyLoadouts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

struct Charts {
    bench::BenchApp app;
    // Points into the scene that app owns, so it is valid only while this struct lives.
    StatChartsView* view = nullptr;

    // Fills the records before the screen is shown, and returns false when the app does not start
    // or the Charts object has no StatChartsView.
    bool open(int64_t records) {
        if (!app.start("saved_charts")) {
            return false;
        }
        SavedData& saved = DataController::Instance()->savedData;
        for (int64_t i = 0; i < records; ++i) {
            StatChart chart;
            chart.ID = "id-" + std::to_string(i);
            chart.Name = "Chart number " + std::to_string(i);
            chart.statName = "TTK";
            chart.bodyOption = "HEAD";
            saved.statCharts.push_back(std::move(chart));
        }
        zv::Navigator::current()->show("Main", "CHARTS");
        app.host->frame();
        view = find(*app.host, "Charts")->getComponent<StatChartsView>();
        return view != nullptr;
    }
};

void BM_OpenMyCharts(benchmark::State& state) {
    Charts charts;
    if (!charts.open(state.range(0))) {
        state.SkipWithError("the app did not start");
        return;
    }
    for (auto _ : state) {
        charts.view->ShowLoadChart();
        charts.app.host->frame();
        // Returns to the options off the clock, so each timed pass opens the list afresh.
        state.PauseTiming();
        charts.view->ShowOptions();
        charts.app.host->frame();
        state.ResumeTiming();
    }
    state.SetLabel("ShowLoadChart + its first frame, " + std::to_string(state.range(0)) +
                   " saved charts");
}
BENCHMARK(BM_OpenMyCharts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ScrolledMyChartsFrame(benchmark::State& state) {
    Charts charts;
    if (!charts.open(100000)) {
        state.SkipWithError("the app did not start");
        return;
    }
    charts.view->ShowLoadChart();
    charts.app.host->frame();
    zv::GameObject* rows = charts.view->loadChartsContainer.get();
    // Down the first hundred screens and back to the top.
    float position = 0.0f;
    for (auto _ : state) {
        // Steps through 120, 240 and so on; 192000 is not yet past the limit, so the position
        // reaches 192120 before it returns to 0, a cycle of 1602 frames.
        position = position > 100 * 1920.0f ? 0.0f : position + 120.0f;
        // Sets the position directly, so no wheel input handling is in the measured time.
        rows->rect.anchoredPosition = {0.0f, position};
        charts.app.host->frame();
    }
    state.SetLabel("100,000 saved charts, moved 120 units, one frame");
}
BENCHMARK(BM_ScrolledMyChartsFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
