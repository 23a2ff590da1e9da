#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Node.h"

namespace zorvik {

class WeaponStatCard;

// The stat options panel of the stat card `card`: an overlay filling `parent`, hidden at first,
// with the health slider, the stat, body option, time-to-kill and damage-per-second choices in
// one scrolling column and DONE, which rebuilds the card and hides the panel. Returns the
// panel's object, which carries the StatOptions component; whoever shows it calls
// StatOptions::Initialize.
zv::GameObject& buildStatOptions(zv::ui::Node parent, WeaponStatCard& card);

} // namespace zorvik
