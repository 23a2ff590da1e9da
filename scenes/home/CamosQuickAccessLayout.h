#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Node.h"

namespace zorvik {

class MainMenu;

// A camo card of the home screen's quick access (CamosQuickAccess).
zv::Template camosQuickAccessCard();
// The detail box's content (QuickAccessInfoView) in `box`, closed by its CLOSE button.
zv::GameObject& buildQuickAccessInfo(zv::ui::Node box, MainMenu& menu);

} // namespace zorvik
