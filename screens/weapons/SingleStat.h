#pragma once

#include "content/StatContext.h"
#include "content/Weapon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "stats/StatLine.h"

#include <string_view>

namespace zorvik {

// One line of the weapon stat card: the stat's display name, its value with the stat card's
// loadout applied and its unit, and the signed change the attachments make, coloured by whether
// it helps the player. The three labels are children set in the screen layout; the texts come
// from StatLine (the stat card's model). A line is filled once and keeps no state.
class SingleStat : public zv::Component {
public:
    zv::Ref<zv::Label> statNameText;
    zv::Ref<zv::Label> statValue;
    zv::Ref<zv::Label> statChange;

    // Fills the line for one stat tag of `weapon` with the loadout and game of `context`;
    // "Range" and "Damage" become damage lines.
    void Initialize(const Weapon& weapon, std::string_view statName, const StatContext& context);
    // Shows texts computed already (a line of StatCardModel).
    void Show(StatLineTexts texts);
    // The attachment modifier of one stat over the loadout of `context`, with the ADS weighting.
    static float GetMultiplier(std::string_view statName, const StatContext& context);

    // The texts shown, for the stats container (which drops a damage line without a change).
    const StatLineTexts& texts() const { return m_texts; }

private:
    StatLineTexts m_texts;
};

} // namespace zorvik
