/*
 * Turns a weapon and a loadout into an entry ready for display. The member overloads add the saved
 * data, stat context and content owner held since construction, and end in the static Load, which
 * copies in the weapon's saved loadouts and then evaluates its damage stats. The saved data is
 * held as a plain pointer and read again at every load, so it must outlive the loader.
 */
#include "screens/compare/WeaponLoader.h"

#include "content/DataController.h"

#include <utility>

namespace zorvik {

WeaponLoader::WeaponLoader(const SavedData* savedData, StatContext context, ContentLifetime owner)
    : m_savedData(savedData), m_context(std::move(context)), m_owner(std::move(owner)) {}

zv::Result<LoadedWeapon> WeaponLoader::Load(std::shared_ptr<const Weapon> weapon,
                                            std::shared_ptr<const Loadout> loadout) const {
    return Load(std::move(weapon), std::move(loadout), m_savedData, m_context);
}

zv::Result<LoadedWeapon> WeaponLoader::Load(const Weapon& weapon,
                                            std::shared_ptr<const Loadout> loadout) const {
    return Load(Share(weapon), std::move(loadout));
}

WeaponLoader WeaponLoader::Of(const DataController* data, StatContext context) {
    return data != nullptr
               ? WeaponLoader(&data->savedData, std::move(context), data->ContentOwner())
               : WeaponLoader(nullptr, std::move(context));
}

std::shared_ptr<const Weapon> WeaponLoader::Share(const Weapon& weapon) const {
    // Shares ownership with m_owner but points at the record, so no weapon is copied or deleted on
    // its own. With an empty owner the pointer keeps nothing alive.
    return std::shared_ptr<const Weapon>(m_owner, &weapon);
}

zv::Result<LoadedWeapon> WeaponLoader::Load(std::shared_ptr<const Weapon> weapon,
                                            std::shared_ptr<const Loadout> loadout,
                                            const SavedData* savedData,
                                            const StatContext& context) {
    // Read before the next line moves the weapon away; a null weapon gives an empty tag.
    const Text tag = weapon ? weapon->WeaponTag : Text();
    LoadedWeapon loaded(std::move(weapon), std::move(loadout));
    loaded.loadouts = SavedLoadoutsOf(savedData, tag);
    ZV_TRY(loaded.GetCalculatedDamageStats(context));
    return loaded;
}

std::vector<Loadout> WeaponLoader::SavedLoadoutsOf(const SavedData* savedData,
                                                   std::string_view weaponTag) {
    std::vector<Loadout> loadouts;
    if (savedData == nullptr) {
        return loadouts;
    }
    for (const Loadout& loadout : savedData->Loadouts) {
        if (loadout.WeaponTag == weaponTag) {
            loadouts.push_back(loadout);
        }
    }
    return loadouts;
}

} // namespace zorvik
