/*
 * Initializes the content controller if one is set, otherwise the home screen; with neither set,
 * nothing happens.
 */
#include "scenes/ContentStart.h"

#include "content/DataController.h"
#include "screens/home/MainMenu.h"

namespace zorvik {

void ContentStart::start() {
    if (DataController* controller = data.get()) {
        controller->Initialize();
    } else if (MainMenu* menu = home.get()) {
        menu->Initialize();
    }
}

} // namespace zorvik
