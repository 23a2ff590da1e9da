#pragma once

#include "engine/ui/Node.h"

namespace zorvik {

class CrossoverStrip;

// Under the TTK graph's plot: the strip of who kills fastest at each range, lined up with the
// plotting area (left of it the value axis's width stays free), and the intervals as a line of
// texts that scrolls sideways.
CrossoverStrip& buildCrossoverStrip(zv::ui::Node body);

} // namespace zorvik
