#include "scenes/V1Scene.h"

#include "app/AppController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/AppControllers.h"
#include "scenes/Style.h"
#include "scenes/classic/ClassicHomeLayout.h"

namespace zorvik {

namespace ui = zv::ui;
using namespace style;

void buildV1Scene(zv::Scene& scene, const SceneSettings& settings) {
    AppControllers controllers = addAppControllers(scene, settings);

    ui::Node canvas = scene.create("Canvas");
    controllers.app->zorvikCanvas = &canvas.add<zv::Canvas>();
    canvas.image("Background", {.color = palette::background});
    buildClassicHome(canvas, *controllers.zorvik);
}

} // namespace zorvik
