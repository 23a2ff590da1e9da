/*
 * Fills one table row with its label and one instantiated cell per text, replacing the cells of an
 * earlier call.
 */
#include "screens/weapons/DamageStatBoxRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/weapons/DamageStatBoxValue.h"

namespace zorvik {

void DamageStatBoxRow::InitializeTexts(const std::string& label,
                                       const std::vector<std::string>& cells) {
    destroyAll();
    if (statNameText) {
        statNameText->setText(label);
    }
    if (!valueTemplate) {
        return;
    }
    // Must name the same parent that destroyAll clears, or old cells would stay beside the new
    // ones.
    zv::GameObject& parent = cellsContainer ? *cellsContainer : gameObject();
    for (const std::string& text : cells) {
        if (auto* cell = valueTemplate.instantiate<DamageStatBoxValue>(parent)) {
            cell->Show(text);
        }
    }
}

void DamageStatBoxRow::destroyAll() {
    // With a container, its children alone are cleared and the row's own children all stay,
    // whatever their names.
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
