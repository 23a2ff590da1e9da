/*
 * Turns the parsed options into host options and scene settings, then hands control to the host,
 * whose result becomes the app's. Empty asset and URL options are replaced by defaults below the
 * source directory. Tool commands take a separate route: they are dispatched by name and never
 * start the host.
 */
#include "app/AppRunner.h"

#include "app/ToolCommands.h"
#include "app/ZorvikController.h"
#include "engine/driver/Host.h"
#include "scenes/AppScenes.h"
#include "scenes/SceneSettings.h"

#include <cstdio>
#include <string>

namespace zorvik {

namespace {

// A file URL for an absolute path, with the characters that URLs cannot hold percent-encoded.
std::string fileUrl(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Reading bytes as unsigned keeps values above 0x7F from turning into negative indexes into
    // kHex. Each byte is encoded on its own: a space (0x20) becomes %20, and a two-byte UTF-8
    // character becomes two escapes.
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            url.push_back(static_cast<char>(c));
        } else {
            url.push_back('%');
            url.push_back(kHex[c >> 4]);
            url.push_back(kHex[c & 0x0F]);
        }
    }
    return url;
}

} // namespace

std::string defaultContentBaseUrl() {
    // ZV_SOURCE_DIR has to expand to a string literal, since the path is joined by literal
    // concatenation.
    return fileUrl(ZV_SOURCE_DIR "/demo/content");
}

int runApp(const AppOptions& options) {
    zv::HostOptions host;
    host.headless = options.headless;
    host.width = options.width;
    host.height = options.height;
    host.script = options.script;
    host.runtime.dataDir = options.dataDir;
    host.runtime.assetsDir =
        options.assetsDir.empty() ? std::string(ZV_SOURCE_DIR "/assets") : options.assetsDir;
    host.runtime.logFile = options.logFile;
    host.runtime.verbose = options.verbose;
    host.registerScenes = [](zv::Scene& scene) { registerAppScenes(scene); };

    // Build settings of the scenes' controllers. Without a beta server of its own the beta
    // switch reads from the same server.
    SceneSettings& settings = SceneSettings::current();
    settings.isBeta = options.beta;
    settings.baseUrl = options.baseUrl.empty() ? defaultContentBaseUrl() : options.baseUrl;
    // Needs baseUrl already resolved by the line above, so that an empty betaUrl inherits the
    // default as well.
    settings.betaUrl = options.betaUrl.empty() ? settings.baseUrl : options.betaUrl;

    return zv::runHost(host, ZorvikController::kV2SceneName);
}

int runToolCommand(const std::string& tool, const std::vector<std::string>& args) {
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
    // An unknown tool name gives the exit code 2, with the reason on stderr.
    return 2;
}

} // namespace zorvik
