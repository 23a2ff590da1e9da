#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "stats/Crossover.h"
#include "stats/LoadedWeapon.h"

#include <span>
#include <string>
#include <vector>

namespace zv {
class Label;
}

namespace zorvik {

// Under the time-to-kill graph: which weapon kills fastest at each range. A strip of one segment
// per interval in the winner's line colour, across the range axis, and the intervals as text
// ("0–18.5 m: Alpha Rifle (0.350 s)"), one line each. Computed for the graph's weapons and body
// option with the stat settings in force (health, mode, time-to-kill option).
class CrossoverStrip : public zv::Component {
public:
    // The segments are placed in it by anchors, from the left edge (0 m) to the right (axisEnd).
    zv::ObjectRef stripContainer;
    // One line per interval, in order.
    zv::ObjectRef listContainer;
    // The list's caption: it counts the intervals, so a list longer than its room says so.
    zv::Ref<zv::Label> caption;
    static constexpr const char* kCaption = "FASTEST BY RANGE";
    // The caption for `count` intervals: "FASTEST BY RANGE", with " \u00b7 N RANGES" for more
    // than one.
    static std::string CaptionFor(std::size_t count);
    // A segment: carries an Image that takes the line colour.
    zv::Template segmentTemplate;
    // A line of the list: carries a Label.
    zv::Template lineTemplate;
    std::vector<zv::Color> lineColors;
    float axisEnd = Crossover::kRangeAxisEnd;

    // What the list says while fewer than two weapons are picked.
    static constexpr const char* kHint = "FASTEST BY RANGE: PICK TWO OR MORE WEAPONS";

    void Initialize(std::span<const LoadedWeapon> weapons, const std::string& bodyOption);

    const std::vector<CrossoverInterval>& intervals() const { return m_intervals; }
    // The list's lines without their colour.
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    void clear();

    std::vector<CrossoverInterval> m_intervals;
    std::vector<std::string> m_lines;
};

} // namespace zorvik
