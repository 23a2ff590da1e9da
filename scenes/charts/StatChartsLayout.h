#pragma once

#include "engine/ui/Node.h"

namespace zv {
class Navigator;
}

namespace zorvik {

class WeaponStatCard;

// The stat-charts screen ("Charts", with StatChartsView): top bar, the tabs with CREATE CHART
// and SAVE CHART, the range slider, and below them the chart, the chart builder or the saved
// charts. A chart row opens `card` on `cardScreen`. Hidden at first.
zv::GameObject& buildStatCharts(zv::ui::Node canvas, const zv::ui::Place& place,
                                zv::Navigator& navigator, WeaponStatCard& card,
                                zv::GameObject& cardScreen);

} // namespace zorvik
