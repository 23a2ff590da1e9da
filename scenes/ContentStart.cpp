#include "scenes/ContentStart.h"

#include "app/MainMenu.h"
#include "content/DataController.h"

namespace zorvik {

void ContentStart::start() {
    if (DataController* controller = data.get()) {
        controller->Initialize();
    } else if (MainMenu* menu = home.get()) {
        menu->Initialize();
    }
}

} // namespace zorvik
