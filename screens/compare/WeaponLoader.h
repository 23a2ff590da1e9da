#pragma once

#include "content/Loadout.h"
#include "content/SavedData.h"
#include "content/Weapon.h"
#include "engine/platform/Result.h"
#include "stats/LoadedWeapon.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zorvik {

// Builds the `LoadedWeapon` entries that the comparison, the weapon picker and the stat charts
// work on: a weapon with a loadout, the user's saved loadouts of that weapon, and its damage
// profiles evaluated with the current stat settings.
class WeaponLoader {
public:
    // With the saved loadouts of the app's saved user data (none while it is not loaded).
    static zv::Result<LoadedWeapon> Load(std::shared_ptr<const Weapon> weapon,
                                         std::shared_ptr<const Loadout> loadout);
    // The same for a record of the content set on display, which the entry then keeps alive.
    static zv::Result<LoadedWeapon> Load(const Weapon& weapon,
                                         std::shared_ptr<const Loadout> loadout);
    // With the saved loadouts of `savedData` and the given stat context.
    static zv::Result<LoadedWeapon> Load(std::shared_ptr<const Weapon> weapon,
                                         std::shared_ptr<const Loadout> loadout,
                                         const SavedData* savedData, const StatContext& context);

    // The saved loadouts whose WeaponTag is `weaponTag`, in stored order.
    static std::vector<Loadout> SavedLoadoutsOf(const SavedData* savedData,
                                                std::string_view weaponTag);
};

} // namespace zorvik
