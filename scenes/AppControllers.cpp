/*
 * Builds the object that carries a scene's controllers and returns the handles a scene builder
 * goes on to use. The components are added in a fixed order, context first, and the settings are
 * written onto the controllers straight after they are added.
 */
#include "scenes/AppControllers.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "app/ZorvikController.h"
#include "content/DataController.h"
#include "engine/scene/Scene.h"
#include "scenes/ControllerContext.h"
#include "scenes/SceneSettings.h"
#include "screens/camos/CamoController.h"
#include "screens/charts/StatChartsController.h"
#include "screens/compare/CompareWeaponsController.h"

namespace zorvik {

AppControllers addAppControllers(zv::Scene& scene, const SceneSettings& settings) {
    AppControllers out;
    out.object = &scene.create("Controllers");
    // First, so that the controllers' first starts already read this scene's state.
    out.object->addComponent<ControllerContext>();
    out.app = &out.object->addComponent<AppController>();
    out.zorvik = &out.object->addComponent<ZorvikController>();
    // Assigned without a test, so false also replaces whatever the controller starts with.
    out.zorvik->IsBeta = settings.isBeta;
    out.object->addComponent<WeaponStatController>();
    auto& data = out.object->addComponent<DataController>();
    // The two URLs are tested separately, so one can be overridden while the other keeps its
    // default.
    if (!settings.baseUrl.empty()) {
        data.baseUrl = settings.baseUrl;
    }
    if (!settings.betaUrl.empty()) {
        data.betaUrl = settings.betaUrl;
    }
    out.object->addComponent<CamoController>();
    out.object->addComponent<CompareWeaponsController>();
    out.object->addComponent<StatChartsController>();
    return out;
}

} // namespace zorvik
