/*
 * Turns the time-to-kill steps of several weapons into range intervals that each name the fastest
 * weapon. Compute collects cut points from the bands, asks ttkAt for every weapon at the middle of
 * each piece, keeps the lowest time and merges equal neighbours; Line then words one interval for
 * display. Nothing is kept between calls, but the weapons' bands must already be calculated.
 */
#include "stats/Crossover.h"

#include "stats/ZVFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zorvik {

namespace {

// The weapon's time to kill at `range` by the graph's lookup; nothing where it has no band, or
// where its band deals no damage to the body option (the graph draws nothing there either).
std::optional<float> ttkAt(const LoadedWeapon& weapon, std::string_view bodyOption, float range) {
    const CalculatedDamageStat* band = weapon.GetCalculatedDamageStatForRange(range);
    if (band == nullptr || band->GetDamage(bodyOption) == 0.0f) {
        return std::nullopt;
    }
    const float ttk = band->GetTTK(bodyOption);
    // An infinite or NaN time is dropped here because Compute compares with `<` and `==`: a NaN
    // taken as the first candidate could never be beaten.
    if (!std::isfinite(ttk)) {
        return std::nullopt;
    }
    return ttk;
}

} // namespace

std::vector<CrossoverInterval> Crossover::Compute(std::span<const LoadedWeapon> weapons,
                                                  std::string_view bodyOption, float axisEnd) {
    std::vector<float> cuts{0.0f, axisEnd};
    for (const LoadedWeapon& weapon : weapons) {
        for (const CalculatedDamageStat& band : weapon.calculatedDamageStats) {
            for (float edge : {band.minRange, band.maxRange}) {
                // The strict bounds keep both axis ends from being added again, and a NaN edge
                // fails them too, so the sort sees only ordered numbers.
                if (edge > 0.0f && edge < axisEnd) {
                    cuts.push_back(edge);
                }
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    // unique removes only adjacent repeats, hence the sort first. Bands 0–18.5 and 18.5–40 on an
    // axis to 100 leave the cuts 0, 18.5, 40 and 100, with no piece of zero width.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<CrossoverInterval> intervals;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float from = cuts[i];
        const float to = cuts[i + 1];
        // Inside the piece no band starts or ends: its middle stands for all of it.
        const float middle = static_cast<float>((static_cast<double>(from) + to) / 2.0);
        std::optional<CrossoverInterval> best;
        for (std::size_t n = 0; n < weapons.size(); ++n) {
            std::optional<float> ttk = ttkAt(weapons[n], bodyOption, middle);
            if (!ttk) {
                continue;
            }
            // A strictly lower time replaces the whole candidate and so clears its tie mark: 0.4,
            // 0.4, 0.35 ends with the third weapon and no tie.
            if (!best || *ttk < best->ttk) {
                best = CrossoverInterval{from, to, n, *ttk, false};
            } else if (*ttk == best->ttk) {
                best->tie = true;
            }
        }
        if (!best) {
            continue;
        }
        if (!intervals.empty()) {
            CrossoverInterval& last = intervals.back();
            // After a skipped piece `last.to` is below `from`, so intervals on either side of a
            // gap stay apart even when the winner is the same.
            if (last.to == from && last.weapon == best->weapon && last.ttk == best->ttk &&
                last.tie == best->tie) {
                last.to = to;
                continue;
            }
        }
        intervals.push_back(*best);
    }
    return intervals;
}

std::string Crossover::Line(const CrossoverInterval& interval, std::string_view weaponName) {
    return ZVFormat::FormatFloat("{0}", interval.from) + "\u2013" +
           ZVFormat::FormatFloat("{0}", interval.to) + " m: " + std::string(weaponName) + " (" +
           ZVFormat::FormatFloat("{0:0.000}", interval.ttk) + " s)" +
           (interval.tie ? " (tie)" : "");
}

} // namespace zorvik
