/*
 * Maps the rectangle's corners to pixels one by one, so a turned object draws as a turned quad
 * showing the whole picture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"

namespace zv {

void RawImage::draw(const DrawContext& ctx, const Rect& r) {
    const Affine2& m = ctx.localToPixels;
    Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}),
                       m.apply({r.x + r.width, r.y + r.height}), m.apply({r.x + r.width, r.y})};
    ctx.renderer.drawQuad(corners, texture, 0, 0, 1, 1, drawColor());
}

} // namespace zv
