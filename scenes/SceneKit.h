#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace zv {
class Button;
class Image;
class LayoutElement;
} // namespace zv

namespace zorvik::kit {

// Small helpers that keep the scene layouts readable: placing rectangles inside their parent,
// and adding the usual graphics. Sizes are canvas units of the 1080 x 1920 reference canvas;
// "top" offsets count downwards from the parent's upper edge.

// The palette of the app.
namespace palette {
inline constexpr zv::Color background = zv::Color::rgba8(14, 17, 22);
inline constexpr zv::Color surface = zv::Color::rgba8(24, 29, 37);
inline constexpr zv::Color surfaceRaised = zv::Color::rgba8(33, 40, 51);
inline constexpr zv::Color outline = zv::Color::rgba8(52, 61, 75);
inline constexpr zv::Color accent = zv::Color::rgba8(234, 184, 76);
inline constexpr zv::Color accentDeep = zv::Color::rgba8(176, 128, 32);
inline constexpr zv::Color text = zv::Color::rgba8(242, 244, 247);
inline constexpr zv::Color textDim = zv::Color::rgba8(138, 148, 166);
inline constexpr zv::Color textOnAccent = zv::Color::rgba8(20, 22, 28);
inline constexpr zv::Color overlay = zv::Color::rgba8(8, 10, 14, 235);
} // namespace palette

// Fills the parent, less the given margins.
void fill(zv::GameObject& object, float left = 0, float right = 0, float top = 0, float bottom = 0);
// A full-width band `height` tall whose upper edge is `top` below the parent's, `side` in from
// both sides.
void bandFromTop(zv::GameObject& object, float top, float height, float side = 0);
// The same band measured from the parent's lower edge.
void bandFromBottom(zv::GameObject& object, float bottom, float height, float side = 0);
// A fixed-size rectangle centred on the parent's centre, moved by (x, y).
void centred(zv::GameObject& object, float width, float height, float x = 0, float y = 0);

// A child object with a plain coloured rectangle (Image without sprite).
zv::GameObject& panel(zv::GameObject& parent, std::string name, zv::Color color);
// A child label filling its parent (place it afterwards when it should not).
zv::Label& label(zv::GameObject& parent, std::string name, std::string text, float size,
                 zv::Color color, zv::TextAnchor alignment = zv::TextAnchor::MiddleLeft,
                 unsigned style = zv::FontStyleNormal);
// A button on `object`, tinting the object's image on press.
zv::Button& makeButton(zv::GameObject& object);
// Preferred and flexible sizes for the parent's layout group (-1 leaves one unset).
zv::LayoutElement& layoutSize(zv::GameObject& object, float preferredWidth, float preferredHeight,
                              float flexibleWidth = -1, float flexibleHeight = -1);

} // namespace zorvik::kit
