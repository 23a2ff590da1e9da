#include "scenes/V1Scene.h"

#include "app/AppController.h"
#include "app/ZorvikController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "scenes/AppControllers.h"
#include "scenes/SceneKit.h"

namespace zorvik {

void buildV1Scene(zv::Scene& scene, const SceneSettings& settings) {
    using namespace kit;
    AppControllers controllers = addAppControllers(scene, settings);

    zv::GameObject& canvasObject = scene.create("Canvas");
    auto& canvas = canvasObject.addComponent<zv::Canvas>();
    controllers.app->zorvikCanvas = &canvas;

    zv::GameObject& background = panel(canvasObject, "Background", palette::background);
    fill(background);

    zv::Label& title = label(canvasObject, "Title", "ZORVIK CLASSIC", 72, palette::accent,
                             zv::TextAnchor::MiddleCenter, zv::FontStyleBold);
    centred(title.gameObject(), 1000, 120, 0, 240);
    zv::Label& text = label(canvasObject, "Text", "The earlier layout of the app.", 34,
                            palette::textDim, zv::TextAnchor::MiddleCenter);
    centred(text.gameObject(), 1000, 80, 0, 140);

    zv::GameObject& back = panel(canvasObject, "OpenHomeButton", palette::accent);
    centred(back, 640, 140, 0, -60);
    zv::Button& button = makeButton(back);
    label(back, "Label", "OPEN NEW HOME", 40, palette::textOnAccent, zv::TextAnchor::MiddleCenter,
          zv::FontStyleBold);
    zv::Ref<ZorvikController> zorvik(controllers.zorvik);
    button.onClick.addListener([zorvik] {
        if (zorvik) {
            zorvik->LoadV2Scene();
        }
    });
}

} // namespace zorvik
