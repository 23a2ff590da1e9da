// The camo tracker on the largest camo list of the large content fixture: building the screen
// (CamosView::Initialize), one slider change (which writes the whole saved-data file), a frame
// of the list scrolled, and a save of saved data holding 2,000 camo progress records.
#include "app/AppController.h"
#include "app/ZorvikController.h"
#include "bench/FullFramePass.h"
#include "bench/stats_fixture.h"
#include "content/DataController.h"
#include "engine/driver/Driver.h"
#include "engine/driver/Host.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Slider.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"
#include "screens/camos/CamoController.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponClass.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace zorvik;

// The app, headless, on a temporary data folder, showing the tracker of the game with the
// largest camo list of the fixture.
struct Tracker {
    std::filesystem::path dir;
    std::unique_ptr<zv::Host> host;
    // Built from *host, so it must not outlive it: declared after host and reset before it in the
    // destructor.
    std::unique_ptr<zv::Driver> driver;
    // Borrowed from the current screen and not owned here; the benchmarks call Initialize on this
    // one view again and again.
    CamosView* view = nullptr;
    // Length of the longest camo list, reported by BM_CamosViewInitialize as the size its time
    // belongs to.
    std::size_t camos = 0;

    Tracker() {
        const bench::StatsFixture& fixture = bench::statsFixture();
        dir = std::filesystem::temp_directory_path() / "zv_bench_screens_camos";
        // The folder name is fixed and std::abort skips the destructor, so an earlier run can
        // leave its folder behind. Emptying it first keeps old saved data out of the figures.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        zv::HostOptions o;
        o.headless = true;
        o.width = 1080;
        o.height = 1920;
        o.runtime = zv::RuntimeOptions::fixed(dir.string(), ZV_SOURCE_DIR "/assets");
        SceneSettings settings;
        settings.baseUrl = std::string("file://") + ZV_SOURCE_DIR "/demo/content";
        o.registerScenes = [settings](zv::Scene& scene) { registerAppScenes(scene, settings); };
        host = std::make_unique<zv::Host>(o);
        if (!host->open() || !host->scene().loadScene(ZorvikController::kV2SceneName)) {
            std::abort();
        }
        driver = std::make_unique<zv::Driver>(*host);
        driver->run("settle");

        DataController* data = DataController::Instance();
        // The app starts on the demo content; the fixture's content takes its place only after the
        // settle command, and before the CAMOS screen is opened.
        data->ReplaceContent(fixture.content);
        const LocalData& content = data->data;
        // Picks the longest of three lists. The comparisons are strict, so a tie keeps the earlier
        // choice: with 300 MW, 300 CW and 450 CW zombies camos, the second list changes nothing
        // and the third gives "CW", zombies and 450. With all three empty it stays "MW" and 0.
        std::string game = "MW";
        camos = content.MW_Camos.size();
        bool zombies = false;
        if (content.CW_Camos.size() > camos) {
            game = "CW";
            camos = content.CW_Camos.size();
        }
        if (content.CW_CamosZM.size() > camos) {
            game = "CW";
            zombies = true;
            camos = content.CW_CamosZM.size();
        }
        AppController* app = AppController::Instance();
        // The game and mode are set before the tap, so the screen opens with the choice already
        // made.
        app->codGame = game;
        app->cwGameMode = zombies ? CWGameMode::CW_Zombies : CWGameMode::Multiplayer;
        if (!driver->run("tap CAMOS").ok) {
            std::abort();
        }
        view = zv::Navigator::current()->currentScreen()->getComponent<CamosView>();
        std::fprintf(stderr, "%s: %zu camo records of %s%s, %zu saved records\n",
                     fixture.path.c_str(), camos, game.c_str(), zombies ? " zombies" : "",
                     data->savedData.savedCamos.size());
    }
    ~Tracker() {
        // The driver goes before the host it refers to, and the host before the folder it runs on.
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        driver.reset();
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Tracker& tracker() {
    // Built on the first call and shared by the benchmarks that use it, so start-up is paid once,
    // outside their timed loops. What one benchmark leaves in the view or the saved data is there
    // for the next.
    static Tracker t;
    return t;
}

void BM_CamosViewInitialize(benchmark::State& state) {
    Tracker& t = tracker();
    for (auto _ : state) {
        t.view->Initialize();
    }
    state.counters["camos"] = static_cast<double>(t.camos);
}
BENCHMARK(BM_CamosViewInitialize)->Unit(benchmark::kMillisecond);

void BM_SliderChangeWithSave(benchmark::State& state) {
    Tracker& t = tracker();
    t.view->Initialize();
    // Collected after Initialize, so the pointers belong to the rows as they now stand.
    auto boxes = t.view->gameObject().getComponentsInChildren<CamoWeaponBox>();
    if (boxes.empty()) {
        state.SkipWithError("no boxes");
        return;
    }
    t.view->OpenBox(*boxes.front());
    zv::Slider* slider = t.view->currentSlider.get();
    int step = 0;
    for (auto _ : state) {
        // Alternates 1, 2, 1, 2, so that each call after the first differs from the one before and
        // is a real change.
        step = step == 1 ? 2 : 1;
        slider->setValue(static_cast<float>(step));
    }
    // Each change writes the whole file, so the time depends on this count.
    state.counters["records"] =
        static_cast<double>(DataController::Instance()->savedData.savedCamos.size());
}
BENCHMARK(BM_SliderChangeWithSave)->Unit(benchmark::kMillisecond);

// A frame (input, layout, drawing) with the list moved by a wheel step each time.
void BM_ScrolledFrame(benchmark::State& state) {
    Tracker& t = tracker();
    t.view->Initialize();
    // Takes the frame that follows the rebuild out of the timing.
    t.host->frame();
    int direction = -1;
    int steps = 0;
    for (auto _ : state) {
        // Turns round every 40 steps, so the list keeps moving instead of resting at one end:
        // steps 1 to 39 use -1, 40 to 79 use +1, 80 to 119 use -1 again.
        if (++steps % 40 == 0) {
            direction = -direction;
        }
        t.driver->run("wheel Canvas/Camos/List " + std::to_string(direction));
    }
}
BENCHMARK(BM_ScrolledFrame)->Unit(benchmark::kMillisecond);

// The same with every section folded (its rows hidden).
void BM_ScrolledFrameFolded(benchmark::State& state) {
    Tracker& t = tracker();
    t.view->Initialize();
    for (auto* section : t.view->gameObject().getComponentsInChildren<CamosWeaponClass>()) {
        section->Hide();
    }
    t.host->frame();
    int direction = -1;
    int steps = 0;
    for (auto _ : state) {
        // Turns after 10 steps instead of 40, as the list is shorter with its rows hidden.
        if (++steps % 10 == 0) {
            direction = -direction;
        }
        t.driver->run("wheel Canvas/Camos/List " + std::to_string(direction));
    }
    // The view is shared, so it is initialized again rather than handed on as the folding left it.
    t.view->Initialize();
}
BENCHMARK(BM_ScrolledFrameFolded)->Unit(benchmark::kMillisecond);

// The unit a changed frame is compared with (bench/performance_figures.sh).
void BM_OpaqueFullFramePass(benchmark::State& state) {
    // Uses an offscreen renderer of its own, so the tracker's state has no part in this figure.
    zorvik::bench::opaqueFullFramePass(state);
}
BENCHMARK(BM_OpaqueFullFramePass)->Unit(benchmark::kMillisecond);

// A frame with nothing changed, for comparison.
void BM_StillFrame(benchmark::State& state) {
    Tracker& t = tracker();
    // Uses up changes left by an earlier benchmark, so that the timed frames start from a settled
    // picture.
    t.host->frame();
    for (auto _ : state) {
        t.host->frame();
    }
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond);

// Saved data of 2,000 camo progress records (of the fixture's camos, some steps set).
void BM_SaveWith2000Records(benchmark::State& state) {
    const bench::StatsFixture& fixture = bench::statsFixture();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zv_bench_camo_save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // A separate runtime on its own folder, apart from the tracker. The enclosing block ends
        // its life before the folder is removed.
        zv::Runtime runtime(zv::RuntimeOptions::fixed(dir.string(), dir.string()));
        zv::GameObject& object = runtime.scene().create("Controllers");
        auto& data = object.addComponent<DataController>();
        auto& camos = object.addComponent<CamoController>();
        data.Load();
        const std::vector<Camo>& list =
            fixture.content.MW_Camos.empty() ? fixture.content.CW_Camos : fixture.content.MW_Camos;
        for (std::size_t i = 0; i < 2000 && !list.empty(); ++i) {
            Camo camo = list[i % list.size()];
            // The list is reused when it has fewer than 2,000 camos, and the number keeps the
            // names apart: with 300 camos, i = 5 and i = 305 copy the same one but end in " 5" and
            // " 305".
            camo.WeaponName = camo.WeaponName.str() + " " + std::to_string(i);
            std::size_t at = CamoController::Load(data.savedData, camo, "MW", -1, runtime.prefs());
            // Load gives the record's index in savedCamos. The steps run from "0" to "49", so i =
            // 120 stores "20".
            data.savedData.savedCamos[at].SprayPaint = std::to_string(i % 50);
        }
        for (auto _ : state) {
            if (!camos.Save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
        // Read inside the block, while the folder and the file of the last save still exist.
        state.counters["bytes"] =
            static_cast<double>(std::filesystem::file_size(dir / "saveddata.data"));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWith2000Records)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
