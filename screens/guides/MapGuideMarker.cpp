/*
 * Turns a map record into a spot on the picture and keeps its text readable. Initialize reads the
 * coordinates, sets text and colour, then places the spot. Later calls toggle the selection or
 * shift the text, working from the x and y stored at the start.
 */
#include "screens/guides/MapGuideMarker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "stats/ZVFormat.h"

#include <array>
#include <utility>

namespace zorvik {

std::optional<zv::Color> MapGuideMarker::ColourOf(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, zv::Color>, 5> kColours{{
        {"green", zv::Color{0.0f, 1.0f, 0.0f, 1.0f}},
        {"red", zv::Color{1.0f, 0.0f, 0.0f, 1.0f}},
        {"yellow", zv::Color{1.0f, 0.9215686f, 0.01568628f, 1.0f}},
        {"orange", zv::Color{0.937255f, 0.5254902f, 0.2f, 1.0f}},
        {"blue", zv::Color{0.0f, 0.0f, 1.0f, 1.0f}},
    }};
    for (const auto& [word, colour] : kColours) {
        // The order of the table decides, not the order in the text: "red or green" gives green,
        // because green is tried first.
        if (text.find(word) != std::string_view::npos) {
            return colour;
        }
    }
    return std::nullopt;
}

void MapGuideMarker::Initialize(const MapGuides& mapGuide) {
    // Text that is not a number places the marker at 0 on that axis.
    x = ZVFormat::GetFloat(mapGuide.X);
    y = ZVFormat::GetFloat(mapGuide.Y);
    SetTextAndColor(mapGuide.MapText);
    SetPosition(1.0f);
}

void MapGuideMarker::SetTextAndColor(std::string_view text) {
    if (markerText) {
        markerText->setText(std::string(text));
    }
    // Without a colour word the spot keeps the colour it has at that moment.
    if (std::optional<zv::Color> colour = ColourOf(text); colour && markerImage) {
        markerImage->color = *colour;
    }
}

void MapGuideMarker::SetSelected(bool selected) {
    m_selected = selected;
    if (zv::GameObject* ring = selectedRing.get()) {
        ring->setActive(selected);
    }
    if (zv::GameObject* ground = textGround.get()) {
        ground->setActive(selected);
    }
}

void MapGuideMarker::KeepTextInside(float mapWidth, float scale) {
    zv::GameObject* ground = textGround.get();
    if (ground == nullptr || scale <= 0.0f) {
        return;
    }
    // The text is drawn at a constant size: `scale` picture units to the canvas unit.
    const float half = ground->rect.sizeDelta.x * 0.5f / scale;
    float shift = 0.0f;
    // With half 50, x = 30 gives a shift of 20, and x = 980 on a map 1000 wide gives -30. The left
    // edge is tested first and wins if the text overruns both.
    if (x - half < 0.0f) {
        shift = half - x;
    } else if (x + half > mapWidth) {
        shift = mapWidth - x - half;
    }
    // Back in canvas units: a shift of 20 at scale 2 becomes 40. A shift of 0 is written too,
    // which returns the text to its place under the spot.
    ground->rect.anchoredPosition.x = shift * scale;
}

void MapGuideMarker::SetPosition(float scaleMultiplier) {
    // The record's y grows downwards and the rect's upwards, hence the minus: (120, 80) lands at
    // (120, -80).
    gameObject().rect.anchoredPosition = {x * scaleMultiplier, -(y * scaleMultiplier)};
}

} // namespace zorvik
