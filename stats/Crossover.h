#pragma once

#include "stats/LoadedWeapon.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// One stretch of range over which one weapon has the lowest time to kill: from `from`
// (inclusive) to `to` (exclusive), in metres.
struct CrossoverInterval {
    float from = 0.0f;
    float to = 0.0f;
    // The position of the winner in the weapons given.
    std::size_t weapon = 0;
    float ttk = 0.0f;
    // Another weapon has exactly the same time there; the earlier one is named.
    bool tie = false;

    bool operator==(const CrossoverInterval&) const = default;
};

// Which weapon kills fastest at each range. The time to kill is a step function of range (one
// value per band, the bands stretched by each loadout's range modifier), so the answer is exact:
// the range axis is cut at every band boundary of every weapon, each piece is looked up as the
// graph looks a range up (the first band holding it), and the lowest time wins, ties going to
// the earlier weapon. Neighbouring pieces with the same winner, time and tie mark are one
// interval; a piece where no weapon has a band (or every band there deals no damage) is left
// out.
class Crossover {
public:
    // The end of the time-to-kill graph's range axis.
    static constexpr float kRangeAxisEnd = 100.0f;

    // `weapons` with their calculatedDamageStats filled; the time of `bodyOption` with each
    // band's health and options.
    static std::vector<CrossoverInterval> Compute(std::span<const LoadedWeapon> weapons,
                                                  std::string_view bodyOption,
                                                  float axisEnd = kRangeAxisEnd);
    // "0–18.5 m: Alpha Rifle (0.350 s)", with " (tie)" after a tied one.
    static std::string Line(const CrossoverInterval& interval, std::string_view weaponName);
};

} // namespace zorvik
