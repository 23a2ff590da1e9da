#pragma once

#include "engine/scene/Ref.h"

#include <string>

namespace zorvik {

class CompareWeaponsController;
class DataController;
class WeaponStatController;

// The controllers the stat card's parts change, read by the card at its entry and handed to
// them: the stat controller (the weapon on the card, the working loadout, the stat settings),
// the owner of the saved loadouts and the comparison a loadout row adds to, with the game the
// card shows.
struct CardControllers {
    std::string game = "MW";
    zv::Ref<WeaponStatController> stats;
    zv::Ref<DataController> data;
    zv::Ref<CompareWeaponsController> compare;
};

} // namespace zorvik
