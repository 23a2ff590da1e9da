#include "scenes/AppControllers.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "app/ZorvikController.h"
#include "engine/scene/Scene.h"
#include "scenes/SceneSettings.h"

namespace zorvik {

AppControllers addAppControllers(zv::Scene& scene) {
    const SceneSettings& settings = SceneSettings::current();
    AppControllers out;
    out.object = &scene.create("Controllers");
    out.app = &out.object->addComponent<AppController>();
    out.zorvik = &out.object->addComponent<ZorvikController>();
    out.zorvik->IsBeta = settings.isBeta;
    out.object->addComponent<WeaponStatController>();
    return out;
}

} // namespace zorvik
