#pragma once

#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace zorvik {

// The stack of the stat card's stats pane: the ordinary stat lines, the attachments' free-text
// notes, the "Range" and "Damage" change lines and the four damage tables, rebuilt from the stat
// settings and the loadout of WeaponStatController on every Initialize. Its child named
// "Weapon Stats Title" stays.
class WeaponStatsContainer : public zv::Component {
public:
    static constexpr const char* kTitleChild = "Weapon Stats Title";

    // One stat line (SingleStat).
    zv::Template singleStatTemplate;
    // One free-text line (SingleStat whose statValue label shows the text).
    zv::Template specialStringSingleStatTemplate;
    // One damage table (DamageStatBox).
    zv::Template damageStatTemplate;

    // Rebuilds for the controller's currentWeapon (nothing without one).
    void Initialize();
    void Initialize(const Weapon& weapon);
    void destroyAll();
};

} // namespace zorvik
