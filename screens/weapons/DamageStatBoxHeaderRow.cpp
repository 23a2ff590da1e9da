/*
 * Rebuilds a table's header: the title is set on a lasting label, and one label is instantiated
 * per header text, in the table's order.
 */
#include "screens/weapons/DamageStatBoxHeaderRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/weapons/DamageStatBoxHeaderLabel.h"
#include "stats/StatCard.h"

namespace zorvik {

void DamageStatBoxHeaderRow::Show(const DamageTable& table) {
    // Clears the earlier table's range labels; otherwise each Show would append another set after
    // them.
    destroyAll();
    if (statNameText) {
        statNameText->setText(table.title);
    }
    if (!headerLabelTemplate) {
        return;
    }
    for (const std::string& header : table.headers) {
        if (auto* label = headerLabelTemplate.instantiate<DamageStatBoxHeaderLabel>(gameObject())) {
            label->Show(header);
        }
    }
}

void DamageStatBoxHeaderRow::destroyAll() {
    for (zv::GameObject* child : gameObject().children()) {
        if (child->name() != kFixedChild) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
