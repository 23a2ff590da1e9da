// Opening a guide of many pages: the list of titles and the pager's pages built, and the first
// frame that lays them out and draws the screen. The largest guide of the demo content has 3
// pages; measured at 10x, 100x and at 10,000 pages.
#include "bench/bench_app.h"
#include "content/DataController.h"
#include "engine/driver/Host.h"
#include "engine/ui/Navigator.h"
#include "screens/guides/GuidesMenuData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kMenuId = "MW-01";

struct App : zorvik::bench::BenchApp {
    zorvik::GuidesMenuData* menu = nullptr;
    zorvik::Menus entry;

    explicit App(int pages) {
        if (!start("guide_pages")) {
            std::abort();
        }
        zorvik::DataController* data = zorvik::DataController::Instance();
        zorvik::LocalData content = data->data;
        for (int i = 0; i < pages; ++i) {
            zorvik::Guide guide;
            guide.MenuID = kMenuId;
            guide.ID = "bench-" + std::to_string(i);
            guide.Title = "Page " + std::to_string(i);
            guide.SubTitle = "A page of a long guide";
            guide.TextArea1 = "What this page of the guide says, a few lines of it.";
            content.Guides.push_back(guide);
        }
        data->ReplaceContent(std::move(content));
        auto* nav = zv::Navigator::current();
        nav->show("Main", "GUIDES");
        host->frame();
        menu = nav->currentScreen()->getComponent<zorvik::GuidesMenuData>();
        if (menu == nullptr) {
            std::abort();
        }
        entry.ID = kMenuId;
        entry.SubCategory = "Long guide";
    }
};

void BM_GuideOpen(benchmark::State& state) {
    App app(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        app.menu->OpenGuides(app.entry);
        app.host->frame();
        state.PauseTiming();
        zv::Navigator::current()->back();
        app.host->frame();
        state.ResumeTiming();
    }
    state.SetLabel("open a guide of " + std::to_string(state.range(0)) +
                   " extra pages + its first frame");
}
BENCHMARK(BM_GuideOpen)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuideOpen)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
