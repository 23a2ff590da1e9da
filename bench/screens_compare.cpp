// The comparison and the graph on the large content fixture: the weapon picker's Initialize for
// the fixture's largest game with 1,000 saved loadouts (every entry's damage profiles computed
// up front), a comparison rebuild with 11 weapons in damage mode (40 columns; the same table again
// and one at another range), and drawing the
// time-to-kill graph of ten weapons with velocity lines.
#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "bench/FullFramePass.h"
#include "bench/bench_app.h"
#include "bench/stats_fixture.h"
#include "content/ContentFeed.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "engine/driver/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Uuid.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiCounters.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/compare/CompareWeaponsView.h"
#include "screens/compare/Graph.h"
#include "screens/compare/TTKGraphView.h"
#include "screens/compare/WeaponLoader.h"
#include "screens/compare/WeaponSelect.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct App : zorvik::bench::BenchApp {
    bool fixture = false;

    App() {
        if (!start("compare")) {
            std::abort();
        }
        // The large fixture when `./zv bench` made one, else the demo content.
        std::ifstream in(zorvik::bench::fixturePath(), std::ios::binary);
        if (in) {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            auto parsed = zorvik::ContentFeed::parseContent(bytes.str());
            if (parsed) {
                zorvik::DataController::Instance()->ReplaceContent(std::move(parsed).value());
                fixture = true;
            }
        }
        // The game with the most weapons.
        const zorvik::LocalData& data = zorvik::DataController::Instance()->data;
        std::string game = "MW";
        std::size_t most = data.MW_Weapons.size();
        if (data.CW_Weapons.size() > most) {
            game = "CW";
            most = data.CW_Weapons.size();
        }
        if (data.WZ_Weapons.size() > most) {
            game = "WZ";
        }
        zorvik::AppController::Instance()->codGame = game;
        zorvik::WeaponStatController::Instance()->mwGameMode = zorvik::MWGameMode::Multiplayer;
    }

    zv::GameObject& screen(const std::string& name) {
        zv::GameObject* o = host->scene().root().findChild("Canvas")->findChild(name);
        if (o == nullptr) {
            std::abort();
        }
        o->setActive(true);
        return *o;
    }

    // 1,000 saved loadouts over the game's weapons.
    void saveLoadouts() {
        auto* data = zorvik::DataController::Instance();
        const auto weapons = zorvik::DataAccess::GetAllWeapons();
        for (int i = 0; i < 1000 && !weapons.empty(); ++i) {
            const zorvik::Weapon& w = *weapons[static_cast<std::size_t>(i) % weapons.size()];
            zorvik::Loadout loadout;
            loadout.LoadoutID = zv::Uuid::v4();
            loadout.WeaponTag = w.WeaponTag;
            loadout.LoadoutName = "Loadout " + std::to_string(i);
            for (int slot = 1; slot <= 5; ++slot) {
                const auto offered = zorvik::DataAccess::GetAttachmentsBySlot(w, slot);
                if (!offered.empty()) {
                    loadout.Attachments.push_back(*offered.front());
                }
            }
            data->savedData.Loadouts.push_back(std::move(loadout));
        }
    }

    // The first `count` weapons of the game as entries.
    std::shared_ptr<zorvik::IWeaponSelect::WeaponList> entries(std::size_t count) {
        auto list = std::make_shared<zorvik::IWeaponSelect::WeaponList>();
        const zorvik::WeaponLoader loader = zorvik::WeaponLoader::Of(
            zorvik::DataController::Instance(), zorvik::StatContext::Current());
        for (const zorvik::Weapon* w : zorvik::DataAccess::GetAllWeapons()) {
            if (list->size() == count) {
                break;
            }
            auto loaded = loader.Load(*w, std::make_shared<zorvik::Loadout>());
            if (loaded) {
                list->push_back(loaded.value());
            }
        }
        return list;
    }
};

void BM_PickerInitializeWith1000Loadouts(benchmark::State& state) {
    App app;
    app.saveLoadouts();
    auto* view = app.screen("Compare").getComponent<zorvik::CompareWeaponsView>();
    for (auto _ : state) {
        view->weaponSelect->Initialize(*view, zorvik::DataAccess::CurrentScope(),
                                       zorvik::WeaponLoader::Of(zorvik::DataController::Instance(),
                                                                zorvik::StatContext::Current()));
    }
    state.counters["entries"] = static_cast<double>(view->weaponSelect->weaponList.size());
    state.SetLabel(app.fixture ? "50 MB fixture, largest game" : "demo content");
}
BENCHMARK(BM_PickerInitializeWith1000Loadouts)->Unit(benchmark::kMillisecond);

