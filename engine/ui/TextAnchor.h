#pragma once

namespace zv {

// A position inside a rectangle: for aligning children of layout groups and text in labels.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 along x (left to right) or y (top to bottom).
inline float anchorFraction(TextAnchor anchor, int axis) {
    int v = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(v % 3) * 0.5f : static_cast<float>(v / 3) * 0.5f;
}

} // namespace zv
