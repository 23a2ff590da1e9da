#include "screens/camos/CamoWeaponBox.h"

#include "app/AppController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponClass.h"
#include "screens/camos/CamosWeaponRow.h"
#include "screens/camos/SavedCamoProgress.h"

namespace zorvik {

void CamoWeaponBox::Initialize(std::string_view camoName, CamosWeaponRow& row) {
    camosWeaponRow = &row;
    _savedCamo = row.savedCamo;
    _camoName = std::string(camoName);
    CamosWeaponClass* section = row.camosWeaponClass.get();
    camosView = section != nullptr ? section->camosView.get() : nullptr;
    _camoValues =
        _savedCamo ? _savedCamo->camo.getNumbersByName(camoName) : std::vector<std::string>{};
    currentValue = GetValue();
    currentIndex = GetIndex();
    lastIndex = static_cast<int>(_camoValues.size()) - 1;

    if (zv::GameObject* fill = completedFill.get()) {
        fill->setActive(false);
    }
    isComplete = false;
    UpdateCamoValue(currentIndex, false);

    const bool cw = AppController::SelectedGame() != "MW";
    // The labels follow the slider in use: CW and WZ show the six-position one.
    stepLimit = cw ? 5 : 9;
    stepLabels = nullptr;
    if (CamosView* view = camosView.get()) {
        stepLabels = cw ? &view->cwStepLabels : &view->stepLabels;
    }
    if (zv::Button* b = button.get()) {
        b->onClick.removeAllListeners();
        zv::ui::onTap(*b, *this, &CamoWeaponBox::Open);
    }
}

std::string CamoWeaponBox::GetValue() const {
    if (!_savedCamo) {
        return {};
    }
    return std::string(_savedCamo->operator[](_camoName).value_or(""));
}

int CamoWeaponBox::GetIndex() const {
    return SavedCamoProgress::ReachedStep(_camoValues, GetValue());
}

void CamoWeaponBox::UpdateCamoValue(int newValue, bool save) {
    if (newValue < 0 || newValue > lastIndex) {
        return;
    }
    const std::string& step = _camoValues[static_cast<std::size_t>(newValue)];
    zv::GameObject* fill = completedFill.get();
    if (fill != nullptr) {
        fill->setActive(false);
    }
    if (save && _savedCamo) {
        _savedCamo->set(_camoName, step);
        currentValue = step;
        currentIndex = newValue;
        if (CamoController* camos = CamoController::Instance()) {
            camos->Save();
        }
    }
    isComplete = newValue == lastIndex;
    if (zv::Label* label = camoValue.get()) {
        label->setText(isComplete ? "X" : step);
        label->color = isComplete ? completedValueColor : valueColor;
    }
    if (isComplete && fill != nullptr) {
        fill->setActive(true);
    }
}

void CamoWeaponBox::MarkComplete() {
    UpdateCamoValue(lastIndex, true);
}

void CamoWeaponBox::MarkAsFavorite() {
    if (_savedCamo) {
        _savedCamo->isFavorite = true;
        if (CamoController* camos = CamoController::Instance()) {
            camos->Save();
        }
    }
}

void CamoWeaponBox::Open() {
    if (CamosView* view = camosView.get()) {
        view->OpenBox(*this);
    }
}

} // namespace zorvik
