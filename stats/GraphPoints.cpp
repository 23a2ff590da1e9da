#include "stats/GraphPoints.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

std::vector<GraphPoint> GraphPoints::Of(const LoadedWeapon& weapon, std::string_view stat,
                                        std::string_view bodyOption, float maxRange, bool velocity,
                                        float& largest) {
    std::vector<GraphPoint> points;
    auto keep = [&largest, &points](float r, float v) {
        // A value that is no number is not drawn and does not stretch the axis.
        if (!std::isfinite(v)) {
            return;
        }
        largest = std::max(largest, v);
        points.push_back({r, v});
    };
    for (const CalculatedDamageStat& band : weapon.calculatedDamageStats) {
        const float r = band.minRange;
        if (band.GetStatValue("Damage", bodyOption, r) == 0.0f || r > maxRange) {
            continue;
        }
        const float end = std::min(band.maxRange, maxRange);
        if (!velocity) {
            const float v = band.GetStatValue(stat, bodyOption, r);
            keep(r, v);
            keep(end, v);
            continue;
        }
        keep(r, band.GetStatValue(stat, bodyOption, r));
        // Counted steps from the axis's start at the earliest: a band starting far below 0 (at
        // -1e30 a float step of 5 m does not move) adds no points off the graph.
        const float first = std::max(r + 1.0f, 0.0f);
        for (int step = 0;; ++step) {
            const float at = first + 5.0f * static_cast<float>(step);
            if (!(at < end)) {
                break;
            }
            keep(at, band.GetStatValue(stat, bodyOption, at));
        }
        keep(end, band.GetStatValue(stat, bodyOption, end));
    }
    return points;
}

} // namespace zorvik
