#pragma once

#include "engine/scene/Vec2.h"

namespace zv {

class GameObject;

// An axis-aligned rectangle: lower-left corner (x, y) and size, y pointing up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine transform: p' = (a * x + c * y + tx, b * x + d * y + ty).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this ∘ other: applies `other` first.
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
    static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise, in degrees.
    static Affine2 rotation(float degrees);
};

// The bounding box of `rect` after `transform` (with every rotation and scale in it).
Rect transformedBounds(const Affine2& transform, const Rect& rect);
// The part two rectangles share; an empty rectangle (zero width or height) when they do not
// meet.
Rect intersection(const Rect& a, const Rect& b);

// The local layout of a scene object: where its rectangle sits inside its parent's rectangle.
// Anchors and pivot are fractions of the parent's size (0..1); positions and sizes are canvas
// units with y pointing up, as in the layout values of the scenes.
//
// An object's local space has its origin at its pivot; its rectangle in that space is
// `rect(parentSize)`. The parent's local space holds the pivot at `pivotInParent(parentRect)`;
// rotation and scale apply about the pivot. Objects directly below the scene root sit in canvas
// space (their parent's rectangle is empty at the origin).
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    float localRotation = 0.0f; // degrees about the screen normal, counter-clockwise
    Vec2 localScale{1.0f, 1.0f};

    // Fills the parent's rectangle, less the given margins (canvas units).
    RectTransform& stretch(float left = 0, float right = 0, float top = 0, float bottom = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {-(left + right), -(top + bottom)};
        anchoredPosition = {left - (left + right) * pivot.x, bottom - (top + bottom) * pivot.y};
        return *this;
    }
    // A rectangle of `size` whose pivot sits `position` away from the anchor point `anchor`
    // ((0, 1) is the parent's top-left corner, (0.5, 0.5) its centre).
    RectTransform& place(Vec2 anchor, Vec2 position, Vec2 size) {
        anchorMin = anchor;
        anchorMax = anchor;
        anchoredPosition = position;
        sizeDelta = size;
        return *this;
    }

    // The size of the rectangle inside a parent of `parentSize`.
    Vec2 size(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // The rectangle in the object's own space (origin at the pivot).
    Rect rect(Vec2 parentSize) const {
        Vec2 s = size(parentSize);
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    // Where the pivot sits in the parent's local space.
    Vec2 pivotInParent(const Rect& parentRect) const;
    // From the object's local space to its parent's local space.
    Affine2 toParent(const Rect& parentRect) const;
    // Gives the rectangle `size` along `axis` (0: x, 1: y) with the current anchors; the pivot
    // stays where it is.
    void setSizeWithCurrentAnchors(int axis, float size, Vec2 parentSize);
};

// --- geometry of objects in the tree ---

// The object's rectangle in its own space (origin at its pivot).
Rect localRect(const GameObject& object);
// The object's rectangle in its parent's local space, ignoring its rotation and scale.
Rect rectInParent(const GameObject& object);
// The size of the object's rectangle.
Vec2 rectSize(const GameObject& object);
// From the object's local space to canvas space (the space of the top-level object above it).
Affine2 localToCanvas(const GameObject& object);
// The bounding box, in canvas space, of the object's rectangle after every rotation and scale.
Rect rectOnCanvas(const GameObject& object);
// The four corners of the rectangle in canvas space: lower-left, upper-left, upper-right,
// lower-right.
void cornersOnCanvas(const GameObject& object, Vec2 out[4]);
// Point conversions between canvas space and the object's local space.
Vec2 canvasPointToLocal(const GameObject& object, Vec2 canvasPoint);
Vec2 localPointToCanvas(const GameObject& object, Vec2 localPoint);

// Changes the pivot and moves the object so that its content stays where it is on screen.
void setPivotKeepingPosition(GameObject& object, Vec2 pivot);
// Moves the object below `newParent` (nullptr: the scene root) as its last child and changes its
// local layout so that it stays where it was on the canvas (position, rotation, scale and size);
// the anchors are kept, the size delta makes up for a parent of another size.
void setParentKeepingPosition(GameObject& object, GameObject* newParent);

} // namespace zv
