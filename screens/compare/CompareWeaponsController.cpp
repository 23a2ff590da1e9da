/*
 * Holds the comparison and fills it through WeaponLoader, which turns a weapon and a loadout into
 * a LoadedWeapon or an error. A weapon enters the state here only after its load succeeded; load
 * failures are logged and returned.
 */
#include "screens/compare/CompareWeaponsController.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "engine/platform/ZVDebug.h"
#include "screens/compare/WeaponLoader.h"

#include <utility>

namespace zorvik {

// Returns copies, so changing the result leaves the comparison alone; without a main weapon the
// list starts with the others.
CompareWeaponsController::WeaponList CompareWeaponsController::Compared() const {
    WeaponList out;
    if (mainWeapon) {
        out.push_back(*mainWeapon);
    }
    if (otherWeapons) {
        out.insert(out.end(), otherWeapons->begin(), otherWeapons->end());
    }
    return out;
}

void CompareWeaponsController::Clear(const std::string& comparedGame) {
    mainWeapon.reset();
    // Makes a new list instead of emptying the old one, since the picker may still hold the old
    // pointer.
    otherWeapons = std::make_shared<WeaponList>();
    game = comparedGame;
}

zv::Status CompareWeaponsController::Initialize() {
    // Resetting before the checks means that every failure below leaves an empty comparison for
    // the selected game, not the previous one.
    mainWeapon.reset();
    otherWeapons = std::make_shared<WeaponList>();
    game = AppController::SelectedGame();
    WeaponStatController* stats = WeaponStatController::Instance();
    if (stats == nullptr || stats->currentWeapon == nullptr) {
        return zv::Failure{"no weapon on the stat card"};
    }
    std::shared_ptr<const Loadout> loadout = stats->currentLoadout;
    zv::Result<LoadedWeapon> loaded =
        WeaponLoader::Of(DataController::Instance(), stats->GetStatContext())
            .Load(stats->currentWeapon, loadout);
    if (!loaded) {
        zv::ZVDebug::Log("Compare: " + loaded.error());
        return zv::Failure{loaded.error()};
    }
    mainWeapon = loaded.value();
    return {};
}

// Does not look for duplicates: adding the same weapon twice gives two entries.
zv::Status CompareWeaponsController::AddWeapon(const Weapon& weapon,
                                               std::shared_ptr<const Loadout> loadout) {
    zv::Result<LoadedWeapon> loaded =
        WeaponLoader::Of(DataController::Instance(), StatContext::Current())
            .Load(weapon, std::move(loadout));
    if (!loaded) {
        zv::ZVDebug::Log("Compare: " + loaded.error());
        return zv::Failure{loaded.error()};
    }
    if (!otherWeapons) {
        otherWeapons = std::make_shared<WeaponList>();
    }
    otherWeapons->push_back(loaded.value());
    return {};
}

} // namespace zorvik
