#pragma once

namespace zv {
class Scene;
}

namespace zorvik {

struct SceneSettings;

// Builds the earlier scene, "V1Scene": the app's controllers and the per-document content
// loader (DataController_Old) on a plain screen that offers the way back to the main scene, with
// the loading screen.
void buildV1Scene(zv::Scene& scene, const SceneSettings& settings);

} // namespace zorvik
