#pragma once
// One opaque pass over a whole 1080×1920 frame through the renderer, the unit a changed frame of
// a screen is compared with: every pixel filled once, without blending, and presented. Two
// colours in turn, so that no frame repeats the last one.
#include "engine/graphics/Color.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

namespace zorvik::bench {

inline void opaqueFullFramePass(benchmark::State& state) {
    auto renderer = zv::Renderer::offscreen(1080, 1920);
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        renderer->clear(dark ? zv::Color::rgba8(20, 22, 28) : zv::Color::rgba8(28, 30, 36));
        renderer->present();
    }
}

} // namespace zorvik::bench