// The comparison of eleven weapons of the app's content in damage mode (40 columns).
zorvik::CompareWeaponsView* compareElevenInDamageMode(App& app) {
    auto* compare = zorvik::CompareWeaponsController::Instance();
    auto weapons = app.entries(11);
    compare->mainWeapon = weapons->front();
    compare->otherWeapons =
        std::make_shared<zorvik::IWeaponSelect::WeaponList>(weapons->begin() + 1, weapons->end());
    compare->statMode = "DAMAGE";
    auto* view = app.screen("Compare").getComponent<zorvik::CompareWeaponsView>();
    // The entry the stat card uses: the screen reads the comparison set up above.
    view->InitializeWithComparison();
    return view;
}

void BM_CompareRebuildElevenWeaponsDamageMode(benchmark::State& state) {
    App app;
    auto* view = compareElevenInDamageMode(app);
    for (auto _ : state) {
        view->Initialize();
        app.host->frame();
    }
    state.SetLabel("Initialize + one frame, 40 columns");
}
BENCHMARK(BM_CompareRebuildElevenWeaponsDamageMode)->Unit(benchmark::kMillisecond);

// The same at a range that changes every rebuild (as releasing the slider does), so that the
// cells' texts change and are measured and drawn again.
void BM_CompareRebuildElevenWeaponsAtAnotherRange(benchmark::State& state) {
    App app;
    auto* view = compareElevenInDamageMode(app);
    auto* compare = zorvik::CompareWeaponsController::Instance();
    bool near = false;
    for (auto _ : state) {
        near = !near;
        compare->currentRange = near ? 5.0f : 60.0f;
        view->Initialize();
        app.host->frame();
    }
    state.SetLabel("Initialize + one frame, 40 columns, 5 m and 60 m in turn");
}
BENCHMARK(BM_CompareRebuildElevenWeaponsAtAnotherRange)->Unit(benchmark::kMillisecond);

// Layout passes, label measures and label renders per draw.
void reportCounters(benchmark::State& state, const zv::UiCounters& before) {
    const zv::UiCounters used = zv::UiCounters::totals() - before;
    const auto perRun = [](std::uint64_t n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["layouts"] = perRun(used.layoutPasses);
    state.counters["measures"] = perRun(used.labelMeasures);
    state.counters["renders"] = perRun(used.labelRenders);
}

void BM_GraphOfTenWeaponsWithVelocityLines(benchmark::State& state) {
    App app;
    auto* view = app.screen("TTKGraph").getComponent<zorvik::TTKGraphView>();
    view->SelectStat("VelocityTTK");
    auto weapons = app.entries(10);
    const zv::UiCounters before = zv::UiCounters::totals();
    for (auto _ : state) {
        view->OnSelected(weapons);
        app.host->frame();
    }
    reportCounters(state, before);
    state.SetLabel("draw + one frame");
}
BENCHMARK(BM_GraphOfTenWeaponsWithVelocityLines)->Unit(benchmark::kMillisecond);

// The same ten weapons in the other order every draw: every line changes colour (so every frame
// is drawn anew) while the axes stay the same.
void BM_GraphOfTenWeaponsInTurnedOrder(benchmark::State& state) {
    App app;
    auto* view = app.screen("TTKGraph").getComponent<zorvik::TTKGraphView>();
    view->SelectStat("VelocityTTK");
    auto weapons = app.entries(10);
    auto reversed =
        std::make_shared<zorvik::IWeaponSelect::WeaponList>(weapons->rbegin(), weapons->rend());
    bool turned = false;
    const zv::UiCounters before = zv::UiCounters::totals();
    for (auto _ : state) {
        turned = !turned;
        view->OnSelected(turned ? reversed : weapons);
        app.host->frame();
    }
    reportCounters(state, before);
    state.SetLabel("draw + one frame, the order turned each time");
}
BENCHMARK(BM_GraphOfTenWeaponsInTurnedOrder)->Unit(benchmark::kMillisecond);

// The unit a changed frame is compared with (bench/performance_figures.sh).
void BM_OpaqueFullFramePass(benchmark::State& state) {
    zorvik::bench::opaqueFullFramePass(state);
}
BENCHMARK(BM_OpaqueFullFramePass)->Unit(benchmark::kMillisecond);

void BM_GraphSteadyFrame(benchmark::State& state) {
    App app;
    auto* view = app.screen("TTKGraph").getComponent<zorvik::TTKGraphView>();
    view->SelectStat("VelocityTTK");
    view->OnSelected(app.entries(10));
    app.host->frame();
    for (auto _ : state) {
        app.host->frame();
    }
}
BENCHMARK(BM_GraphSteadyFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
