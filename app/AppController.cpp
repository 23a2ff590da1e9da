#include "app/AppController.h"

namespace zorvik {

void AppController::start() {}

std::string AppController::SelectedGame() {
    AppController* app = Instance();
    return app != nullptr ? app->codGame : std::string(kDefaultCODGame);
}

} // namespace zorvik
