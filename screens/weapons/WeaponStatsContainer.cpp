/*
 * Turns a stat card model into child objects, one from a template for each line, note or table.
 * Show empties the stack first, then adds the parts in a fixed order, so a new kind of line
 * belongs at its place in that sequence. A line that cannot be instantiated is passed over and the
 * rest still appear.
 */
#include "screens/weapons/WeaponStatsContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/weapons/DamageStatBox.h"
#include "screens/weapons/SingleStat.h"
#include "stats/StatCard.h"

namespace zorvik {

void WeaponStatsContainer::Show(const StatCardModel& card) {
    destroyAll();
    for (const StatCardLine& line : card.statLines) {
        if (auto* stat = singleStatTemplate.instantiate<SingleStat>(gameObject())) {
            stat->Show(line.texts);
        }
    }
    // Without this template the notes are left out, while the damage lines and tables below are
    // still made.
    if (specialStringSingleStatTemplate) {
        for (const std::string& note : card.notes) {
            if (auto* line =
                    specialStringSingleStatTemplate.instantiate<SingleStat>(gameObject())) {
                if (line->statValue) {
                    line->statValue->setText(note);
                }
            }
        }
    }
    for (const StatCardLine& change : card.damageLines) {
        if (auto* line = singleStatTemplate.instantiate<SingleStat>(gameObject())) {
            line->Show(change.texts);
        }
    }
    for (const DamageTable& table : card.tables) {
        // The table may sit inside a frame of its own (a view that scrolls it sideways).
        zv::GameObject& made = damageStatTemplate.instantiate(gameObject());
        if (auto* box = made.getComponentInChildren<DamageStatBox>(true)) {
            box->Show(table);
        }
    }
}

// WeaponStatCard also calls this when no model can be built, so that the last weapon's numbers do
// not stay on show.
void WeaponStatsContainer::destroyAll() {
    for (zv::GameObject* child : gameObject().children()) {
        if (child->name() != kTitleChild) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
