/*
 * Rebuilds a damage table from its model: old rows are destroyed, the header row refills itself,
 * then each table row becomes one instantiated child.
 */
#include "screens/weapons/DamageStatBox.h"

#include "engine/scene/GameObject.h"
#include "screens/weapons/DamageStatBoxHeaderRow.h"
#include "screens/weapons/DamageStatBoxRow.h"
#include "stats/ExpectedTTK.h"
#include "stats/StatCard.h"

namespace zorvik {

void DamageStatBox::Show(const DamageTable& table) {
    // Must come first, since it would destroy newly added rows too.
    destroyAll();
    if (headerRow) {
        headerRow->Show(table);
    }
    if (!statBoxRowTemplate) {
        return;
    }
    for (const DamageTableRow& row : table.rows) {
        const bool expected = row.bodyOption == ExpectedTTK::kBodyOption;
        // The expected row falls back to the body-option template, but without that one no rows
        // are built at all.
        const zv::Template& rowTemplate =
            expected && expectedRowTemplate ? expectedRowTemplate : statBoxRowTemplate;
        if (auto* shown = rowTemplate.instantiate<DamageStatBoxRow>(gameObject())) {
            shown->InitializeTexts(row.label, row.cells);
        }
    }
}

void DamageStatBox::destroyAll() {
    for (zv::GameObject* child : gameObject().children()) {
        if (child->name() != "Underline" && child->name() != "Header Row") {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
