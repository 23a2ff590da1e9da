#pragma once

#include "engine/scene/Vec2.h"

namespace zv {

// A component told when the size of its object's rectangle changed: after a layout pass of its
// canvas, the size is compared with the one seen at the previous pass (the first pass only
// records it).
class RectSizeListener {
public:
    virtual ~RectSizeListener() = default;
    virtual void onRectSizeChanged() = 0;

private:
    friend class LayoutRebuilder;
    Vec2 m_lastSize;
    bool m_seen = false;
};

} // namespace zv
