#pragma once

#include "engine/graphics/Color.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Component.h"

namespace zv {

// The cast slot (Component::cachedCast) of graphics: drawing and hit-testing ask every object.
inline constexpr int kGraphicCastSlot = 2;

// Base of components that draw into their object's rectangle. `color` is the graphic's own
// colour; buttons and other controls tint it through crossFadeColor() without touching it.
// Graphics with `raycastTarget` set catch pointer events (see EventSystem).
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // When false the graphic neither draws nor catches pointer events.
    bool visible = true;

    // The colour drawn: `color` times the current tint.
    Color drawColor() const { return color * m_tint; }
    Color tint() const { return m_tint; }
    // Moves the tint to `target` over `seconds` of unscaled frame time (at once for 0).
    void crossFadeColor(const Color& target, float seconds);

    void update() override;
    // While the tint fades.
    bool inMotion() const override { return m_fadeDuration > 0.0f; }
    virtual void draw(const DrawContext& context, const Rect& rect) = 0;

private:
    Color m_tint = Color::white();
    Color m_tintFrom = Color::white();
    Color m_tintTo = Color::white();
    float m_fadeDuration = 0.0f;
    float m_fadeElapsed = 0.0f;
};

} // namespace zv
