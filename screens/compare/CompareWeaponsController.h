#pragma once

#include "content/Loadout.h"
#include "content/Weapon.h"
#include "engine/platform/Status.h"
#include "engine/scene/SingleInstance.h"
#include "stats/LoadedWeapon.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// The state of the weapon comparison: a main weapon and the weapons measured against it (each
// with a loadout), the stat mode and the range of the damage stats. Other screens fill it: the
// stat card starts a comparison with its weapon, the loadout picker adds weapons.
class CompareWeaponsController : public zv::SingleInstance<CompareWeaponsController> {
public:
    // A list of compared weapons that the weapon picker may edit in place.
    using WeaponList = std::vector<LoadedWeapon>;

    std::optional<LoadedWeapon> mainWeapon;
    // Never null.
    std::shared_ptr<WeaponList> otherWeapons = std::make_shared<WeaponList>();
    // "DAMAGE" for the damage stats; any other value for the others.
    std::string statMode;
    // Metres.
    float currentRange = 25.0f;
    // The game the comparison's weapons come from (set when a comparison starts).
    std::string game;

    // The main weapon, then the others, in the comparison's order.
    WeaponList Compared() const;
    // A comparison of `game` with nothing in it.
    void Clear(const std::string& comparedGame);

    // Starts a comparison with the stat card's weapon and loadout as the main weapon and no other
    // weapons; the mode and range stay. Without a weapon on the card, or when its damage profiles
    // cannot be read, there is no main weapon and the message is answered.
    zv::Status Initialize();
    // Appends `weapon` (a record of the content set on display, which the entry keeps alive) with
    // `loadout` to the other weapons. A weapon whose damage profiles cannot be read is not added;
    // the message is answered.
    zv::Status AddWeapon(const Weapon& weapon, std::shared_ptr<const Loadout> loadout);
    // The same with a copy of `loadout` (a saved loadout, for instance).
    zv::Status AddWeapon(const Weapon& weapon, const Loadout& loadout) {
        return AddWeapon(weapon, std::make_shared<const Loadout>(loadout));
    }
};

} // namespace zorvik
