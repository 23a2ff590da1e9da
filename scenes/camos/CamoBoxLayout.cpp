/*
 * Builds one camo cell as a button holding a column: an optional caption, then a step panel that
 * takes the remaining height. The fill and the step's text share that panel, and the fill is
 * created first so that the text is drawn over it. The caller gets both to update later.
 */
#include "scenes/camos/CamoBoxLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "style/Style.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

CamoBox camoBox(ui::Node grid, const std::string& camoName, const std::string& caption) {
    ui::Node button = grid.button(camoName, {.color = palette::surfaceRaised});
    ui::Node face = button.column(
        "Face", {.padding = {space::xs, space::xs, space::xs, space::xs}, .spacing = space::xs});
    if (!caption.empty()) {
        face.text("Camo", caption, type::detail,
                  {.align = TextAnchor::MiddleCenter, .wrap = false, .height = 40});
    }
    // The fill lies behind the step only, so a caption keeps its ground.
    ui::Node step = face.panel("Step", {.flexHeight = 1});
    zv::Image& fill = step.image("CompletedFill", {.color = palette::accent});
    // A new box shows the dash and is not completed, so the fill starts hidden; the caller
    // switches the object returned as fill.
    fill.gameObject().setActive(false);
    zv::Label& value = step.text("Value", "\u2013", type::camoStep,
                                 {.align = TextAnchor::MiddleCenter, .wrap = false});
    return {button, &value, &fill.gameObject()};
}

} // namespace zorvik
