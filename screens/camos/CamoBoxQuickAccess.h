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

// One challenge on a home-screen camo card (see CamoStepBox). A tap opens the home screen's
// detail panel on it.
class CamoBoxQuickAccess : public CamoStepBox {
public:
    zv::Ref<zv::Label> description;

    void Initialize(std::string_view camoName, const SavedCamoRef& savedCamo);
    // The tap: opens the detail panel with this box's slider and stop-tracking action.
    void Open();
    // The detail slider's change action.
    void OnSliderChanged(float value);
    // The stop-tracking action.
    void StopTracking();
};

} // namespace zorvik
