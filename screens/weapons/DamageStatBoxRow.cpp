/*
 * Fills one row of a damage table in one of two ways: from damage bands, where each cell computes
 * its own text, or from finished texts, as DamageStatBox does for the expected row. Both start
 * with destroyAll() and set the row's label even when there is no cell template.
 */
#include "screens/weapons/DamageStatBoxRow.h"

#include "content/Definitions.h"
#include "content/StatContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/weapons/DamageStatBoxValue.h"
#include "stats/StatCard.h"

namespace zorvik {

void DamageStatBoxRow::Initialize(const Weapon& weapon, std::string_view damageStatType,
                                  std::string_view bodyOption) {
    Initialize(damageStatType, bodyOption, StatCard::TableColumns(weapon, StatContext::Current()));
}

// `columns` must hold non-null pointers, in the header's order, for the cells to stand under their
// range labels.
void DamageStatBoxRow::Initialize(std::string_view damageStatType, std::string_view bodyOption,
                                  const std::vector<const DamageStat*>& columns) {
    destroyAll();
    if (statNameText) {
        statNameText->setText(
            std::string(Definitions::BodyOptionDefinitions.get(bodyOption).value_or("")));
    }
    if (!valueTemplate) {
        return;
    }
    for (const DamageStat* column : columns) {
        if (auto* cell = valueTemplate.instantiate<DamageStatBoxValue>(gameObject())) {
            cell->Initialize(*column, damageStatType, bodyOption);
        }
    }
}

// Texts go straight into the cell's label, past DamageStatBoxValue::Initialize() and its check of
// the quantity.
void DamageStatBoxRow::InitializeTexts(const std::string& label,
                                       const std::vector<std::string>& cells) {
    destroyAll();
    if (statNameText) {
        statNameText->setText(label);
    }
    if (!valueTemplate) {
        return;
    }
    zv::GameObject& parent = cellsContainer ? *cellsContainer : gameObject();
    for (const std::string& text : cells) {
        if (auto* cell = valueTemplate.instantiate<DamageStatBoxValue>(parent)) {
            if (cell->statValueText) {
                cell->statValueText->setText(text);
            }
        }
    }
}

// Clears one parent only: the container when set, where "Indent" stays, and otherwise the row,
// where the title stays.
void DamageStatBoxRow::destroyAll() {
    if (zv::GameObject* container = cellsContainer.get()) {
        for (zv::GameObject* child : container->children()) {
            if (child->name() != "Indent") {
                zv::destroy(child);
            }
        }
        return;
    }
    for (zv::GameObject* child : gameObject().children()) {
        if (child->name() != kFixedChild) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
