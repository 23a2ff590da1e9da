#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

// The bottom bar: one navigation button per section of the app (category "Main", named after
// the section: WEAPONS, COMPARE, CHARTS, CAMOS, GUIDES). Returns the bar's object.
zv::GameObject& buildBottomBar(zv::ui::Node canvas);

} // namespace zorvik
