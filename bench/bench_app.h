#pragma once
// The app as the screen benchmarks run it: headless at 1080×1920 on a fresh data folder of its
// own, started on the content at a base address and run until its content refresh has finished.
#include "engine/driver/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Uuid.h"
#include "engine/scene/Scene.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace zorvik::bench {

struct BenchApp {
    std::filesystem::path dir;
    std::unique_ptr<zv::Host> host;

    // False when the host does not open. `maxFrames` bounds the wait for the refresh.
    bool start(const std::string& name,
               const std::string& baseUrl = "file://" ZV_SOURCE_DIR "/demo/content",
               int maxFrames = 600) {
        dir = std::filesystem::temp_directory_path() / ("zv_bench_" + name + "_" + zv::Uuid::v4());
        std::filesystem::create_directories(dir);
        zv::Log::setStderrEnabled(false);
        SceneSettings settings;
        settings.baseUrl = baseUrl;
        settings.betaUrl = settings.baseUrl;
        zv::HostOptions o;
        o.headless = true;
        o.width = 1080;
        o.height = 1920;
        o.runtime = zv::RuntimeOptions::fixed(dir.string(), ZV_SOURCE_DIR "/assets");
        o.registerScenes = [settings](zv::Scene& scene) { registerAppScenes(scene, settings); };
        host = std::make_unique<zv::Host>(o);
        if (!host->open()) {
            return false;
        }
        host->scene().loadScene("V2Scene New");
        // The first frames start the content refresh; then until it has finished.
        for (int i = 0; i < maxFrames && (i < 5 || !host->runtime().idle()); ++i) {
            host->frame();
        }
        return true;
    }

    ~BenchApp() {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

} // namespace zorvik::bench
