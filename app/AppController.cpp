#include "app/AppController.h"

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "stats/ZVFormat.h"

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
    // A diagnostic line, written to the platform log without the app's prefix; the sizes in the
    // general number form of a float (up to 7 significant digits).
    zv::Log::info(
        ZVFormat::Format("Canvas width:{0} canvas height:{1} ", {canvasWidth, canvasHeight}));
}

std::string AppController::SelectedGame() {
    AppController* app = Instance();
    return app != nullptr ? app->codGame : std::string(kDefaultCODGame);
}

} // namespace zorvik
