/*
 * Shows one camo challenge and the step reached in it. Load copies the steps from the saved
 * record, finds the stored value among them and displays it without saving; later changes go
 * through UpdateCamoValue, which can also store them. Before Load, lastIndex is -1 and every
 * update is ignored.
 */
#include "screens/camos/CamoStepBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "screens/camos/SavedCamoProgress.h"

namespace zorvik {

void CamoStepBox::Load(std::string_view camoName, const SavedCamoRef& savedCamo) {
    _savedCamo = savedCamo;
    _camoName = std::string(camoName);
    _camoValues =
        _savedCamo ? _savedCamo->camo.getNumbersByName(camoName) : std::vector<std::string>{};
    currentValue = GetValue();
    currentIndex = GetIndex();
    lastIndex = static_cast<int>(_camoValues.size()) - 1;
    // Cleared here because UpdateCamoValue returns early for index -1, which would leave the last
    // challenge's fill showing.
    if (zv::GameObject* fill = completedFill.get()) {
        fill->setActive(false);
    }
    isComplete = false;
    UpdateCamoValue(currentIndex, false);
}

std::string CamoStepBox::GetValue() const {
    if (!_savedCamo) {
        return {};
    }
    return std::string(_savedCamo->operator[](_camoName).value_or(""));
}

int CamoStepBox::GetIndex() const {
    return SavedCamoProgress::ReachedStep(_camoValues, GetValue());
}

void CamoStepBox::UpdateCamoValue(int newValue, bool save) {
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
        _savedCamo.save();
    }
    // With four steps lastIndex is 3, so step 3 shows "X" and step 2 shows its own text.
    isComplete = newValue == lastIndex;
    if (zv::Label* label = camoValue.get()) {
        label->setText(isComplete ? "X" : step);
        label->color = isComplete ? completedValueColor : valueColor;
    }
    if (isComplete && fill != nullptr) {
        fill->setActive(true);
    }
}

void CamoStepBox::MarkComplete() {
    UpdateCamoValue(lastIndex, true);
}

} // namespace zorvik
