#pragma once

namespace zv {
class Scene;
}

namespace zorvik {

// Registers the app's scenes by name ("V2Scene New" and "V1Scene") on `scene`, so that loading
// one by name replaces the running scene.
void registerAppScenes(zv::Scene& scene);

} // namespace zorvik
