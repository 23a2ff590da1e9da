#pragma once

#include "content/Record.h"

#include <cstdint>
#include <vector>

namespace zorvik {

// One saved stat-chart definition: the weapon classes it ranks, the stat tag it ranks by, and
// for damage stats the body option and range (metres). `ID` is a random UUID given at creation.
// `health` is carried and never set by the app.
struct StatChart : Record<StatChart, std::vector<Text>, float, std::int32_t> {
    Text Name;
    Text ID;
    std::vector<Text> weaponClasses;
    Text statName;
    Text bodyOption;
    float range = 0.0f;
    std::int32_t health = 0;

    static const Table& fieldTable();
};

} // namespace zorvik
