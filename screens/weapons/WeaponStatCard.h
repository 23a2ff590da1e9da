#pragma once

#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/weapons/CardControllers.h"

#include <string_view>

namespace zorvik {

class LoadoutView;
class WeaponStatAttachmentsGroup;
class WeaponStatCardHeader;
class WeaponStatsContainer;

// The screen of one weapon: header, attachment slots, the filter row of stat groups and three
// panes, of which one shows at a time: the stats pane (stat lines and damage tables), the
// attachments pane and the loadouts pane. The weapon and the working loadout are
// WeaponStatController's currentWeapon and currentLoadout. The card reads the controller at its
// entry operations and hands what it read to its parts; the stats pane shows the model
// StatCard::Build makes of it.
class WeaponStatCard : public zv::Component {
public:
    zv::Ref<WeaponStatCardHeader> weaponStatCardHeader;
    zv::Ref<WeaponStatsContainer> weaponStatsContainer;
    zv::ObjectRef weaponStatSpeeds;
    zv::Ref<WeaponStatAttachmentsGroup> weaponStatAttachmentsGroup;
    zv::ObjectRef statsScrollView;
    zv::ObjectRef attachmentsScrollView;
    // Carries a LoadoutView.
    zv::ObjectRef loadoutView;
    // Holds one FilterButton per stat group.
    zv::ObjectRef filterBox;
    // The stat options panel over the card: while it is open the card keeps what it shows, and
    // closing it rebuilds the card.
    zv::ObjectRef optionsPanel;

    // Opens the card for a weapon of the selected game with a new empty loadout.
    void Initialize(std::string_view weaponName);
    // Opens the card again for the controller's current weapon and working loadout (after a
    // change of the stat settings).
    void Initialize();
    void Initialize(const Weapon& weapon);
    // Shows the weapon's saved loadouts (the comparison's way in).
    void InitializeLoadouts(std::string_view weaponName);
    void ShowStatsContainer();
    // Rebuilds the stats pane from the controller's weapon, loadout and settings as they are now
    // (after a loadout edit; nothing without a weapon).
    void ShowStats();
    // The stat settings changed: the stats pane follows while the card is in view and the
    // options panel is closed.
    void OnSettingsChanged();
    void SetupFilter();
    // `COMPARE`: a comparison with this weapon and loadout as the main weapon, on its screen.
    void OpenComparison();
    // The comparison screen's navigation entry that shows the comparison as it is.
    static constexpr const char* kCompareCategory = "Weapons";
    static constexpr const char* kCompareName = "Compare";

private:
    // The controllers the card's parts change, as they are now.
    static CardControllers Controllers();
};

} // namespace zorvik
