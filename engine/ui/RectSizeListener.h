#pragma once

#include "engine/scene/Vec2.h"

namespace zv {

// A component told when the size of its object's rectangle changed: after a layout pass of its
// canvas, the size is compared with the one seen at the previous pass (the first pass only
// records it). `onLayoutPass` follows after every pass of the canvas, changed size or not, with
// every rectangle of the canvas laid out; what it changes in the layout is laid out again at
// once (a few rounds at most, the rest next frame).
class RectSizeListener {
public:
    virtual ~RectSizeListener() = default;
    virtual void onRectSizeChanged() = 0;
    virtual void onLayoutPass() {}

private:
    friend class LayoutRebuilder;
    Vec2 m_lastSize;
    bool m_seen = false;
};

} // namespace zv
