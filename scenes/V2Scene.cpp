#include "scenes/V2Scene.h"

#include "app/AppController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Navigator.h"
#include "scenes/AppControllers.h"
#include "scenes/Style.h"
#include "scenes/frame/BottomBarLayout.h"
#include "scenes/frame/LoadingScreenLayout.h"
#include "scenes/home/HomeLayout.h"

namespace zorvik {

namespace ui = zv::ui;
using namespace style;

void buildV2Scene(zv::Scene& scene, const SceneSettings& settings) {
    AppControllers controllers = addAppControllers(scene, settings);

    ui::Node canvas = scene.create("Canvas");
    controllers.app->zorvikCanvas = &canvas.add<zv::Canvas>();
    auto& navigator = canvas.add<zv::Navigator>();
    canvas.image("Background", {.color = palette::background});

    // The screens fill the canvas above the bottom bar.
    const ui::Place screenArea = ui::Place::fill({0, 0, 0, static_cast<int>(size::bottomBar)});
    navigator.addScreen("Main", "Home", buildHome(canvas, screenArea));
    buildBottomBar(canvas);

    buildLoadingScreen(canvas, *controllers.zorvik);
}

} // namespace zorvik
