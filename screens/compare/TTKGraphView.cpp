#include "screens/compare/TTKGraphView.h"

#include "content/Definitions.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/compare/Graph.h"
#include "screens/compare/WeaponSelect.h"
#include "screens/compare/ZVGraphController.h"
#include "stats/ZVUIHelper.h"

namespace zorvik {

void TTKGraphView::onEnable() {
    if (graphController) {
        graphController->Show();
    }
}

void TTKGraphView::onDisable() {
    if (graphController) {
        graphController->Hide();
    }
}

void TTKGraphView::Initialize() {
    zv::ZVDebug::Log("TTKGraphView.Initialize");
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->Initialize(*this);
    }
    if (zv::GameObject* panel = statOptions.get()) {
        panel->setActive(false);
    }
    updateCaption();
    OnShow(false);
}

void TTKGraphView::OnShow(bool) {
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->gameObject().setActive(true);
    }
}

void TTKGraphView::OnShowStats(bool) {
    if (zv::GameObject* panel = statOptions.get()) {
        panel->setActive(true);
    }
}

void TTKGraphView::hidePanels() {
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->gameObject().setActive(false);
    }
    if (zv::GameObject* panel = statOptions.get()) {
        panel->setActive(false);
    }
}

void TTKGraphView::OnSelected(std::shared_ptr<WeaponList> loadedWeapons) {
    hidePanels();
    if (Graph* graph = ttkGraph.get()) {
        const WeaponList none;
        graph->Initialize(loadedWeapons ? *loadedWeapons : none, this);
    }
    updateCaption();
}

void TTKGraphView::OnSelected() {
    OnSelected(weaponSelect ? weaponSelect->selectedWeapons : nullptr);
}

void TTKGraphView::SelectStat(const std::string& statName) {
    if (ttkGraph) {
        ttkGraph->TTKType = statName;
    }
    updateCaption();
}

void TTKGraphView::SelectBodyOption(const std::string& bodyOption) {
    if (ttkGraph) {
        ttkGraph->BodyOption = bodyOption;
    }
    updateCaption();
}

std::string TTKGraphView::Caption() const {
    if (!ttkGraph) {
        return {};
    }
    return ZVUIHelper::GetStatLabel(ttkGraph->TTKType) + " | " +
           std::string(Definitions::BodyOptionDefinitions.get(ttkGraph->BodyOption).value_or(""));
}

void TTKGraphView::updateCaption() {
    if (ttkGraph && ttkGraph->statAndBodyLabel) {
        ttkGraph->statAndBodyLabel->setText(Caption());
    }
}

} // namespace zorvik
