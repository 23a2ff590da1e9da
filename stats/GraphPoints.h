#pragma once

#include "stats/LoadedWeapon.h"

#include <string_view>
#include <vector>

namespace zorvik {

// One point of a graph line: a range in metres and the stat's value there.
struct GraphPoint {
    float range = 0.0f;
    float value = 0.0f;
};

// The points of one weapon's line on the time-to-kill graph, without any screen: a step per band
// of `weapon`'s evaluated damage profiles (its calculatedDamageStats) up to `maxRange`, or for the
// velocity stat a point at the band's start, every 5 m after its first metre and at its end. A
// value that is no number is left out; `largest` grows to the largest value kept.
class GraphPoints {
public:
    static std::vector<GraphPoint> Of(const LoadedWeapon& weapon, std::string_view stat,
                                      std::string_view bodyOption, float maxRange, bool velocity,
                                      float& largest);
};

} // namespace zorvik
