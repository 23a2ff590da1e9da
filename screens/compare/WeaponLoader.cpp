/*
 * Builds a weapon entry in one place: the shorter Load overloads fill in the shared record, saved
 * data and current stat context, then the last one attaches the saved loadouts and evaluates the
 * damage stats.
 */
#include "screens/compare/WeaponLoader.h"

#include "content/DataController.h"

#include <utility>

namespace zorvik {

zv::Result<LoadedWeapon> WeaponLoader::Load(std::shared_ptr<const Weapon> weapon,
                                            std::shared_ptr<const Loadout> loadout) {
    DataController* data = DataController::Instance();
    // Without a data controller the null passed here leads to an entry with no saved loadouts, not
    // to a failure.
    return Load(std::move(weapon), std::move(loadout), data ? &data->savedData : nullptr,
                StatContext::Current());
}

zv::Result<LoadedWeapon> WeaponLoader::Load(const Weapon& weapon,
                                            std::shared_ptr<const Loadout> loadout) {
    return Load(DataController::Share(weapon), std::move(loadout));
}

zv::Result<LoadedWeapon> WeaponLoader::Load(std::shared_ptr<const Weapon> weapon,
                                            std::shared_ptr<const Loadout> loadout,
                                            const SavedData* savedData,
                                            const StatContext& context) {
    // The tag is taken before the next line moves the weapon away, after which the pointer is
    // null.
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
            // Loadouts are copied, so later changes to the saved data do not reach entries already
            // built.
            loadouts.push_back(loadout);
        }
    }
    return loadouts;
}

} // namespace zorvik
