#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace zorvik {

struct StatCardModel;

// The stack of the stat card's stats pane: the ordinary stat lines, the attachments' free-text
// notes, the "Range" and "Damage" change lines and the four damage tables of the stat card's
// model (StatCard::Build), rebuilt on every Show. Its child named "Weapon Stats Title" stays.
class WeaponStatsContainer : public zv::Component {
public:
    static constexpr const char* kTitleChild = "Weapon Stats Title";

    // One stat line (SingleStat).
    zv::Template singleStatTemplate;
    // One free-text line (SingleStat whose statValue label shows the text).
    zv::Template specialStringSingleStatTemplate;
    // One damage table (DamageStatBox).
    zv::Template damageStatTemplate;

    void Show(const StatCardModel& card);
    void destroyAll();
};

} // namespace zorvik
