#pragma once

namespace zorvik {

// The three states of the stat-charts screen and what each shows: the builder under NEW CHART,
// the chart with SAVE CHART, and the saved charts under MY CHARTS.
enum class StatChartsTab { NewChart, Chart, MyCharts };

struct StatChartsTabLook {
    bool builder = false;
    bool chart = false;
    bool savedCharts = false;
    bool newChartSelected = false;
    bool myChartsSelected = false;
    bool saveActive = false;
    bool createActive = false;
    // The range line and slider: the saved charts keep their own ranges.
    bool range = false;

    static StatChartsTabLook Of(StatChartsTab tab);
};

} // namespace zorvik
