#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "screens/camos/CamoStepBox.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class QuickAccessInfoView;

// One challenge on a home-screen camo card (see CamoStepBox). A tap opens the home screen's
// detail panel on it.
class CamoBoxQuickAccess : public CamoStepBox {
public:
    zv::Ref<zv::Label> description;
    // The home screen's detail panel, given by the screen that builds the card.
    zv::Ref<QuickAccessInfoView> infoView;
    // The detail panel shows this box: the home screen opens it.
    zv::UiEvent<> onOpened;
    // The camo is no longer tracked (and saved so): the home screen rebuilds its quick access.
    zv::UiEvent<> onTrackingStopped;

    void Initialize(std::string_view camoName, const SavedCamoRef& savedCamo);
    // The tap: opens the detail panel with this box's slider and stop-tracking action.
    void Open();
    // The detail slider's change action.
    void OnSliderChanged(float value);
    // The stop-tracking action.
    void StopTracking();
};

} // namespace zorvik
