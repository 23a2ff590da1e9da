#pragma once

#include "content/MapGuides.h"
#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string_view>

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

// A marker on a map picture: a coloured spot with a short text, placed in the picture's own
// units from its top-left corner (x to the right, y downwards).
class MapGuideMarker : public zv::Component {
public:
    zv::Ref<zv::Image> markerImage;
    zv::Ref<zv::Label> markerText;
    zv::Ref<zv::Button> markerButton;
    // Shown while the marker is the one tapped: a ring around the spot, and its text.
    zv::ObjectRef selectedRing;
    zv::ObjectRef textGround;
    float x = 0.0f;
    float y = 0.0f;

    void Initialize(const MapGuides& mapGuide);
    // Shows `text`; the spot takes the colour its text names (the built colour when none).
    void SetTextAndColor(std::string_view text);
    void SetPosition(float scaleMultiplier);
    // Marks the marker as the one tapped (its ring and text show) or not (the spot alone, so
    // that the texts of close markers never cover each other).
    void SetSelected(bool selected);
    bool selected() const { return m_selected; }
    // Keeps the text inside a map `mapWidth` wide (picture units) drawn at `scale`: the text
    // shifts sideways from under the spot as far as the map's edge needs.
    void KeepTextInside(float mapWidth, float scale);

    // The colour of the first of green, red, yellow, orange, blue that `text` contains
    // (case-sensitive), or nothing.
    static std::optional<zv::Color> ColourOf(std::string_view text);

private:
    bool m_selected = false;
};

} // namespace zorvik
