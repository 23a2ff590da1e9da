/*
 * Ties each scene name to a builder. The lambdas capture their own copies of the settings, so a
 * later load does not depend on the caller's object still existing.
 */
#include "scenes/AppScenes.h"

#include "app/ZorvikController.h"
#include "engine/scene/Scene.h"
#include "scenes/SceneSettings.h"
#include "scenes/V1Scene.h"
#include "scenes/V2Scene.h"

#include <string>

namespace zorvik {

void registerAppScenes(zv::Scene& scene, const SceneSettings& settings) {
    scene.registerScene(std::string(ZorvikController::kV2SceneName),
                        [settings](zv::Scene& s) { buildV2Scene(s, settings); });
    scene.registerScene(std::string(ZorvikController::kV1SceneName),
                        [settings](zv::Scene& s) { buildV1Scene(s, settings); });
}

} // namespace zorvik
