#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Navigator;
}

namespace zorvik {

class WeaponStatCard;

// WHAT CHANGED (with WhatChangedView), opened from the home screen's latest-update box: what
// the last content update changed in the selected game's weapons. A weapon opens `card`.
// Returns the screen's object, hidden.
zv::GameObject& buildWhatChanged(zv::ui::Node canvas, const zv::ui::Place& place,
                                 zv::Navigator& navigator, WeaponStatCard& card);

} // namespace zorvik
