/*
 * Lists the saved loadouts of one weapon and acts on taps. Initialize() serves the stat card's
 * current weapon and ties rows to load() and remove(); InitializeForWeapon() serves a given weapon
 * and ties them to compare() and navigation. The handlers receive a loadout ID and look the record
 * up when tapped, since the saved list can change while rows are on screen. Loading and deleting
 * go through WeaponStatAttachmentsGroup, which changes the working loadout and the saved data.
 */
#include "screens/weapons/LoadoutView.h"

#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/NavigationButton.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/weapons/LoadoutRow.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCard.h"

namespace zorvik {

namespace {

// The saved loadouts of a weapon tag, in stored order.
std::vector<Loadout*> loadoutsOf(std::string_view weaponTag) {
    // The pointers lead into the saved list and hold only until it grows or shrinks; callers use
    // them up within one fill.
    std::vector<Loadout*> found;
    if (DataController* data = DataController::Instance()) {
        for (Loadout& loadout : data->savedData.Loadouts) {
            if (loadout.WeaponTag == weaponTag) {
                found.push_back(&loadout);
            }
        }
    }
    return found;
}

Loadout* byId(const std::string& id) {
    if (DataController* data = DataController::Instance()) {
        for (Loadout& loadout : data->savedData.Loadouts) {
            if (std::string_view(loadout.LoadoutID) == id) {
                return &loadout;
            }
        }
    }
    return nullptr;
}

} // namespace

zv::GameObject& LoadoutView::rows() const {
    zv::GameObject* container = rowContainer.get();
    return container != nullptr ? *container : gameObject();
}

void LoadoutView::destroyAll() {
    // Puts scrolled content back to its start for the new rows.
    rows().rect.anchoredPosition = {0, 0};
    for (zv::GameObject* child : rows().children()) {
        if (child->name() != kTitleChild) {
            zv::destroy(child);
        }
    }
}

void LoadoutView::Initialize() {
    destroyAll();
    const WeaponStatController* stats = WeaponStatController::Instance();
    if (stats == nullptr || !stats->currentWeapon || !loadoutRowTemplate) {
        return;
    }
    int number = 1;
    for (Loadout* loadout : loadoutsOf(stats->currentWeapon->WeaponTag)) {
        zv::GameObject& made = loadoutRowTemplate.instantiate(rows());
        auto* row = made.getComponent<LoadoutRow>();
        if (row == nullptr) {
            continue;
        }
        if (auto* nav = made.getComponentInChildren<zv::NavigationButton>(true)) {
            // Here a tap loads the loadout in place, so the row's navigation is switched off.
            nav->navigationEnabled = false;
        }
        row->Initialize(*loadout);
        if (row->loadoutNumber) {
            // The number goes up only for rows that show one: instances without a LoadoutRow or a
            // number label use none up.
            row->loadoutNumber->setText(std::to_string(number++));
        }
        const std::string id(loadout->LoadoutID);
        if (row->button) {
            zv::ui::onTap(*row->button, *this, &LoadoutView::load, id);
        }
        if (row->deleteButton) {
            zv::ui::onTap(*row->deleteButton, *this, &LoadoutView::remove, id);
        }
    }
}

void LoadoutView::InitializeForWeapon(const Weapon& weapon) {
    destroyAll();
    if (!loadoutRowTemplate) {
        return;
    }
    // compare() needs the weapon after this call has returned, so the view keeps a shared one.
    m_compareWeapon = DataController::Share(weapon);
    int number = 1;
    for (Loadout* loadout : loadoutsOf(weapon.WeaponTag)) {
        zv::GameObject& made = loadoutRowTemplate.instantiate(rows());
        auto* row = made.getComponent<LoadoutRow>();
        if (row == nullptr) {
            continue;
        }
        if (auto* nav = made.getComponentInChildren<zv::NavigationButton>(true)) {
            nav->navigationEnabled = true;
            nav->category = kCompareCategory;
            nav->name = kCompareName;
        }
        row->Initialize(*loadout);
        if (row->loadoutNumber) {
            row->loadoutNumber->setText(std::to_string(number++));
        }
        if (row->button) {
            zv::ui::onTap(*row->button, *this, &LoadoutView::compare,
                          std::string(loadout->LoadoutID));
        }
        if (row->deleteButton) {
            // remove() ends in Initialize(), which would refill the list for the stat card's
            // weapon, so these rows offer no deletion.
            row->deleteButton->gameObject().setActive(false);
        }
    }
}

// The pane closes even when the loadout is gone, leaving the working one in place.
void LoadoutView::load(const std::string& loadoutId) {
    if (const Loadout* loadout = byId(loadoutId);
        loadout != nullptr && weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->LoadLoadout(*loadout);
    }
    Close();
}

// The rows are rebuilt after the deletion and numbered anew: deleting number 2 of 3 leaves 1 and
// 2.
void LoadoutView::remove(const std::string& loadoutId) {
    if (const Loadout* loadout = byId(loadoutId);
        loadout != nullptr && weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->DeleteLoadout(*loadout);
    }
    Initialize();
}

void LoadoutView::compare(const std::string& loadoutId) {
    CompareWeaponsController* compare = CompareWeaponsController::Instance();
    const Loadout* loadout = byId(loadoutId);
    if (compare != nullptr && loadout != nullptr && m_compareWeapon) {
        // The comparison gets its own copy, so later renaming or deleting the saved loadout does
        // not reach it.
        compare->AddWeapon(*m_compareWeapon, std::make_shared<Loadout>(*loadout));
    }
}

// Needs both the group and its card; without either, nothing happens.
void LoadoutView::Close() {
    WeaponStatAttachmentsGroup* group = weaponStatAttachmentsGroup.get();
    WeaponStatCard* card = group != nullptr ? group->weaponStatCard.get() : nullptr;
    if (card != nullptr) {
        card->ShowStatsContainer();
    }
}

} // namespace zorvik
