#include "cli/AppRunner.h"

#include "app/ZorvikController.h"
#include "engine/driver/Host.h"
#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"
#include "engine/storage/FolderLock.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace zorvik {

namespace {

// Exit status of an app that cannot lock its data folder (another instance holds it, or the
// lock file cannot be made or used).
constexpr int kFolderInUse = 2;

} // namespace

// Stands in for an empty --base-url and, separately, for an empty --legacy-base-url.
std::string defaultContentBaseUrl() {
    return zv::InstallLayout::demoContentUrl();
}

int runApp(const AppOptions& options) {
    zv::HostOptions host;
    host.headless = options.headless;
    host.width = options.width;
    host.height = options.height;
    host.script = options.script;
    host.runtime.dataDir = options.dataDir;
    host.runtime.assetsDir = options.assetsDir;
    host.runtime.logFile = options.logFile;
    host.runtime.verbose = options.verbose;
    // Build settings of the scenes' controllers. Without a beta server of its own the beta
    // switch reads from the same server.
    SceneSettings settings;
    settings.isBeta = options.beta;
    settings.baseUrl = options.baseUrl.empty() ? defaultContentBaseUrl() : options.baseUrl;
    settings.betaUrl = options.betaUrl.empty() ? settings.baseUrl : options.betaUrl;
    settings.legacyBaseUrl =
        options.legacyBaseUrl.empty() ? defaultContentBaseUrl() : options.legacyBaseUrl;
    settings.legacyInternalUrl =
        options.legacyInternalUrl.empty() ? settings.legacyBaseUrl : options.legacyInternalUrl;

    host.registerScenes = [settings](zv::Scene& scene) { registerAppScenes(scene, settings); };
    // The graph screens turn the window to landscape.
    host.turnWindow = true;

    // One app per data folder: a second one would overwrite what the first saves. The folder is
    // chosen once, here, and the lock held until the app has ended.
    const std::filesystem::path folder = zv::Runtime::dataFolderOf(host.runtime);
    host.runtime.dataDir = folder.string();
    const zv::FolderLock lock(folder);
    if (lock.state() != zv::FolderLock::State::Held) {
        // Without the lock another app could write the same files: the app does not start.
        std::fprintf(stderr, "zorvik: %s\n", zv::Log::printable(lock.error()).c_str());
        return kFolderInUse;
    }
    return zv::runHost(host, options.scene.empty() ? ZorvikController::kV2SceneName
                                                   : std::string_view(options.scene));
}

} // namespace zorvik
