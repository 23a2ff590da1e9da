/*
 * Builds one damage table from the weapon and the current stat context. The readable bands become
 * one list of columns, used by the header, then by a row for each selected body option, then by
 * the optional expected row, so that cells and range labels line up. The selection and the
 * expected-row settings come from WeaponStatController.
 */
#include "screens/weapons/DamageStatBox.h"

#include "app/WeaponStatController.h"
#include "content/Definitions.h"
#include "content/StatContext.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "screens/weapons/DamageStatBoxHeaderRow.h"
#include "screens/weapons/DamageStatBoxRow.h"
#include "stats/StatCard.h"

#include <algorithm>

namespace zorvik {

void DamageStatBox::Initialize(const Weapon& weapon, std::string_view statName) {
    destroyAll();
    // A band whose numbers cannot be read stays out of the table instead of stopping the card.
    // The columns are found once for the header and every row.
    std::vector<std::string> skipped;
    const std::vector<const DamageStat*> columns =
        StatCard::TableColumns(weapon, StatContext::Current(), &skipped);
    for (const std::string& reason : skipped) {
        zv::ZVDebug::Log(std::string(statName) + " table: band left out: " + reason);
    }
    if (headerRow) {
        headerRow->Initialize(statName, columns);
    }
    const WeaponStatController* stats = WeaponStatController::Instance();
    // Without the controller or the body-row template the table ends after its header; that goes
    // for the expected row too.
    if (stats == nullptr || !statBoxRowTemplate) {
        return;
    }
    const auto& selected = stats->selectedBodyOptions;
    // Walking the definitions instead of the selection fixes the row order, whatever order the
    // options were selected in.
    for (const auto& [bodyOption, label] : Definitions::BodyOptionDefinitions) {
        if (std::find(selected.begin(), selected.end(), bodyOption) == selected.end()) {
            continue;
        }
        if (auto* row = statBoxRowTemplate.instantiate<DamageStatBoxRow>(gameObject())) {
            row->Initialize(statName, bodyOption, columns);
        }
    }
    // The expected row of a head share, last, while the stat options show it.
    if (!stats->expectedShown || !StatCard::HasExpectedRow(statName)) {
        return;
    }
    zv::Result<DamageTableRow> expected =
        StatCard::ExpectedRow(statName, StatContext::Current(),
                              HeadshotShare{stats->expectedHeadShare, "CHEST"}, columns);
    // A failed computation costs only this row; the rows above are already in place.
    if (!expected) {
        zv::ZVDebug::Log(std::string(statName) + " table: no expected row: " + expected.error());
        return;
    }
    const zv::Template& rowTemplate =
        expectedRowTemplate ? expectedRowTemplate : statBoxRowTemplate;
    if (auto* row = rowTemplate.instantiate<DamageStatBoxRow>(gameObject())) {
        row->InitializeTexts(expected.value().label, expected.value().cells);
    }
}

// Children are told apart by name: a fixed child renamed in the layout would be destroyed at the
// next fill.
void DamageStatBox::destroyAll() {
    for (zv::GameObject* child : gameObject().children()) {
        if (child->name() != "Underline" && child->name() != "Header Row") {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
