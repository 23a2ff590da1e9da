#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Navigator;
}

namespace zorvik {

class WeaponStatCard;

// The weapons screen ("Weapons", with WeaponStatsList): top bar, the game's mode buttons and
// the edition date, and the scrolling list of class groups with their weapon grids. A weapon
// opens `card` on the screen `cardScreen`. Returns the screen.
zv::GameObject& buildWeaponList(zv::ui::Node canvas, const zv::ui::Place& place,
                                zv::Navigator& navigator, WeaponStatCard& card,
                                zv::GameObject& cardScreen);

} // namespace zorvik
