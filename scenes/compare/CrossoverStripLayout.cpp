/*
 * Builds the objects a CrossoverStrip works with and hands it their pointers and templates; no
 * segment or interval line is made here. The component sits on the band under the plot, while its
 * caption and list hang under the side column, so one component serves two parents. The caller
 * still has to set the line colours and the axis end on the returned strip, as buildTTKGraph does.
 */
#include "scenes/compare/CrossoverStripLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/compare/CrossoverStrip.h"
#include "style/Style.h"

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// The strip's height: a band that reads as a colour, not as a control.
constexpr float kStripHeight = 12;

} // namespace

CrossoverStrip& buildCrossoverStrip(ui::Node graphColumn, ui::Node side) {
    ui::Node row = graphColumn.row("Crossover", {.spacing = space::xs, .height = kStripHeight});
    // This width and the row's spacing match those of the plot row above, so the band starts at
    // the plotting area's left edge. Changing either in one place only would shift the segments
    // off their ranges.
    row.spacer("UnderYAxis", {.width = size::graphYAxis});
    ui::Node band = row.panel("Strip", {.color = palette::surface, .flexWidth = 1});
    auto& strip = band.add<CrossoverStrip>();
    strip.stripContainer = &band.object();
    strip.segmentTemplate = [](zv::GameObject& parent) -> zv::GameObject& {
        return ui::Node(parent).image("Segment", {.place = ui::Place::fill()}).gameObject();
    };
    strip.caption = &side.text("CrossoverCaption", CrossoverStrip::kCaption, type::caption,
                               {.wrap = false, .height = size::captionLine});
    ui::Node list = side.scroll("CrossoverList", {.flexHeight = 1}, {.spacing = space::xs});
    strip.listContainer = &list.object();
    strip.lineTemplate = [](zv::GameObject& parent) -> zv::GameObject& {
        return ui::Node(parent)
            .text("Interval", "", type::detailBright, {.align = TextAnchor::MiddleLeft})
            .gameObject();
    };
    return strip;
}

} // namespace zorvik
