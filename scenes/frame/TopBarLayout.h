#pragma once

#include "engine/ui/Node.h"

#include <string>

namespace zv {
class Navigator;
}

namespace zorvik {

// The bar at the top of every screen but home: `BACK` (to the screen before) and the title.
// Returns the bar, so a screen can add its own controls at its right end.
zv::ui::Node buildTopBar(zv::ui::Node screen, const std::string& title, zv::Navigator& navigator);

} // namespace zorvik
