#include "screens/compare/TTKGraphView.h"

#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Definitions.h"
#include "engine/platform/ZVDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "screens/compare/CrossoverStrip.h"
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
        picker->Initialize(*this, DataAccess::CurrentScope(),
                           WeaponLoader::Of(DataController::Instance(), StatContext::Current()));
    }
    if (zv::GameObject* panel = statOptions.get()) {
        panel->setActive(false);
    }
    updateCaption();
    OnShow(false);
}

void TTKGraphView::InitializeWith(const WeaponList& compared) {
    Initialize();
    if (WeaponSelect* picker = weaponSelect.get()) {
        picker->Preselect(compared);
    }
}

void TTKGraphView::placePicker(bool isLandscape) {
    WeaponSelect* picker = weaponSelect.get();
    const zv::Canvas* canvas =
        picker != nullptr ? zv::Canvas::rootCanvas(picker->gameObject()) : nullptr;
    if (picker == nullptr || canvas == nullptr) {
        return;
    }
    zv::RectTransform& rect = picker->gameObject().rect;
    if (!m_pickerPlacement) {
        m_pickerPlacement = rect;
    }
    // Landscape drawn turned over a portrait screen (a window that does not turn): the picker is
    // a square of the portrait screen's width over its lower end, turned -90 degrees like the
    // landscape canvas itself, so it reads the same way as the graph. On the turned canvas that
    // is a square as tall as the canvas at its right end, upright. A window that turns (a
    // desktop) shows the canvas upright, and the picker keeps its own place.
    const bool drawnTurned = zv::Screen::orientation() == zv::ScreenOrientation::LandscapeLeft &&
                             !zv::Screen::windowTurns();
    if (isLandscape && drawnTurned) {
        const float side = canvas->height();
        rect.place({1, 0}, {0, 0}, {side, side});
        rect.pivot = {1, 0};
        rect.localRotation = 0.0f;
    } else {
        rect = *m_pickerPlacement;
    }
}

void TTKGraphView::OnShow(bool isLandscape) {
    if (WeaponSelect* picker = weaponSelect.get()) {
        placePicker(isLandscape);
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
        if (CrossoverStrip* strip = crossoverStrip.get()) {
            strip->Initialize(loadedWeapons ? *loadedWeapons : none, graph->BodyOption);
        }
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
