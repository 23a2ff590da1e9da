#pragma once

#include "content/StatChart.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Whether a saved chart can still be ranked: its stat, body option and classes are known to the
// definition tables and to the content of the game `codGame`, whose weapon classes are
// `weaponClasses` (either spelling of the submachine-gun class counts).
class SavedChartCheck {
public:
    static bool IsKnown(const StatChart& statChart, std::string_view codGame,
                        const std::vector<std::string>& weaponClasses);
};

} // namespace zorvik
