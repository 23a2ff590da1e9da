// A camo card's detail box opened on a long ladder of progress steps (the panel, its slider
// and step labels, and the frame that lays it out and draws it). The longest ladder of the demo
// content has 6 steps; measured at 10x and 100x.
#include "app/AppController.h"
#include "bench/bench_app.h"
#include "content/DataController.h"
#include "engine/driver/Driver.h"
#include "engine/driver/Host.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Slider.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace zorvik;

struct Ladder : bench::BenchApp {
    std::unique_ptr<zv::Driver> driver;
    CamosView* view = nullptr;
    CamoWeaponBox* box = nullptr;

    explicit Ladder(int steps) {
        if (!start("camo_ladder")) {
            std::abort();
        }
        DataController* data = DataController::Instance();
        LocalData content = data->data;
        std::string ladder = "0";
        for (int i = 1; i < steps; ++i) {
            ladder += "|" + std::to_string(i * 5);
        }
        if (content.MW_Camos.empty()) {
            std::abort();
        }
        Camo& camo = content.MW_Camos.front();
        camo.SprayPaintNumbers = ladder;
        camo.WoodlandNumbers = ladder;
        camo.DigitalNumbers = ladder;
        camo.DragonNumbers = ladder;
        data->ReplaceContent(std::move(content));
        AppController::Instance()->codGame = "MW";
        driver = std::make_unique<zv::Driver>(*host);
        if (!driver->run("tap CAMOS").ok) {
            std::abort();
        }
        view = zv::Navigator::current()->currentScreen()->getComponent<CamosView>();
        if (view == nullptr) {
            std::abort();
        }
        view->Initialize();
        auto boxes = view->gameObject().getComponentsInChildren<CamoWeaponBox>();
        for (CamoWeaponBox* candidate : boxes) {
            if (candidate->_camoValues.size() == static_cast<std::size_t>(steps)) {
                box = candidate;
                break;
            }
        }
        if (box == nullptr) {
            std::abort();
        }
    }
    ~Ladder() { driver.reset(); }
};

void BM_CamoDetailBoxLongLadder(benchmark::State& state) {
    Ladder app(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        app.view->OpenBox(*app.box);
        app.host->frame();
        state.PauseTiming();
        app.view->CloseBox();
        app.host->frame();
        state.ResumeTiming();
    }
    // The slider's last step, to show the box really holds the long ladder.
    app.view->OpenBox(*app.box);
    zv::Slider* slider = app.view->currentSlider.get();
    state.counters["slider_max"] = slider != nullptr ? slider->maxValue() : -1.0;
    state.SetLabel("open the detail box on a ladder of " + std::to_string(state.range(0)) +
                   " steps + its frame");
}
BENCHMARK(BM_CamoDetailBoxLongLadder)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
