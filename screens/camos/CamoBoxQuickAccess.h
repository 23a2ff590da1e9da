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

// One challenge on a home-screen camo card: the step reached, or "X" when complete. A tap opens
// the home screen's detail panel on it.
class CamoBoxQuickAccess : public zv::Component {
public:
    zv::Ref<zv::Label> camoValue;
    zv::Ref<zv::Label> description;
    zv::Ref<zv::Button> button;
    zv::ObjectRef completedFill;
    zv::Color valueColor = zv::Color::white();
    zv::Color completedValueColor = zv::Color::black();

    SavedCamoRef _savedCamo;
    std::string _camoName;
    std::vector<std::string> _camoValues;
    std::string currentValue;
    int currentIndex = -1;
    int lastIndex = -1;

    void Initialize(std::string_view camoName, const SavedCamoRef& savedCamo);
    std::string GetValue() const;
    int GetIndex() const;
    void UpdateCamoValue(int newValue, bool save);
    void MarkComplete();
    // The tap: opens the detail panel with this box's slider and stop-tracking action.
    void Open();
    // The detail slider's change action.
    void OnSliderChanged(float value);
    // The stop-tracking action.
    void StopTracking();
};

} // namespace zorvik
