#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/Sprite.h"

namespace zv {

// Draws a sprite (or, without one, a plain rectangle) in its object's rectangle, tinted by its
// colour. Sliced images keep the sprite's borders unscaled and stretch the middle; the centre
// can be left out so that only the frame shows. Filled images show the left part of the sprite,
// `fillAmount` (0..1) of the width (or the right part for a right origin).
class Image : public Graphic, public LayoutInput {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillOrigin { Left, Right };

    Sprite sprite;
    Type type = Type::Simple;
    bool fillCenter = true;
    // Simple and filled images keep the sprite's aspect ratio, centred in the rectangle.
    bool preserveAspect = false;
    FillOrigin fillOrigin = FillOrigin::Left;

    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixel size.
    void setNativeSize();

    void draw(const DrawContext& context, const Rect& rect) override;

    float layoutPreferredWidth() const override;
    float layoutPreferredHeight() const override;
    void hashLayout(LayoutHash& hash) const override;

    // Outline width (canvas units) of a sliced image without sprite and without centre.
    static constexpr float kPlainFrameWidth = 4.0f;

private:
    float m_fillAmount = 1.0f;
};

} // namespace zv
