#pragma once

namespace zv {
class Scene;
}

namespace zorvik {

struct SceneSettings;

// Registers the app's scenes by name ("V2Scene New" and "V1Scene") on `scene`, so that loading
// one by name replaces the running scene; every load builds its controllers with `settings`.
void registerAppScenes(zv::Scene& scene, const SceneSettings& settings);

} // namespace zorvik
