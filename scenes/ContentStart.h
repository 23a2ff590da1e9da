#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class DataController;
class MainMenu;

// Brings up the app's data at its first start: DataController::Initialize, whose content
// announcement fills the home screen. A scene without content shows the home screen as it is.
// The scene puts it after the home screen, so that it starts where the home screen did.
class ContentStart : public zv::Component {
public:
    zv::Ref<DataController> data;
    zv::Ref<MainMenu> home;

    void start() override;
};

} // namespace zorvik
