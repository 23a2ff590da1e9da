#pragma once

namespace zv {
class Scene;
}

namespace zorvik {

struct SceneSettings;

// Builds the main scene, "V2Scene New": the app's controllers, the home screen and the loading
// screen on one portrait canvas.
void buildV2Scene(zv::Scene& scene, const SceneSettings& settings);

} // namespace zorvik
