#pragma once

#include <string>

namespace zorvik {

// Settings that the scenes put on their controllers when they are built (the build settings of
// the scene objects): the beta switch and the content server's base URLs. The shell hands them
// to registerAppScenes, and every load of a scene builds it with them again.
struct SceneSettings {
    // Fetch content from the beta server.
    bool isBeta = false;
    // Base URL of the content server; empty keeps the content controller's default.
    std::string baseUrl;
    // Base URL of the beta content server; empty keeps the content controller's default.
    std::string betaUrl;
    // Base URLs of the per-document loader of the earlier scene: the development server and the
    // internal one (taken in beta); empty keeps the loader's default.
    std::string legacyBaseUrl;
    std::string legacyInternalUrl;
};

} // namespace zorvik
