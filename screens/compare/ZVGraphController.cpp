/*
 * Logs the canvas size at start, height before width, and switches the screen orientation on
 * request.
 */
#include "screens/compare/ZVGraphController.h"

#include "engine/platform/ZVDebug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "stats/ZVFormat.h"

namespace zorvik {

void ZVGraphController::start() {
    if (const zv::Canvas* c = canvas.get()) {
        zv::ZVDebug::Log("(" + ZVFormat::FormatFloat("{0}", c->height()) + ", " +
                         ZVFormat::FormatFloat("{0}", c->width()) + ")");
    }
}

void ZVGraphController::Show() {
    zv::Screen::setOrientation(zv::ScreenOrientation::LandscapeLeft);
}

void ZVGraphController::Hide() {
    // Sets portrait outright; the orientation in use before Show is not remembered.
    zv::Screen::setOrientation(zv::ScreenOrientation::Portrait);
}

} // namespace zorvik
