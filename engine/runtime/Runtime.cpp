/*
 * Builds the engine services in dependency order, drives them one frame at a time and takes them
 * down again at exit. A frame stamps its start, advances the clock, then completes finished HTTP
 * requests before the scene's starts, updates and routines run. That same start stamp later bounds
 * both the network's share and the wait for the next frame, so frameWork() has to come before
 * either. A file-level pointer, set by the constructor and cleared last by the destructor, is how
 * other code reaches the running instance.
 */
#include "engine/runtime/Runtime.h"

#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cassert>
#include <thread>

namespace zv {

namespace {

Runtime* g_current = nullptr;

std::filesystem::path chooseAssetsDir(const RuntimeOptions& o) {
    if (!o.assetsDir.empty()) {
        return o.assetsDir;
    }
    // Without an explicit folder the installed one is used; the last resort, "assets", is relative
    // and so depends on the working directory.
    std::filesystem::path installed = InstallLayout::assetsFolder();
    if (installed.empty()) {
        Log::warning("No data folder beside the program; pictures are looked up in ./assets");
        return "assets";
    }
    return installed;
}

} // namespace

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options)) {
    assert(g_current == nullptr && "only one zv::Runtime at a time");
    g_current = this;
    Log::setDebugEnabled(m_options.verbose);
    Log::setStderrLevel(m_options.verbose ? LogLevel::Debug : LogLevel::Warning);
    if (!m_options.logFile.empty()) {
        Log::openFile(m_options.logFile);
    }
    m_time.setFixedStep(m_options.fixedStep);
    // Storage comes first because the data log's path and the preferences below are both taken
    // from it.
    m_storage = std::make_unique<Storage>(dataFolderOf(m_options));
    Log::openDataLog(m_storage->pathOf(kLogFileName).string());
    Log::info("Data folder " + Log::printable(m_storage->folder().string()) + "; program files " +
              Log::printable(InstallLayout::dataFolder().string()));
    m_prefs = std::make_unique<Preferences>(*m_storage);
    m_http = std::make_unique<HttpClient>(m_options.http);
    m_pictures = std::make_shared<PictureDecoder>();
    m_assets = std::make_unique<AssetLoader>(chooseAssetsDir(m_options), m_pictures);
    m_scene = std::make_unique<Scene>();
}

Runtime::~Runtime() {
    // Destruction hooks may still use the services and the scene.
    m_scene->destroyAll();
    m_scene->endFrame();
    // The scene goes while preferences, assets and HTTP still exist, and before the flush, so that
    // preferences changed by destruction hooks are still written.
    m_scene.reset();
    m_prefs->flushIfChanged();
    if (m_prefs->changed()) {
        // At exit, try once more even right after a failure (save logs it).
        m_prefs->save().ignore();
    }
    m_assets.reset();
    m_http.reset();
    if (!m_options.logFile.empty()) {
        Log::closeFile();
    }
    Log::closeDataLog();
    g_current = nullptr;
}

std::filesystem::path Runtime::dataFolderOf(const RuntimeOptions& options) {
    return Storage::dataFolderFor(options.dataDir, options.organization.c_str(),
                                  options.application.c_str());
}

Runtime& Runtime::current() {
    assert(g_current != nullptr && "no zv::Runtime is running");
    return *g_current;
}

Runtime* Runtime::currentOrNull() {
    return g_current;
}

void Runtime::tick() {
    frameWork();
    pumpNetwork(m_frameStart);
}

void Runtime::frameWork() {
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no previous tick to measure from, so it counts as one target period:
    // 1/60 s at the default rate.
    double measured = 1.0 / m_time.targetFrameRate();
    if (m_ticked) {
        measured = std::chrono::duration<double>(now - m_lastTick).count();
    }
    m_ticked = true;
    m_lastTick = now;
    m_frameStart = now;

    m_time.advance(measured);
    m_assets->beginFrame();
    m_http->pump(std::chrono::microseconds{0});
    m_scene->runStarts();
    m_scene->runUpdates();
    m_assets->pump();
    // This is the scaled frame time: with a time scale of 0, routines are passed zero seconds.
    m_scene->runRoutines(m_time.deltaTimeExact());
    m_scene->endFrame();
    m_prefs->flushIfChanged();
}

void Runtime::pumpNetwork(std::chrono::steady_clock::time_point frameStart) {
    // At 60 frames per second the share ends 0.75 / 60 s = 12.5 ms after the frame start; a frame
    // that worked 5 ms leaves about 7.5 ms, still capped by kPumpBudget.
    const auto shareEnd =
        frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(kNetworkShare / m_time.targetFrameRate()));
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        shareEnd - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        return;
    }
    m_http->receive(std::min(left, HttpClient::kPumpBudget));
}

void Runtime::run(int frames) {
    for (int i = 0; i < frames; ++i) {
        tick();
    }
}

void Runtime::waitForNextFrame() {
    if (m_time.fixedStep()) {
        return;
    }
    const auto period = std::chrono::duration<double>(1.0 / m_time.targetFrameRate());
    // Counted from the frame's start, not from now, so work already done shortens the wait instead
    // of stretching the period.
    const auto due = m_frameStart + std::chrono::duration_cast<std::chrono::nanoseconds>(period);
    m_http->receiveUntil(due);
    // Sleeps out whatever remains if receiving ended early; returns at once when the due time has
    // passed.
    std::this_thread::sleep_until(due);
}

} // namespace zv
