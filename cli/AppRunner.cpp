#include "cli/AppRunner.h"

#include "app/ZorvikController.h"
#include "cli/ToolCommands.h"
#include "engine/driver/Host.h"
#include "engine/platform/InstallLayout.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"

#include <cstdio>
#include <string>

namespace zorvik {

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

    return zv::runHost(host, options.scene.empty() ? ZorvikController::kV2SceneName
                                                   : std::string_view(options.scene));
}

namespace {

constexpr const char* kCardUsage =
    R"(usage: zorvik card --content FILE --game MW|CW|WZ --weapon NAME [OPTIONS]
Prints a weapon's stat lines and its damage, time-to-kill, shots-to-kill and damage-per-second
tables as the stat card shows them.
  --content FILE          a content document as served, or the app's content cache
  --game MW|CW|WZ         the game
  --weapon NAME           the weapon's name
  --mode CODE             game mode (MP, WZ, CDL, ZOMBIES); default: the game's first mode
  --attachment SLOT=NAME  an attachment in a slot (repeat for more)
  --health N              target health (default 100 for MW, 150 for CW, 250 for WZ)
  --ttk-option OPT        TRIGGER_DELAY, ADS_SPEED or SPRINT_TO_FIRE
  --dps-option OPT        STANDARD or ALTERNATIVE
  --json                  one JSON object instead of text
)";

constexpr const char* kChartUsage =
    R"(usage: zorvik chart --content FILE --game MW|CW|WZ --stat TAG [OPTIONS]
Ranks every weapon of the chosen classes by one stat, as the stat-charts screen does.
  --content FILE          a content document as served, or the app's content cache
  --game MW|CW|WZ         the game
  --stat TAG              the stat to rank by (a stat tag such as RPM or TTK)
  --mode CODE             game mode (MP, WZ, CDL, ZOMBIES); default: the game's first mode
  --class NAME            a weapon class to include (repeat for more; default: all)
  --body OPTION           body option for damage stats (HEAD, CHEST, ..., FULL_AVG)
  --range METRES          range for damage stats
  --health N              target health (default 100 for MW, 150 for CW, 250 for WZ)
  --json                  one JSON object instead of text
)";

bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            return true;
        }
    }
    return false;
}

} // namespace

int runToolCommand(const std::string& tool, const std::vector<std::string>& args) {
    if ((tool == "card" || tool == "chart") && asksForHelp(args)) {
        std::fputs(tool == "card" ? kCardUsage : kChartUsage, stdout);
        return 0;
    }
    if (tool == "card") {
        return runCardCommand(args);
    }
    if (tool == "chart") {
        return runChartCommand(args);
    }
    if (tool == "validate-content") {
        return runValidateContentCommand(args);
    }
    std::fprintf(stderr, "zorvik: unknown tool '%s'\n", tool.c_str());
    return 2;
}

} // namespace zorvik
