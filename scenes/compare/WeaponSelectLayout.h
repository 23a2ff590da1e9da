#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

class WeaponSelect;

// The weapon picker over `screen` (filling it, hidden at first): its title and `DONE`, the class
// filter and the scrolling entries.
WeaponSelect& buildWeaponSelect(zv::ui::Node screen);

} // namespace zorvik
