/*
 * Fills one weapon-class block with an upper-case heading and a grid cell per weapon name, and
 * opens the stat card when a cell is tapped. Both public initializers run the same filling
 * routine; they differ in the member function bound to the taps and in whether the grid is first
 * given another cell template. The tap handlers load the card with the weapon's name and then
 * bring up its view.
 */
#include "screens/weapons/WeaponStatsListClassGroup.h"

#include "content/DataAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatsSingleWeaponButton.h"
#include "widgets/ZVGridComponent.h"

#include <cctype>

namespace zorvik {

void WeaponStatsListClassGroup::Initialize(std::string_view weaponClass,
                                           const ContentScope& scope) {
    fill(weaponClass, scope, &WeaponStatsListClassGroup::DisplayWeaponStatView);
}

void WeaponStatsListClassGroup::InitializeCompareWeapons(std::string_view weaponClass,
                                                         const ContentScope& scope) {
    // The template has to reach the grid before fill() adds the first cell. Initialize() leaves
    // the grid's template as it is.
    if (ZVGridComponent* grid =
            weaponsGrid ? weaponsGrid->getComponent<ZVGridComponent>() : nullptr) {
        grid->cellTemplate = cellTemplate;
    }
    fill(weaponClass, scope, &WeaponStatsListClassGroup::DisplaySelectLoadout);
}

void WeaponStatsListClassGroup::fill(std::string_view weaponClass, const ContentScope& scope,
                                     void (WeaponStatsListClassGroup::*open)(const std::string&)) {
    if (weaponClassText) {
        // "{0}S" reads as a plural only in capitals ("ASSAULT RIFLES"); content spells classes
        // in mixed case.
        std::string heading(weaponClass);
        for (char& c : heading) {
            // toupper() is undefined for negative values other than EOF, which a plain char can
            // hold for bytes above 127, hence the cast to unsigned char.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        weaponClassText->setText(heading + "S");
    }
    ZVGridComponent* grid = weaponsGrid ? weaponsGrid->getComponent<ZVGridComponent>() : nullptr;
    // Without a grid only the heading is set.
    if (grid == nullptr) {
        return;
    }
    for (const std::string& name : DataAccess::GetWeaponNamesByClass(scope, weaponClass)) {
        zv::GameObject& cell = grid->AddCell();
        if (auto* button = cell.getComponent<WeaponStatsSingleWeaponButton>()) {
            button->Initialize(name);
        }
        if (auto* label = cell.getComponentInChildren<zv::Label>(true)) {
            label->setText(name);
        }
        if (auto* tap = cell.getComponentInChildren<zv::Button>(true)) {
            zv::ui::onTap(*tap, *this, open, name);
        }
    }
    grid->FillerIfNeeded();
}

void WeaponStatsListClassGroup::DisplayWeaponStatView(const std::string& weaponName) {
    if (weaponStatCard) {
        weaponStatCard->Initialize(weaponName);
    }
    if (zv::GameObject* view = weaponStatView.get()) {
        zv::Navigator* navigator = zv::Navigator::current();
        // With no navigator, or one that declines, the view is activated directly, so the tap
        // still has an effect.
        if (navigator == nullptr || !navigator->show(*view)) {
            view->setActive(true);
        }
    }
}

void WeaponStatsListClassGroup::DisplaySelectLoadout(const std::string& weaponName) {
    if (weaponStatCard) {
        weaponStatCard->InitializeLoadouts(weaponName);
    }
    if (zv::GameObject* view = weaponStatView.get()) {
        zv::Navigator* navigator = zv::Navigator::current();
        if (navigator == nullptr || !navigator->show(*view)) {
            view->setActive(true);
        }
    }
}

} // namespace zorvik
