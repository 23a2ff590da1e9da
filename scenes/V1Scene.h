#pragma once

namespace zv {
class Scene;
}

namespace zorvik {

struct SceneSettings;

// Builds the earlier scene, "V1Scene": the app's controllers on a plain screen that offers the
// way back to the main scene.
void buildV1Scene(zv::Scene& scene, const SceneSettings& settings);

} // namespace zorvik
