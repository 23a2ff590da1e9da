/*
 * Turns a sprite and its settings into textured or plain quads and reports the sprite's size to
 * the layout. Drawing works out the target rectangle in local units, with y growing upwards, then
 * branches on the type; the pieces go through one helper that applies the transform and drops
 * those without area. Layout sizes come from the sprite and the type alone, so the fill amount
 * affects drawing but not layout.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

void quad(const DrawContext& ctx, const std::shared_ptr<const Picture>& pic, float x0, float y0,
          float x1, float y1, float u0, float v0, float u1, float v1, const Color& c) {
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const Affine2& m = ctx.localToPixels;
    Vec2 corners[4] = {m.apply({x0, y0}), m.apply({x0, y1}), m.apply({x1, y1}), m.apply({x1, y0})};
    ctx.renderer.drawQuad(corners, pic, u0, v0, u1, v1, c);
}

} // namespace

void Image::setFillAmount(float amount) {
    // std::clamp passes NaN through, because comparisons with it are false, so NaN becomes 0 here
    // and draw can count on a value from 0 to 1.
    m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    if (sprite.picture) {
        gameObject().rect.sizeDelta = {static_cast<float>(sprite.width()),
                                       static_cast<float>(sprite.height())};
    }
}

float Image::layoutPreferredWidth() const {
    if (!sprite.picture) {
        return 0.0f;
    }
    if (type == Type::Sliced) {
        return sprite.borderLeft + sprite.borderRight;
    }
    return static_cast<float>(sprite.width());
}

float Image::layoutPreferredHeight() const {
    if (!sprite.picture) {
        return 0.0f;
    }
    if (type == Type::Sliced) {
        return sprite.borderBottom + sprite.borderTop;
    }
    return static_cast<float>(sprite.height());
}

void Image::hashLayout(LayoutHash& hash) const {
    hash.add(sprite.width());
    hash.add(sprite.height());
    hash.add(static_cast<int>(type));
    // A sliced image's layout size is its borders.
    hash.add(sprite.borderLeft);
    hash.add(sprite.borderRight);
    hash.add(sprite.borderTop);
    hash.add(sprite.borderBottom);
}

void Image::draw(const DrawContext& ctx, const Rect& r) {
    Color c = drawColor();
    const auto& pic = sprite.picture;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    if (preserveAspect && pic && type != Type::Sliced && sprite.width() > 0 &&
        sprite.height() > 0 && r.width > 0 && r.height > 0) {
        float aspect = static_cast<float>(sprite.width()) / static_cast<float>(sprite.height());
        // The rectangle is wider than the sprite's shape, so the height decides. A 200 by 100
        // sprite (aspect 2) in a 300 by 100 rectangle gets w = 200 and starts 50 from the left
        // edge.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            x0 = r.x + (r.width - w) * 0.5f;
            x1 = x0 + w;
        } else {
            float h = r.width / aspect;
            y0 = r.y + (r.height - h) * 0.5f;
            y1 = y0 + h;
        }
    }
    float width = x1 - x0;
    switch (type) {
    case Type::Simple:
        quad(ctx, pic, x0, y0, x1, y1, 0, 0, 1, 1, c);
        return;
    case Type::Filled: {
        float f = m_fillAmount;
        if (f <= 0.0f) {
            return;
        }
        if (fillOrigin == FillOrigin::Left) {
            quad(ctx, pic, x0, y0, x0 + width * f, y1, 0, 0, f, 1, c);
        } else {
            // The quad and its picture range shrink by the same fraction, so the sprite is
            // cropped, not squeezed. At width 200 and f = 0.25 this draws the last 50 units with u
            // from 0.75 to 1.
            quad(ctx, pic, x1 - width * f, y0, x1, y1, 1 - f, 0, 1, 1, c);
        }
        return;
    }
    case Type::Sliced:
        break;
    }
    x0 = r.x;
    y0 = r.y;
    x1 = r.x + r.width;
    y1 = r.y + r.height;
    if (!pic || !sprite.hasBorder()) {
        if (fillCenter) {
            quad(ctx, pic, x0, y0, x1, y1, 0, 0, 1, 1, c);
            return;
        }
        // The cap at half of each side keeps opposite strips from crossing. The side strips stop
        // short of the top and bottom ones, so a translucent colour is not blended twice at the
        // corners.
        float w = std::min({kPlainFrameWidth, r.width / 2, r.height / 2});
        quad(ctx, nullptr, x0, y0, x1, y0 + w, 0, 0, 1, 1, c);
        quad(ctx, nullptr, x0, y1 - w, x1, y1, 0, 0, 1, 1, c);
        quad(ctx, nullptr, x0, y0 + w, x0 + w, y1 - w, 0, 0, 1, 1, c);
        quad(ctx, nullptr, x1 - w, y0 + w, x1, y1 - w, 0, 0, 1, 1, c);
        return;
    }
    float pw = static_cast<float>(sprite.width()), ph = static_cast<float>(sprite.height());
    float bl = sprite.borderLeft, br = sprite.borderRight;
    float bb = sprite.borderBottom, bt = sprite.borderTop;
    // Borders shrink together when the rectangle is smaller than them.
    float sx = bl + br > r.width && bl + br > 0 ? r.width / (bl + br) : 1.0f;
    float sy = bb + bt > r.height && bb + bt > 0 ? r.height / (bb + bt) : 1.0f;
    // With borders of 30 and 30 in a width of 40, sx is 2/3: both borders end up 20 wide and the
    // middle column has no room. The picture coordinates below use the unscaled borders, so a
    // shrunk border still shows its whole part of the sprite.
    float xs[4] = {x0, x0 + bl * sx, x1 - br * sx, x1};
    float ys[4] = {y0, y0 + bb * sy, y1 - bt * sy, y1};
    float us[4] = {0, bl / pw, 1 - br / pw, 1};
    float vs[4] = {0, bb / ph, 1 - bt / ph, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) {
                continue;
            }
            quad(ctx, pic, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1],
                 c);
        }
    }
}

} // namespace zv
