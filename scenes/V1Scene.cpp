#include "scenes/V1Scene.h"

#include "app/AppController.h"
#include "app/ZorvikController.h"
#include "content/DataController_Old.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Canvas.h"
#include "scenes/AppControllers.h"
#include "scenes/SceneSettings.h"
#include "scenes/classic/ClassicHomeLayout.h"
#include "scenes/frame/LoadingScreenLayout.h"
#include "style/Style.h"

namespace zorvik {

namespace ui = zv::ui;
using namespace style;

void buildV1Scene(zv::Scene& scene, const SceneSettings& settings) {
    AppControllers controllers = addAppControllers(scene, settings);
    // The per-document content loader, on an object of its own: a second one removes only
    // itself.
    auto& loader = scene.create("DataController_Old").addComponent<DataController_Old>();
    if (!settings.legacyBaseUrl.empty()) {
        loader.devBaseUrl = settings.legacyBaseUrl;
    }
    if (!settings.legacyInternalUrl.empty()) {
        loader.internalBaseUrl = settings.legacyInternalUrl;
        loader.baseUrl = loader.internalBaseUrl;
    }
    // This scene has no home screen to fill: only the loading screen follows the loader.
    ui::onChange(loader.refreshStarted, *controllers.zorvik, &ZorvikController::showLoadingScreen);
    ui::onChange(loader.refreshWaitOver, *controllers.zorvik, &ZorvikController::hideLoadingScreen);

    ui::Node canvas = scene.create("Canvas");
    controllers.app->zorvikCanvas = &canvas.add<zv::Canvas>();
    canvas.image("Background", {.color = palette::background});
    buildClassicHome(canvas, *controllers.zorvik);
    buildLoadingScreen(canvas, *controllers.zorvik);
}

} // namespace zorvik
