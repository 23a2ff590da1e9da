#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace zv {

struct RuntimeOptions {
    // The data folder; empty: the platform's per-app folder (SDL's preference path).
    std::string dataDir;
    // The asset folder; empty: the program data folder's "assets" (InstallLayout).
    std::string assetsDir;
    // Also write the log to this file (appended); the data folder's zorvik.log is always kept.
    std::string logFile;
    // Debug log lines on, and information and debug lines on standard error too (else only
    // warnings and errors go there).
    bool verbose = false;
    // Every frame lasts exactly 1/60 s (tests, the automation driver).
    bool fixedStep = false;
    HttpOptions http;
    // Names for the platform's per-app data folder.
    std::string organization = "Zorvik";
    std::string application = "Zorvik";

    // Fixed-step frames on the given folders: what tests and the automation driver use.
    static RuntimeOptions fixed(std::string dataDir, std::string assetsDir) {
        RuntimeOptions o;
        o.dataDir = std::move(dataDir);
        o.assetsDir = std::move(assetsDir);
        o.fixedStep = true;
        return o;
    }
};

// The engine services and the frame loop. One Runtime exists at a time; components reach it
// through Runtime::current():
//
//   auto& rt = zv::Runtime::current();
//   rt.prefs().getString("CODGame", "MW");  rt.http().get(url);  rt.time().deltaTime();
//   rt.pictures().decode(bytes);  // a task the frame loop polls, see PictureDecoder
//   rt.assets().loadSprite("Weapons/AK.png", *this, [this](const zv::AssetLoad& r) {...});
//
// tick() runs one frame without any window: frameWork() (advance time; take what HTTP has
// ready; first starts; updates; asset-load callbacks; routine resumption; free destroyed
// objects; write the preferences when they changed), then pumpNetwork(). A window host calls
// frameWork(), lays out and renders, then pumpNetwork() and waitForNextFrame(), so that the
// network gets what the frame leaves of its time rather than going first. Tests build a Runtime
// with a temporary data and asset folder and fixedStep = true, and call tick().
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    // Destroys the scene (running its destruction hooks), then writes the preferences.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The data folder's log file.
    static constexpr const char* kLogFileName = "zorvik.log";

    // The running Runtime; using it when there is none is a programming error.
    static Runtime& current();
    // The data folder a runtime with `options` uses (the platform's per-app folder when none is
    // given), for whoever must know it before the runtime exists.
    static std::filesystem::path dataFolderOf(const RuntimeOptions& options);
    static Runtime* currentOrNull();

    Scene& scene() { return *m_scene; }
    Time& time() { return m_time; }
    HttpClient& http() { return *m_http; }
    Storage& storage() { return *m_storage; }
    Preferences& prefs() { return *m_prefs; }
    AssetLoader& assets() { return *m_assets; }
    // Decodes pictures off the main thread (the sprites of assets() and downloaded pictures).
    PictureDecoder& pictures() { return *m_pictures; }
    const RuntimeOptions& options() const { return m_options; }

    // Runs one frame: frameWork(), then pumpNetwork() from the frame's start.
    void tick();
    // The frame's own work. Its HTTP step is one pass over the transfers (what is ready, without
    // waiting): finished requests complete before the routines waiting for them resume.
    void frameWork();
    // Goes on taking HTTP bytes while they keep coming, until kNetworkShare of the frame period
    // has passed since `frameStart` and for at most HttpClient::kPumpBudget: what the frame spent
    // first is not the network's, so a frame that lays out a new screen stays inside its period.
    // Nothing when the frame has used its share already. Requests that finish meanwhile are
    // completed by the next frame's HTTP step (HttpClient::receive), before its routines.
    void pumpNetwork(std::chrono::steady_clock::time_point frameStart);
    // The part of the frame period up to which pumpNetwork() takes bytes.
    static constexpr double kNetworkShare = 0.75;
    // Runs `frames` frames.
    void run(int frames);
    // Waits until the next frame is due at the target frame rate (returns at once in
    // fixed-step mode), taking HTTP bytes as they arrive meanwhile (HttpClient::receiveUntil):
    // a download gets every moment that the frames leave.
    void waitForNextFrame();

    // Some routine has not ended yet.
    bool anyRoutineWaiting() const { return m_scene->routineCount() > 0; }
    // Some HTTP request has not completed yet.
    bool anyRequestInFlight() const { return m_http->inFlight() > 0; }
    // Some sprite load has not been delivered yet.
    bool anyAssetLoadPending() const { return m_assets->pending() > 0; }
    // Nothing of the above: the app has settled.
    bool idle() const {
        return !anyRoutineWaiting() && !anyRequestInFlight() && !anyAssetLoadPending();
    }

private:
    RuntimeOptions m_options;
    Time m_time;
    // Declared first of the services: its workers end last.
    std::shared_ptr<PictureDecoder> m_pictures;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<Preferences> m_prefs;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<AssetLoader> m_assets;
    std::unique_ptr<Scene> m_scene;
    std::chrono::steady_clock::time_point m_lastTick{};
    std::chrono::steady_clock::time_point m_frameStart{};
    bool m_ticked = false;
};

} // namespace zv
