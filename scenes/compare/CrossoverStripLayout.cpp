#include "scenes/compare/CrossoverStripLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/Style.h"
#include "screens/compare/CrossoverStrip.h"

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// The strip's height: a band that reads as a colour, not as a control.
constexpr float kStripHeight = 12;

} // namespace

CrossoverStrip& buildCrossoverStrip(ui::Node body) {
    ui::Node row = body.row("Crossover", {.spacing = space::xs,
                                          .height = kStripHeight + space::xs + size::captionLine});
    row.spacer("UnderYAxis", {.width = size::graphYAxis});
    ui::Node area = row.column("CrossoverArea", {.spacing = space::xs, .flexWidth = 1});
    auto& strip = area.add<CrossoverStrip>();
    ui::Node band = area.panel("Strip", {.color = palette::surface, .height = kStripHeight});
    strip.stripContainer = &band.object();
    strip.segmentTemplate = [](zv::GameObject& parent) -> zv::GameObject& {
        return ui::Node(parent).image("Segment", {.place = ui::Place::fill()}).gameObject();
    };
    ui::Node list =
        area.scrollSideways("CrossoverList", {.height = size::captionLine}, {.spacing = space::l});
    strip.listContainer = &list.object();
    strip.lineTemplate = [](zv::GameObject& parent) -> zv::GameObject& {
        return ui::Node(parent)
            .text("Interval", "", type::detailBright,
                  {.align = TextAnchor::MiddleLeft, .wrap = false, .height = size::captionLine})
            .gameObject();
    };
    return strip;
}

} // namespace zorvik
