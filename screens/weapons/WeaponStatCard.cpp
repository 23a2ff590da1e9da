#include "screens/weapons/WeaponStatCard.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Loadout.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/ScrollRect.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/weapons/LoadoutView.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCardHeader.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "stats/StatCard.h"
#include "widgets/FilterButton.h"

#include <algorithm>

namespace zorvik {

namespace {

// An unset pane is skipped, so a layout may leave one out.
void show(const zv::ObjectRef& pane, bool visible) {
    if (zv::GameObject* o = pane.get()) {
        o->setActive(visible);
    }
}

} // namespace

void WeaponStatCard::Initialize(std::string_view weaponName) {
    ShowStatsContainer();
    WeaponStatController* stats = WeaponStatController::Instance();
    const Weapon* weapon = DataAccess::GetWeaponByName(weaponName);
    if (stats == nullptr || weapon == nullptr) {
        // Only names from the content reach here; one the content lost since is logged.
        zv::ZVDebug::Log("WeaponStatCard: no weapon named " + std::string(weaponName));
        return;
    }
    stats->currentWeapon = DataController::Share(*weapon);
    stats->currentLoadout = std::make_shared<Loadout>();
    stats->currentLoadout->WeaponTag = weapon->WeaponTag;
    if (weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->ForgetLoadedLoadout();
    }
    Initialize(*weapon);
    // A weapon opened anew starts at its first stat line, not where the last card was left.
    if (zv::GameObject* pane = statsScrollView.get()) {
        if (zv::ScrollRect* scroll = pane->getComponent<zv::ScrollRect>()) {
            scroll->stopMovement();
            scroll->setVerticalNormalizedPosition(1.0f);
        }
    }
}

void WeaponStatCard::Initialize() {
    WeaponStatController* stats = WeaponStatController::Instance();
    if (stats == nullptr || !stats->currentWeapon) {
        return;
    }
    // The same weapon again (new stat options): the player stays where they were, with the
    // attachments they chose and the saved loadout they loaded.
    zv::GameObject* pane = statsScrollView.get();
    zv::ScrollRect* scroll = pane ? pane->getComponent<zv::ScrollRect>() : nullptr;
    const float place = scroll ? scroll->normalizedPosition().y : 1.0f;
    // The weapon's record of the content on display (a refresh may have replaced the set).
    if (const Weapon* shown = DataAccess::GetWeaponByName(stats->currentWeapon->WeaponName)) {
        stats->currentWeapon = DataController::Share(*shown);
    }
    ShowStatsContainer();
    Initialize(*stats->currentWeapon);
    if (weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->ShowWorkingLoadout();
    }
    if (scroll != nullptr) {
        scroll->setVerticalNormalizedPosition(place);
    }
}

void WeaponStatCard::Initialize(const Weapon& weapon) {
    if (weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->gameObject().setActive(true);
    }
    if (weaponStatCardHeader) {
        weaponStatCardHeader->Initialize(weapon);
    }
    if (weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->Initialize(weapon, Controllers());
    }
    ShowStats();
    SetupFilter();
}

void WeaponStatCard::ShowStats() {

    const WeaponStatController* stats = WeaponStatController::Instance();
    WeaponStatsContainer* container = weaponStatsContainer.get();
    if (stats == nullptr || !stats->currentWeapon || container == nullptr) {
        return;
    }
    std::vector<std::string> problems;
    zv::Result<StatCardModel> card = StatCard::Build(*stats->currentWeapon, stats->GetStatContext(),
                                                     stats->GetCardSelection(), &problems);
    if (!card) {
        zv::ZVDebug::Log("WeaponStatCard: " + card.error());
        container->destroyAll();
        return;
    }
    // A band whose numbers cannot be read stays out of the tables instead of stopping the card.
    for (const DamageTable& table : card.value().tables) {
        for (const std::string& reason : table.skipped) {
            zv::ZVDebug::Log(table.key + " table: band left out: " + reason);
        }
    }
    for (const std::string& problem : problems) {
        zv::ZVDebug::Log(problem);
    }
    container->Show(card.value());
}

void WeaponStatCard::OnSettingsChanged() {
    // A card out of view is filled again when it is opened; the options panel rebuilds the
    // card when it closes.
    const zv::GameObject* panel = optionsPanel.get();
    if (gameObject().activeInHierarchy() && (panel == nullptr || !panel->activeInHierarchy())) {
        ShowStats();
    }
}

void WeaponStatCard::InitializeLoadouts(std::string_view weaponName) {
    const Weapon* weapon = DataAccess::GetWeaponByName(weaponName);
    LoadoutView* view = loadoutView ? loadoutView->getComponent<LoadoutView>() : nullptr;
    if (weapon == nullptr || view == nullptr) {
        return;
    }
    // The card shows that weapon's saved loadouts alone: its header, not the working card's
    // slots (the working weapon and loadout stay as they are for the card's next entry).
    show(statsScrollView, false);
    show(attachmentsScrollView, false);
    show(loadoutView, true);
    if (weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->gameObject().setActive(false);
    }
    if (weaponStatCardHeader) {
        weaponStatCardHeader->Initialize(*weapon);
        weaponStatCardHeader->ShowLoadoutName("");
    }
    view->InitializeForWeapon(*weapon, Controllers());
}

CardControllers WeaponStatCard::Controllers() {
    return {AppController::SelectedGame(), WeaponStatController::Instance(),
            DataController::Instance(), CompareWeaponsController::Instance()};
}

void WeaponStatCard::ShowStatsContainer() {
    show(statsScrollView, true);
    show(attachmentsScrollView, false);
    show(loadoutView, false);
}

void WeaponStatCard::OpenComparison() {
    CompareWeaponsController* compare = CompareWeaponsController::Instance();
    if (compare == nullptr) {
        return;
    }
    // The comparison is prepared before the screen changes, so a failure is logged and the player
    // stays on this card.
    if (auto started = compare->Initialize(); !started) {
        zv::ZVDebug::Log("Compare: " + started.error());
        return;
    }
    if (zv::Navigator* navigator = zv::Navigator::current()) {
        navigator->show(kCompareCategory, kCompareName);
    }
}

void WeaponStatCard::SetupFilter() {
    zv::GameObject* box = filterBox.get();
    WeaponStatController* stats = WeaponStatController::Instance();
    if (box == nullptr || stats == nullptr) {
        return;
    }
    for (zv::GameObject* child : box->children()) {
        auto* filter = child->getComponent<FilterButton>();
        auto* button = child->getComponent<zv::Button>();
        if (filter == nullptr || button == nullptr) {
            continue;
        }
        button->onClick.removeAllListeners();
        zv::ui::onTap(*button, *filter, &FilterButton::toggleSelected,
                      zv::Ref<WeaponStatController>(stats));
        const auto& groups = stats->statOptionStats;
        filter->Select(std::find(groups.begin(), groups.end(), filter->statType) != groups.end());
    }
}

} // namespace zorvik
