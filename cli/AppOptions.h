#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// Everything the command line can set. Parsing lives in CommandLine.
struct AppOptions {
    std::string dataDir;           // --data-dir: overrides the platform's per-app data folder
    std::string assetsDir;         // --assets: overrides the bundled asset folder
    std::string logFile;           // --log-file
    bool verbose = false;          // --verbose: debug lines on
    bool headless = false;         // --headless: no window; offscreen rendering
    std::string script;            // --script FILE or "-" for standard input
    std::string baseUrl;           // --base-url: content server (default: the bundled demo content)
    std::string betaUrl;           // --beta-url
    bool beta = false;             // --beta
    std::string scene;             // --scene: the scene to start with (default: the main scene)
    std::string legacyBaseUrl;     // --legacy-base-url: development server of the earlier scene
    std::string legacyInternalUrl; // --legacy-internal-url: its internal server (with --beta)
    int width = 540;               // --size WxH: window size in pixels
    int height = 960;
};

} // namespace zorvik
