#include "scenes/AppScenes.h"

#include "app/ZorvikController.h"
#include "engine/scene/Scene.h"
#include "scenes/V1Scene.h"
#include "scenes/V2Scene.h"

#include <string>

namespace zorvik {

void registerAppScenes(zv::Scene& scene) {
    scene.registerScene(std::string(ZorvikController::kV2SceneName), buildV2Scene);
    scene.registerScene(std::string(ZorvikController::kV1SceneName), buildV1Scene);
}

} // namespace zorvik
