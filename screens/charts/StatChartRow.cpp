/*
 * Fills the labels of one ranking row and toggles its marker, skipping parts that are not set.
 */
#include "screens/charts/StatChartRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"

namespace zorvik {

void StatChartRow::Initialize(const std::string& number, const std::string& name,
                              const std::string& value) {
    // Kept apart from the label, so weapon() answers the name even when the row has no name label.
    m_weapon = name;
    if (orderNumber) {
        orderNumber->setText(number);
    }
    if (weaponName) {
        weaponName->setText(name);
    }
    if (stat) {
        stat->setText(value);
    }
}

void StatChartRow::Highlight(bool highlighted) {
    if (zv::GameObject* marker = highlight.get()) {
        marker->setActive(highlighted);
    }
}

} // namespace zorvik
