#pragma once

namespace zv {
class Canvas;
class GameObject;
class Scene;
} // namespace zv

namespace zorvik {

struct SceneSettings;
class AppController;
class DataController;
class WeaponStatController;
class ZorvikController;

// The long-lived controllers every scene carries, on one object named "Controllers".
struct AppControllers {
    zv::GameObject* object = nullptr;
    AppController* app = nullptr;
    ZorvikController* zorvik = nullptr;
    WeaponStatController* stats = nullptr;
    DataController* data = nullptr;
};

// Creates the "Controllers" object as the first object of the scene, with the controllers, their
// build settings and the scene's app context, and binds the loading screen (ZorvikController) to
// the refreshes of the content. The loading screen's objects and the canvas are wired by the
// caller.
AppControllers addAppControllers(zv::Scene& scene, const SceneSettings& settings);

} // namespace zorvik
