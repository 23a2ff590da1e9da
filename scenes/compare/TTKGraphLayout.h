#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Navigator;
}

namespace zorvik {

// The time-to-kill graph screen ("TTKGraph", with TTKGraphView): top bar with `WEAPONS` and
// `OPTIONS`, the caption, the plot with its axes, the legend, and the weapon picker and the stat
// options panel over it. Fills the canvas; hidden at first.
zv::GameObject& buildTTKGraph(zv::ui::Node canvas, zv::Navigator& navigator);

} // namespace zorvik
