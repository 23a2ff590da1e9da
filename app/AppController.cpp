#include "app/AppController.h"

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"

#include <cstdio>

namespace zorvik {

void AppController::start() {
    zv::Runtime& runtime = zv::Runtime::current();
    runtime.time().setTargetFrameRate(60);
    codGame = runtime.prefs().getString(kCODGameKey, kDefaultCODGame);

    if (zv::Canvas* canvas = zorvikCanvas.get()) {
        const zv::Vec2 size = zv::rectSize(canvas->gameObject());
        canvasWidth = size.x;
        canvasHeight = size.y;
    }
    // A diagnostic line, written to the platform log without the app's prefix.
    char line[96];
    std::snprintf(line, sizeof line, "Canvas width:%g canvas height:%g ",
                  static_cast<double>(canvasWidth), static_cast<double>(canvasHeight));
    zv::Log::info(line);
}

std::string AppController::SelectedGame() {
    AppController* app = Instance();
    return app != nullptr ? app->codGame : std::string(kDefaultCODGame);
}

} // namespace zorvik
