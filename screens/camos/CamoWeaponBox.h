#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/camos/CamoController.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class CamosView;
class CamosWeaponRow;

// One challenge of one weapon on the camo tracker: the step reached, or "X" with the completed
// fill when the challenge is complete. A tap opens the tracker's progress panel on it. A box whose
// stored step is no step of the ladder keeps its template's text.
class CamoWeaponBox : public zv::Component {
public:
    zv::Ref<zv::Label> camoValue;
    zv::Ref<zv::Button> button;
    zv::ObjectRef completedFill;
    // The value's colour on the box and on the completed fill.
    zv::Color valueColor = zv::Color::white();
    zv::Color completedValueColor = zv::Color::black();

    SavedCamoRef _savedCamo;
    std::string _camoName;
    std::vector<std::string> _camoValues;
    std::string currentValue;
    int currentIndex = -1;
    int lastIndex = -1;
    zv::Ref<CamosWeaponRow> camosWeaponRow;
    zv::Ref<CamosView> camosView;
    // Highest step label position and the screen's labels that show the steps.
    int stepLimit = 9;
    const std::vector<zv::Ref<zv::Label>>* stepLabels = nullptr;
    bool isComplete = false;

    void Initialize(std::string_view camoName, CamosWeaponRow& row);
    // The stored step text of this camo ("" when the record is gone).
    std::string GetValue() const;
    // Its position in the ladder, -1 when it is no step of it.
    int GetIndex() const;
    // Shows step `newValue` (nothing changes when it is no position of the ladder) and, with
    // `save`, stores its text and writes the saved data.
    void UpdateCamoValue(int newValue, bool save);
    void MarkComplete();
    // Tracks the box's weapon on the home screen (the screen's favourite action on this box).
    void MarkAsFavorite();
    // The tap: opens the screen's progress panel on this box.
    void Open();
};

} // namespace zorvik
