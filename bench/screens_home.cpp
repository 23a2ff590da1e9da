// The home screen's quick access, rebuilt as it is each time home becomes active: five camo
// cards, then the rows of four loadouts and four stat charts, on the demo content with saved data
// that holds many records of every kind (most of them of other games, so the rebuild has to look
// past them). Measured as the rebuild with its layout pass (and the freeing of what it replaced),
// and as the rebuild with a whole frame, then a steady frame after it; argument 0 keeps the camo
// records only (the cards alone), argument 1 all of them.
#include "app/AppController.h"
#include "bench/bench_app.h"
#include "content/DataController.h"
#include "engine/driver/Host.h"
#include "engine/ui/Navigator.h"
#include "screens/home/MainMenu.h"

#include <benchmark/benchmark.h>

#include <string>
#include <tuple>

namespace {

using namespace zorvik;

// The app at home (MW) with 300 camo records (100 tracked of each game and mode), 1,000 loadouts
// (the matching ones last) and 1,000 stat charts.
struct Home : bench::BenchApp {
    MainMenu* menu = nullptr;

    bool open(bool everything) {
        if (!start("home")) {
            return false;
        }
        DataController* data = DataController::Instance();
        AppController::Instance()->codGame = "MW";
        const LocalData& content = data->data;
        if (content.MW_Camos.empty() || content.CW_Camos.empty() || content.MW_Weapons.empty() ||
            content.CW_Weapons.empty()) {
            return false;
        }
        SavedData& saved = data->savedData;
        for (int i = 0; i < 100; ++i) {
            for (const auto& [camos, game, mode] :
                 {std::tuple{&content.MW_Camos, "MW", -1}, std::tuple{&content.CW_Camos, "CW", 1},
                  std::tuple{&content.CW_CamosZM, "CW", 2}}) {
                if (camos->empty()) {
                    continue;
                }
                SavedCamo record;
                record.camo = (*camos)[static_cast<std::size_t>(i) % camos->size()];
                record.codGame = game;
                record.nGameMode = mode;
                record.ID = "camo-" + std::to_string(i) + game + std::to_string(mode);
                record.isFavorite = true;
                saved.savedCamos.push_back(std::move(record));
            }
        }
        for (int i = 0; i < 1000 && everything; ++i) {
            const bool mw = i >= 990;
            const auto& weapons = mw ? content.MW_Weapons : content.CW_Weapons;
            Loadout loadout;
            loadout.LoadoutID = "loadout-" + std::to_string(i);
            loadout.LoadoutName = "Loadout " + std::to_string(i);
            loadout.WeaponTag = weapons[static_cast<std::size_t>(i) % weapons.size()].WeaponTag;
            saved.Loadouts.push_back(std::move(loadout));
        }
        for (int i = 0; i < 1000 && everything; ++i) {
            StatChart chart;
            chart.ID = "chart-" + std::to_string(i);
            chart.Name = "Chart " + std::to_string(i);
            chart.statName = "RPM";
            chart.weaponClasses = {"Assault Rifle"};
            saved.statCharts.push_back(std::move(chart));
        }
        zv::Navigator::current()->showFirst("Main", "Home");
        menu = MainMenu::Instance();
        host->frame();
        return menu != nullptr;
    }
};

void BM_QuickAccessRebuild(benchmark::State& state) {
    Home app;
    if (!app.open(state.range(0) != 0)) {
        state.SkipWithError("the demo content did not load");
        return;
    }
    for (auto _ : state) {
        app.menu->InitializeQuickAccess();
        app.host->layout();
        app.host->scene().endFrame();
    }
    state.SetLabel(state.range(0) != 0 ? "cards, loadouts, charts; without drawing"
                                       : "cards only; without drawing");
}
BENCHMARK(BM_QuickAccessRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_QuickAccessRebuildFrame(benchmark::State& state) {
    Home app;
    if (!app.open(state.range(0) != 0)) {
        state.SkipWithError("the demo content did not load");
        return;
    }
    for (auto _ : state) {
        app.menu->InitializeQuickAccess();
        app.host->frame();
    }
    state.SetLabel(state.range(0) != 0 ? "cards, loadouts, charts; a whole frame"
                                       : "cards only; a whole frame");
}
BENCHMARK(BM_QuickAccessRebuildFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame of the home screen once the area is built: nothing to lay out again.
void BM_SteadyHomeFrame(benchmark::State& state) {
    Home app;
    if (!app.open(state.range(0) != 0)) {
        state.SkipWithError("the demo content did not load");
        return;
    }
    app.menu->InitializeQuickAccess();
    app.host->frame();
    app.host->frame();
    for (auto _ : state) {
        app.host->frame();
    }
    state.SetLabel(state.range(0) != 0 ? "cards, loadouts, charts" : "cards only");
}
BENCHMARK(BM_SteadyHomeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
