// Layout plus offscreen drawing of a screen of 1,000 labels: the first frame (every text
// measured, laid out and drawn for the first time) and the steady state (nothing changed).
#include "engine/driver/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kLabels = 1000;

struct Screen {
    std::filesystem::path dir;
    std::unique_ptr<zv::Host> host;

    Screen() {
        dir = std::filesystem::temp_directory_path() / "zv_bench_ui_labels";
        std::filesystem::create_directories(dir);
        zv::HostOptions o;
        o.headless = true;
        o.width = 1080;
        o.height = 1920;
        o.runtime = zv::RuntimeOptions::fixed(dir.string(), dir.string());
        host = std::make_unique<zv::Host>(o);
        if (!host->open()) {
            std::abort();
        }
    }
    ~Screen() {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A canvas with a 20-column grid of labels "Item N" (with a coloured number in every tenth).
    zv::GameObject& build() {
        zv::GameObject& canvas = host->scene().create("Canvas");
        canvas.addComponent<zv::Canvas>();
        zv::GameObject& grid = canvas.createChild("Grid");
        grid.rect.anchorMin = {0, 0};
        grid.rect.anchorMax = {1, 1};
        grid.rect.sizeDelta = {0, 0};
        auto& g = grid.addComponent<zv::GridLayoutGroup>();
        g.cellSize = {54, 38};
        g.constraint = zv::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 20;
        for (int i = 0; i < kLabels; ++i) {
            std::string number = std::to_string(i);
            std::string name = "L";
            name += number;
            zv::GameObject& o = grid.createChild(name);
            auto& l = o.addComponent<zv::Label>();
            l.setFontSize(16);
            std::string text = i % 10 == 0 ? std::string("<color=#FE6043>") : std::string("Item ");
            text += number;
            if (i % 10 == 0) {
                text += "</color> m";
            }
            l.setText(text);
        }
        return canvas;
    }
};

void BM_FirstFrame(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        state.PauseTiming();
        zv::GameObject& canvas = s.build();
        state.ResumeTiming();
        s.host->frame();
        state.PauseTiming();
        zv::destroy(canvas);
        s.host->frame(); // frees the destroyed objects
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

void BM_SteadyFrame(benchmark::State& state) {
    Screen s;
    s.build();
    s.host->frame();
    for (auto _ : state) {
        s.host->frame();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMillisecond);

// The layout pass alone, forced although nothing changed.
void BM_ForcedLayout(benchmark::State& state) {
    Screen s;
    zv::GameObject& canvas = s.build();
    s.host->frame();
    for (auto _ : state) {
        zv::LayoutRebuilder::forceRebuildLayoutImmediate(canvas);
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_ForcedLayout)->Unit(benchmark::kMillisecond);

// One label's text changes every frame: one measure and one redraw of text.
void BM_OneLabelChangesPerFrame(benchmark::State& state) {
    Screen s;
    zv::GameObject& canvas = s.build();
    s.host->frame();
    auto* label = canvas.child(0)->child(5)->getComponent<zv::Label>();
    int n = 0;
    for (auto _ : state) {
        std::string text = "Changed ";
        text += std::to_string(n++);
        label->setText(text);
        s.host->frame();
    }
}
BENCHMARK(BM_OneLabelChangesPerFrame)->Unit(benchmark::kMillisecond);

// A label's first layout and drawing of an update note of a megabyte (half a million words),
// sizing itself to its rectangle with wrapping: what the home screen does at every start when
// the cached content holds such a note. It must stay within a frame's budget.
void BM_FirstLayoutOfAOneMegabyteNote(benchmark::State& state) {
    Screen s;
    std::string note;
    for (int i = 0; note.size() < 1000000; ++i) {
        note += i % 7 == 0 ? "update " : "word ";
    }
    for (auto _ : state) {
        state.PauseTiming();
        zv::GameObject& canvas = s.host->scene().create("Canvas");
        canvas.addComponent<zv::Canvas>();
        zv::GameObject& o = canvas.createChild("Note");
        o.rect.sizeDelta = {1000, 1600};
        auto& label = o.addComponent<zv::Label>();
        label.autoSizing = true;
        label.wordWrapping = true;
        label.fontSizeMin = 18;
        label.fontSizeMax = 72;
        label.setText(note);
        state.ResumeTiming();
        s.host->frame();
        state.PauseTiming();
        zv::destroy(canvas);
        s.host->frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLayoutOfAOneMegabyteNote)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
