/*
 * Rebuilds the stats pane from nothing on each call. The lines are made in display order as
 * children of this object: ordinary stats, attachment notes, change lines, then damage tables. The
 * settings and the loadout come from WeaponStatController, so a caller changes those first and
 * then calls Initialize. The last two parts appear only when "Damage" is among the chosen stat
 * options.
 */
#include "screens/weapons/WeaponStatsContainer.h"

#include "app/WeaponStatController.h"
#include "content/Definitions.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "engine/scene/GameObject.h"
#include "screens/weapons/DamageStatBox.h"
#include "screens/weapons/SingleStat.h"
#include "stats/StatCard.h"

#include <algorithm>

namespace zorvik {

namespace {

bool contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

} // namespace

void WeaponStatsContainer::Initialize() {
    const WeaponStatController* stats = WeaponStatController::Instance();
    if (stats != nullptr && stats->currentWeapon) {
        Initialize(*stats->currentWeapon);
    }
}

void WeaponStatsContainer::Initialize(const Weapon& weapon) {
    destroyAll();
    const WeaponStatController* stats = WeaponStatController::Instance();
    if (stats == nullptr) {
        return;
    }
    const StatContext context = StatContext::Current();
    // OrdinaryLines gets the settings through this copy and decides from them which lines to
    // return; the loop below makes a line for each.
    StatCardSelection selection;
    selection.statOptionStats = stats->statOptionStats;
    selection.selectedStats = stats->selectedStats;
    selection.selectedBodyOptions = stats->selectedBodyOptions;

    // The ordinary stat lines, in table order.
    for (const StatCardLine& line : StatCard::OrdinaryLines(weapon, context, selection)) {
        if (auto* stat = singleStatTemplate.instantiate<SingleStat>(gameObject())) {
            stat->Initialize(weapon, line.tag, context);
        }
    }
    // The attachments' free-text notes, field by field, in loadout order.
    if (stats->currentLoadout && specialStringSingleStatTemplate) {
        for (const auto& field : Definitions::SpecialStringStats) {
            for (const Attachment& attachment : stats->currentLoadout->Attachments) {
                // A field the attachment lacks reads as empty and gives no line. With the fields
                // outermost, two attachments that both have notes A and B give A, A, B, B.
                std::string_view note = attachment[field].value_or("");
                if (note.empty()) {
                    continue;
                }
                if (auto* line =
                        specialStringSingleStatTemplate.instantiate<SingleStat>(gameObject())) {
                    if (line->statValue) {
                        line->statValue->setText(std::string(note));
                    }
                }
            }
        }
    }
    if (!contains(stats->statOptionStats, "Damage")) {
        return;
    }
    // The "Range" and "Damage" change lines, kept only while they change something.
    for (std::string_view tag : {"Range", "Damage"}) {
        auto* line = singleStatTemplate.instantiate<SingleStat>(gameObject());
        if (line == nullptr) {
            continue;
        }
        line->Initialize(weapon, tag, context);
        if (line->texts().statChange.empty()) {
            // Destroys the whole line object, not just its SingleStat component, so no blank row
            // stays in the stack.
            zv::destroy(&line->gameObject());
        }
    }
    for (const auto& entry : Definitions::DamageStatDefinitions) {
        // The table may sit inside a frame of its own (a view that scrolls it sideways).
        zv::GameObject& made = damageStatTemplate.instantiate(gameObject());
        if (auto* table = made.getComponentInChildren<DamageStatBox>(true)) {
            table->Initialize(weapon, entry.first);
        }
    }
}

// Spares the title by its name, so the constant and the layout's child name must agree.
void WeaponStatsContainer::destroyAll() {
    for (zv::GameObject* child : gameObject().children()) {
        if (child->name() != kTitleChild) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
