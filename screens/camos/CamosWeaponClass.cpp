/*
 * Builds one foldable weapon-class section and keeps its completion count. Initialize stores the
 * screen first, because the column names, the row template and the content scope all depend on it;
 * it then creates a row per camo and finishes with a count. GetProgress can be called again
 * whenever a box changes: it repeats the tally over the rows' counted boxes and writes the line
 * and the bar from the result.
 */
#include "screens/camos/CamosWeaponClass.h"

#include "app/AppController.h"
#include "content/Games.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponRow.h"
#include "stats/ZVUIHelper.h"

#include <cmath>

namespace zorvik {

namespace {

void show(const zv::ObjectRef& ref, bool visible) {
    if (zv::GameObject* o = ref.get()) {
        o->setActive(visible);
    }
}

void setButtonShown(const zv::Ref<zv::Button>& ref, bool visible) {
    if (zv::Button* b = ref.get()) {
        b->gameObject().setActive(visible);
    }
}

} // namespace

void CamosWeaponClass::Initialize(const std::string& weaponClass, CamosView& view) {
    camosView = &view;
    zv::GameObject* container = camoWeaponsContainer.get();
    if (container != nullptr) {
        destroyAll(*container);
    }
    SetColumnNames();
    // Named after its class, so automation finds each section.
    gameObject().setName(weaponClass);
    if (zv::Label* title = weaponClassTitle.get()) {
        title->setText(weaponClass);
    }
    // Drops the references to the rows destroyed above, so the count covers only the rows of this
    // build.
    _camosWeaponRows.clear();
    if (container != nullptr) {
        for (const Camo* camo : DataAccess::GetCamosByWeaponClass(view.scope(), weaponClass)) {
            CamosWeaponRow* row = AddCamoWeaponRow(*container);
            if (row == nullptr) {
                continue;
            }
            row->Initialize(*camo, *this);
            _camosWeaponRows.emplace_back(row);
        }
    }
    GetProgress();
}

CamosWeaponRow* CamosWeaponClass::AddCamoWeaponRow(zv::GameObject& parent) {
    const zv::Template& rowTemplate = GetRowTemplate();
    if (!rowTemplate) {
        return nullptr;
    }
    return rowTemplate.instantiate<CamosWeaponRow>(parent);
}

void CamosWeaponClass::destroyAll(zv::GameObject& parent) {
    for (zv::GameObject* child : parent.children()) {
        // Matching part of the name lets several heading objects, each with its own name, survive
        // a rebuild.
        if (child->name().find(kColumnNames) == std::string::npos) {
            zv::destroy(child);
        }
    }
}

// Folding only switches the container's active state. The rows stay in the list, so a folded
// section still counts its boxes.
void CamosWeaponClass::Show() {
    setButtonShown(showButton, false);
    setButtonShown(hideButton, true);
    show(camoWeaponsContainer, true);
}

void CamosWeaponClass::Hide() {
    setButtonShown(showButton, true);
    setButtonShown(hideButton, false);
    show(camoWeaponsContainer, false);
}

void CamosWeaponClass::SetColumnNames() {
    const CamosView* view = camosView.get();
    const std::string game = view != nullptr ? view->game : std::string("MW");
    // WZ shows the CW multiplayer challenges.
    const bool multiplayer =
        Games::IsWZ(game) || view == nullptr || view->cwGameMode == CWGameMode::Multiplayer;
    // The three conditions exclude each other, so one heading is shown at a time: MW has its own,
    // and the other games choose by mode.
    show(camoNames, Games::IsMW(game));
    show(cwCamoNames, !Games::IsMW(game) && multiplayer);
    show(cwZombiesCamoNames, !Games::IsMW(game) && !multiplayer);
}

// WZ uses the CW template too. Without a screen the MW template is taken, in line with the MW
// default in SetColumnNames.
const zv::Template& CamosWeaponClass::GetRowTemplate() const {
    const CamosView* view = camosView.get();
    return view == nullptr || Games::IsMW(view->game) ? camoWeaponRowTemplate
                                                      : cwCamoWeaponRowTemplate;
}

// Counts from zero each time instead of adjusting the old totals, so repeated calls cannot drift.
// Three rows of seven boxes with five complete give 5 / 21, about 0.238.
float CamosWeaponClass::GetPercentComplete() {
    total = 0;
    completed = 0;
    for (const zv::Ref<CamosWeaponRow>& row : _camosWeaponRows) {
        if (CamosWeaponRow* r = row.get()) {
            for (const zv::Ref<CamoWeaponBox>& box : r->camoWeaponBoxes) {
                if (const CamoWeaponBox* b = box.get()) {
                    ++total;
                    completed += b->isComplete ? 1 : 0;
                }
            }
        }
    }
    // A section without boxes reports 0 instead of dividing by zero.
    percentCompleted = total == 0 ? 0.0f : static_cast<float>(completed) / total;
    return percentCompleted;
}

// For 5 of 21, the fraction 0.238095 becomes 2380.95, rounds to 2381 and is shown as 23.81, with
// 16 remaining.
std::string CamosWeaponClass::ProgressLine(float fraction, int remaining) {
    // At most two decimals, halves to the even neighbour.
    const float percent = std::nearbyint(fraction * 100.0f * 100.0f) / 100.0f;
    return ZVUIHelper::FormatFloat("{0:0.##}", percent) + "%  COMPLETED  /  " +
           std::to_string(remaining) + "  REMAINING";
}

void CamosWeaponClass::GetProgress() {
    // Must come before the label is written, because it refreshes the total and completed fields
    // used for the remaining count.
    const float fraction = GetPercentComplete();
    if (zv::Label* label = progressText.get()) {
        label->setText(ProgressLine(fraction, total - completed));
    }
    if (zv::Image* bar = progressBar.get()) {
        bar->setFillAmount(fraction);
    }
}

} // namespace zorvik
