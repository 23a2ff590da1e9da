#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/camos/CamoStepBox.h"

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

// One challenge of one weapon on the camo tracker (see CamoStepBox). A tap opens the tracker's
// progress panel on it. A box whose stored step is no step of the ladder keeps its template's
// text.
class CamoWeaponBox : public CamoStepBox {
public:
    zv::Ref<CamosWeaponRow> camosWeaponRow;
    zv::Ref<CamosView> camosView;
    // Highest step label position and the screen's labels that show the steps.
    int stepLimit = 9;
    const std::vector<zv::Ref<zv::Label>>* stepLabels = nullptr;

    void Initialize(std::string_view camoName, CamosWeaponRow& row);
    // Tracks the box's weapon on the home screen (the screen's favourite action on this box).
    void MarkAsFavorite();
    // The tap: opens the screen's progress panel on this box.
    void Open();
};

} // namespace zorvik
