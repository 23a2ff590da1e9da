#pragma once

#include "content/Loadout.h"
#include "content/LocalData.h"
#include "content/SavedData.h"
#include "content/StatContext.h"
#include "content/Weapon.h"
#include "engine/platform/Result.h"
#include "stats/LoadedWeapon.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zorvik {

class DataController;

// Builds the `LoadedWeapon` entries that the comparison, the weapon picker and the stat charts
// work on: a weapon with a loadout, the user's saved loadouts of that weapon, and its damage
// profiles evaluated with the stat settings. A loader holds what it reads of the app, read once
// by whoever makes it (a controller, a screen at its entry).
class WeaponLoader {
public:
    // With the saved loadouts of `savedData` (none: nullptr) and the stat settings of `context`;
    // the entries of records of the content set `owner` keep that set alive.
    WeaponLoader(const SavedData* savedData, StatContext context, ContentLifetime owner = {});
    // With the saved data and the content set of `data` (nothing of either without one).
    static WeaponLoader Of(const DataController* data, StatContext context);

    zv::Result<LoadedWeapon> Load(std::shared_ptr<const Weapon> weapon,
                                  std::shared_ptr<const Loadout> loadout) const;
    // The same for a record of the loader's content set.
    zv::Result<LoadedWeapon> Load(const Weapon& weapon,
                                  std::shared_ptr<const Loadout> loadout) const;
    // `weapon`, a record of the loader's content set, as a pointer that keeps that set alive.
    std::shared_ptr<const Weapon> Share(const Weapon& weapon) const;
    // With the saved loadouts of `savedData` and the given stat context.
    static zv::Result<LoadedWeapon> Load(std::shared_ptr<const Weapon> weapon,
                                         std::shared_ptr<const Loadout> loadout,
                                         const SavedData* savedData, const StatContext& context);

    // The saved loadouts whose WeaponTag is `weaponTag`, in stored order.
    static std::vector<Loadout> SavedLoadoutsOf(const SavedData* savedData,
                                                std::string_view weaponTag);

private:
    const SavedData* m_savedData;
    StatContext m_context;
    ContentLifetime m_owner;
};

} // namespace zorvik
