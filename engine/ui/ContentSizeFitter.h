#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutController.h"

namespace zv {

// Sizes its own object to its layout size: the minimum or the preferred size of what the
// object's layout inputs (a layout group, a label) ask for, per axis. Scroll contents use it so
// that their height follows their rows.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }
    bool controlsOwnSize() const override { return true; }
    void hashLayout(LayoutHash& hash) const override;

private:
    void fit(int axis);
};

} // namespace zv
