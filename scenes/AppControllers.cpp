/*
 * Puts the controllers of one scene on a single object and connects the content refreshes to the
 * loading screen. The order matters: the context comes before the controllers, and the settings
 * are written to the fields right after each component is added. The caller gets pointers to the
 * pieces it has to wire further, while the scene holds the objects themselves.
 */
#include "scenes/AppControllers.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "app/ZorvikController.h"
#include "content/DataController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Binders.h"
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
    out.zorvik->IsBeta = settings.isBeta;
    out.stats = &out.object->addComponent<WeaponStatController>();
    auto& data = out.object->addComponent<DataController>();
    out.data = &data;
    // An empty setting must not be copied, or it would wipe out the default URL the controller
    // already holds.
    if (!settings.baseUrl.empty()) {
        data.baseUrl = settings.baseUrl;
    }
    if (!settings.betaUrl.empty()) {
        data.betaUrl = settings.betaUrl;
    }
    // These three are not part of the result; the comparison and chart controllers, for instance,
    // are reached elsewhere through their Instance().
    out.object->addComponent<CamoController>();
    out.object->addComponent<CompareWeaponsController>();
    out.object->addComponent<StatChartsController>();

    // The loading screen covers the interface while a refresh runs.
    zv::ui::onChange(data.refreshStarted, *out.zorvik, &ZorvikController::showLoadingScreen);
    zv::ui::onChange(data.refreshProgressed, *out.zorvik, &ZorvikController::ShowRefreshProgress);
    zv::ui::onChange(data.refreshEnded, *out.zorvik, &ZorvikController::hideLoadingScreen);
    // Ending the wait and ending the refresh both uncover the interface, so hideLoadingScreen runs
    // twice if both are raised for one refresh.
    zv::ui::onChange(data.refreshWaitOver, *out.zorvik, &ZorvikController::hideLoadingScreen);
    return out;
}

} // namespace zorvik
