/*
 * Maps a screen state to the parts it shows: the flags start false, so a case sets just what its
 * tab turns on, and the rest stays hidden or unselected.
 */
#include "screens/charts/StatChartsTab.h"

namespace zorvik {

StatChartsTabLook StatChartsTabLook::Of(StatChartsTab tab) {
    StatChartsTabLook look;
    switch (tab) {
    case StatChartsTab::NewChart:
        look.builder = true;
        look.newChartSelected = true;
        look.createActive = true;
        look.range = true;
        break;
    case StatChartsTab::Chart:
        look.chart = true;
        look.saveActive = true;
        look.range = true;
        break;
    case StatChartsTab::MyCharts:
        look.savedCharts = true;
        look.myChartsSelected = true;
        break;
    }
    return look;
}

} // namespace zorvik
