#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

class CrossoverStrip;

// Under the TTK graph's plot (in `graphColumn`): the strip of who kills fastest at each range,
// lined up with the plotting area (left of it the value axis's width stays free); in `side`, the
// intervals as a list of lines that scrolls.
CrossoverStrip& buildCrossoverStrip(zv::ui::Node graphColumn, zv::ui::Node side);

} // namespace zorvik
