#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/camos/CamoController.h"

#include <string>
#include <string_view>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class TrackerSlider;

// The home screen's camo detail panel: the challenge, its step slider and "current out of last".
// Shared by every camo card; the box tapped last owns the slider and the stop-tracking button.
class QuickAccessInfoView : public zv::Component {
public:
    // "weapon // camo Camo".
    zv::Ref<zv::Label> title;
    zv::Ref<zv::Label> description;
    zv::Ref<zv::Label> progress;
    std::string progressTemplate = "{0}\n<size=50%>out of\n<size=100%>{1}";
    zv::Ref<TrackerSlider> trackerSlider;
    zv::Ref<zv::Button> stopTrackingButton;

    void Initialize(std::string_view camoName, const SavedCamoRef& savedCamo);
    void UpdateProgress(std::string_view currentValue, std::string_view maxValue);
};

} // namespace zorvik
