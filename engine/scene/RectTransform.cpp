/*
 * Computes where an object's rectangle lies in its parent and on the canvas. A local rectangle is
 * measured from the object's own pivot; toParent maps that space into the parent's, and
 * localToCanvas chains those steps up to, but not including, the scene root. Nothing is cached, so
 * queries climb the ancestors again and see their current values. The KeepingPosition functions
 * work backwards, solving for the layout values that leave the object in place.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {

namespace {

// Objects directly below the scene root (and the root itself) have an empty parent rectangle.
Rect parentRectOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (parent == nullptr || parent->parent() == nullptr) {
        return {};
    }
    return localRect(*parent);
}

} // namespace

// The right operand acts first: a translation by (10, 0) times a scale by 2 sends (1, 1) to (12,
// 2).
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    if (det == 0.0f) {
        // A collapsed matrix, such as one with zero scale, has no inverse; the zero matrix sends
        // every point to (0, 0).
        return {0, 0, 0, 0, 0, 0};
    }
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::rotation(float degrees) {
    if (degrees == 0.0f) {
        return {};
    }
    double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    auto cs = static_cast<float>(std::cos(r));
    auto sn = static_cast<float>(std::sin(r));
    // Snap the quarter turns so that rotated rectangles stay exactly axis-aligned.
    if (std::fabs(cs) < 1e-7f) {
        cs = 0.0f;
    }
    if (std::fabs(sn) < 1e-7f) {
        sn = 0.0f;
    }
    return {cs, sn, -sn, cs, 0, 0};
}

// All four corners are mapped because rotation can make any of them the extreme: {0, 0, 10, 20}
// turned by 90 degrees gives {-20, 0, 20, 10}.
Rect transformedBounds(const Affine2& m, const Rect& r) {
    const Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}),
                       m.apply({r.x + r.width, r.y + r.height}), m.apply({r.x + r.width, r.y})};
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The pivot picks a point between the anchors. With anchors 0 and 1, pivot 0.25, parent x -100,
// width 200 and anchoredPosition 10, x is -100 + 50 + 10 = -40.
Vec2 RectTransform::pivotInParent(const Rect& parentRect) const {
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {parentRect.x + parentRect.width * ax + anchoredPosition.x,
            parentRect.y + parentRect.height * ay + anchoredPosition.y};
}

Affine2 RectTransform::toParent(const Rect& parentRect) const {
    // Scale applies first, then rotation, both about the pivot, which is the local origin;
    // translation comes last.
    Affine2 m = Affine2::translation(pivotInParent(parentRect));
    if (localRotation != 0.0f) {
        m = m * Affine2::rotation(localRotation);
    }
    if (localScale.x != 1.0f || localScale.y != 1.0f) {
        m = m * Affine2::scale(localScale);
    }
    return m;
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float newSize, Vec2 parentSize) {
    if (axis == 0) {
        // The anchors already supply their share: for a size of 150 in a 200 wide parent with
        // anchors 0 and 0.5, sizeDelta becomes 50.
        sizeDelta.x = newSize - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = newSize - parentSize.y * (anchorMax.y - anchorMin.y);
    }
}

Rect localRect(const GameObject& object) {
    return object.rect.rect(parentRectOf(object).size());
}

Rect rectInParent(const GameObject& object) {
    Rect parent = parentRectOf(object);
    Rect own = object.rect.rect(parent.size());
    Vec2 p = object.rect.pivotInParent(parent);
    return {p.x + own.x, p.y + own.y, own.width, own.height};
}

Vec2 rectSize(const GameObject& object) {
    return localRect(object).size();
}

Affine2 localToCanvas(const GameObject& object) {
    Affine2 m;
    for (const GameObject* o = &object; o != nullptr && o->parent() != nullptr; o = o->parent()) {
        m = o->rect.toParent(parentRectOf(*o)) * m;
    }
    return m;
}

void cornersOnCanvas(const GameObject& object, Vec2 out[4]) {
    Rect r = localRect(object);
    Affine2 m = localToCanvas(object);
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.height});
    out[2] = m.apply({r.x + r.width, r.y + r.height});
    out[3] = m.apply({r.x + r.width, r.y});
}

Rect rectOnCanvas(const GameObject& object) {
    return transformedBounds(localToCanvas(object), localRect(object));
}

Vec2 canvasPointToLocal(const GameObject& object, Vec2 canvasPoint) {
    return localToCanvas(object).inverse().apply(canvasPoint);
}

Vec2 localPointToCanvas(const GameObject& object, Vec2 localPoint) {
    return localToCanvas(object).apply(localPoint);
}

void setPivotKeepingPosition(GameObject& object, Vec2 pivot) {
    RectTransform& rt = object.rect;
    Vec2 size = localRect(object).size();
    // The pivot moves by this much in the object's own (unrotated, unscaled) space; moving the
    // object back by the same amount in the parent's space keeps the content in place.
    Vec2 shift{(pivot.x - rt.pivot.x) * size.x, (pivot.y - rt.pivot.y) * size.y};
    Affine2 rs = Affine2::rotation(rt.localRotation) * Affine2::scale(rt.localScale);
    Vec2 moved = rs.applyVector(shift);
    // The anchor reference point itself depends on the pivot when the anchors are stretched.
    Rect parent = parentRectOf(object);
    Vec2 oldRef = rt.pivotInParent(parent) - rt.anchoredPosition;
    rt.pivot = pivot;
    Vec2 newRef = rt.pivotInParent(parent) - rt.anchoredPosition;
    // With anchors 0 and 1, sizeDelta 0, a 200 wide parent and no scale or rotation, moving the
    // pivot from 0 to 0.5 makes both corrections 100, so they cancel.
    rt.anchoredPosition = rt.anchoredPosition + moved - (newRef - oldRef);
}

void setParentKeepingPosition(GameObject& object, GameObject* newParent) {
    // The transform and size must be read before the move, since both depend on the old parent.
    Affine2 before = localToCanvas(object);
    Vec2 size = localRect(object).size();
    object.setParent(newParent);
    const GameObject* parent = object.parent();
    Affine2 parentToCanvas =
        (parent == nullptr || parent->parent() == nullptr) ? Affine2{} : localToCanvas(*parent);
    Affine2 local = parentToCanvas.inverse() * before;

    RectTransform& rt = object.rect;
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    float det = local.a * local.d - local.b * local.c;
    // sx is a length and so never negative; mirroring shows up in sy instead. A local scale of
    // (-1, 1) becomes (1, -1) with a 180 degree rotation.
    float sy = sx != 0.0f ? det / sx : 0.0f;
    rt.localScale = {sx, sy};
    float angle = static_cast<float>(std::atan2(local.b, local.a) * 180.0 / std::numbers::pi);
    rt.localRotation = std::fabs(angle) < 1e-4f ? 0.0f : angle;

    Rect parentRect = parentRectOf(object);
    Vec2 ps = parentRect.size();
    // Stretched anchors would take their size from the new parent, so sizeDelta is recomputed to
    // keep the old size.
    rt.setSizeWithCurrentAnchors(0, size.x, ps);
    rt.setSizeWithCurrentAnchors(1, size.y, ps);
    Vec2 ref = rt.pivotInParent(parentRect) - rt.anchoredPosition;
    // The translation of `local` is where the pivot must lie in the new parent; subtracting the
    // anchor reference leaves the offset.
    rt.anchoredPosition = Vec2{local.tx, local.ty} - ref;
}

} // namespace zv
