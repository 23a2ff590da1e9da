// Creating and destroying 10,000 scene objects with one component each, and resuming 1,000
// routines every frame for 1,000 frames.
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Counter : zv::Component {
    int updates = 0;
    void update() override { ++updates; }
};

// One destroy of the parent stands for its 10,000 children, and no Runtime drives the scene, so
// runStarts and endFrame are called by hand. Creation, starts and removal are all timed; the
// parent is left out of the item count.
void BM_CreateDestroy10000(benchmark::State& state) {
    zv::Scene scene;
    for (auto _ : state) {
        zv::GameObject& parent = scene.create("Parent");
        for (int i = 0; i < 10000; ++i) {
            parent.createChild("Item").addComponent<Counter>();
        }
        scene.runStarts(); // every component gets its first start
        zv::destroy(parent);
        scene.endFrame();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CreateDestroy10000)->Unit(benchmark::kMillisecond);

struct RoutineHost : zv::Component {
    long resumed = 0;
    // Has no end of its own. The count rises after the wait, so the first run up to co_await adds
    // nothing to it.
    zv::Routine loop() {
        for (;;) {
            co_await zv::nextFrame();
            ++resumed;
        }
    }
};

std::string tempFolder() {
    // mkdtemp replaces the XXXXXX in place, so it needs this writable buffer, which then holds the
    // real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern;
}

void BM_Routines1000x1000Frames(benchmark::State& state) {
    const std::string dir = tempFolder();
    long total = 0;
    {
        zv::Runtime rt(zv::RuntimeOptions::fixed(dir, dir));
        for (auto _ : state) {
            state.PauseTiming();
            auto& host = rt.scene().create("Host").addComponent<RoutineHost>();
            for (int i = 0; i < 1000; ++i) {
                host.startRoutine(host.loop());
            }
            state.ResumeTiming();
            for (int f = 0; f < 1000; ++f) {
                rt.tick();
            }
            state.PauseTiming();
            // Read before the destroy below, after which host must not be used. The extra tick
            // runs with the timer paused, so its work stays out of the result.
            total += host.resumed;
            zv::destroy(host.gameObject());
            rt.tick();
            state.ResumeTiming();
        }
    }
    // The inner scope has ended the Runtime by now, so its folder can go.
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(total);
    state.counters["resumptions"] = static_cast<double>(total);
}
BENCHMARK(BM_Routines1000x1000Frames)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
