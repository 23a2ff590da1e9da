/*
 * Shows one weapon entry as a row of the picker and reports taps on it. Initialize stores the
 * entry and the picker, and a tap hands this row to the picker's OnSelected. Select shows one of
 * two images and hides the other.
 */
#include "screens/compare/SelectionRow.h"

#include "engine/platform/ZVDebug.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/compare/WeaponSelect.h"

#include <algorithm>

namespace zorvik {

// With attachments the text is only " - " and the loadout's name, without the weapon's name.
std::string SelectionRow::Caption(const LoadedWeapon& entry) {
    if (entry.loadout && !entry.loadout->Attachments.empty()) {
        return " - " + std::string(entry.loadout->LoadoutName);
    }
    return entry.weapon ? std::string(entry.weapon->WeaponName) : std::string();
}

// Always starts with the weapon's name. A loadout whose id is among the entry's loadouts adds its
// name; otherwise the attachments are counted, as in "Alpha Rifle (2 attachments)".
std::string SelectionRow::MarkedCaption(const LoadedWeapon& entry) {
    const std::string weapon = entry.weapon ? std::string(entry.weapon->WeaponName) : "";
    if (!entry.loadout || entry.loadout->Attachments.empty()) {
        return weapon;
    }
    const std::string_view id = entry.loadout->LoadoutID;
    const bool saved =
        std::any_of(entry.loadouts.begin(), entry.loadouts.end(),
                    [id](const Loadout& l) { return std::string_view(l.LoadoutID) == id; });
    if (saved) {
        return weapon + " - " + std::string(entry.loadout->LoadoutName);
    }
    const std::size_t n = entry.loadout->Attachments.size();
    return weapon + " (" + std::to_string(n) + (n == 1 ? " attachment)" : " attachments)");
}

void SelectionRow::Initialize(const LoadedWeapon& entry, WeaponSelect& picker) {
    loadedWeapon = entry;
    weaponSelect = &picker;
    if (label) {
        label->setText(Caption(entry));
    }
    if (button) {
        // Cleared first, so a row initialized twice still reports a tap once.
        button->onClick.removeAllListeners();
        zv::ui::onTap(*button, *this, &SelectionRow::tapped);
    }
    Select(false);
}

void SelectionRow::tapped() {
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->OnSelected(*this);
    }
}

void SelectionRow::Select(bool selected) {
    if (selectedImage) {
        selectedImage->gameObject().setActive(selected);
    }
    if (unselectedImage) {
        unselectedImage->gameObject().setActive(!selected);
    }
}

void SelectionRow::onDestroy() {
    if (button) {
        button->onClick.removeAllListeners();
    }
    zv::ZVDebug::Log("Destroyed");
}

} // namespace zorvik
