#pragma once

#include "content/Guide.h"
#include "content/Menus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>

namespace zv {
class GameObject;
class Label;
} // namespace zv

namespace zorvik {

class MapGuideButton;
class MapGuideMarker;
class WarzoneMapView;

// A box of the map view: the list of a map entry's guides, or (as the info box) the text of the
// chosen guide or marker. Children named "Label" or "Background Mask" are part of the box and
// stay when it is cleared.
class MapGuideBox : public zv::Component {
public:
    static constexpr std::string_view kLabel = "Label";
    static constexpr std::string_view kBackgroundMask = "Background Mask";

    zv::Ref<zv::Label> guideLabel;
    // The info box's hint to tap a marker: shown until a marker is tapped.
    zv::ObjectRef hint;
    zv::ObjectRef guideBox;
    zv::Template mapGuideButtonTemplate;
    zv::Template mapGuideTemplate;
    zv::Ref<WarzoneMapView> _warzoneMapView;

    void Initialize(const Menus& menu, WarzoneMapView& warzoneMapView);
    MapGuideButton* AddMapGuideButton(zv::GameObject& parent);
    // Places the markers of `guide`'s map on the map picture.
    void AddMapGuides(const Guide& guide);
    // Removes every child of `parent` except "Label" and "Background Mask".
    static void destroyAll(zv::GameObject& parent);

    // A guide's tap: its description goes to the info box (hidden until a marker is tapped),
    // the info box shows and the guide's markers are placed.
    void ChooseGuide(const Guide& guide);
    // A marker's tap: it is marked as the one tapped, and its description shows in the info box
    // in place of the hint.
    void SelectMarker(MapGuideMarker& tapped);
    void ShowMarkerInfo(const std::string& description);
};

} // namespace zorvik
