#pragma once

#include "engine/ui/LayoutHash.h"

namespace zv {

// A component that sets rectangles during the layout pass: a layout group places its children,
// a size fitter sizes its own object. Widths are set top-down first, then heights. Controllers
// that size their own object (`controlsOwnSize`) run before the others of that object.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void setLayoutHorizontal() {}
    virtual void setLayoutVertical() {}
    virtual bool controlsOwnSize() const { return false; }
    virtual void hashLayout(LayoutHash&) const {}
};

} // namespace zv
