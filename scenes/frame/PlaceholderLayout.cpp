/*
 * Stacks the shared top bar over a body that takes the remaining height, with one fixed line of
 * text at its top; name identifies the object, while title is what the bar shows.
 */
#include "scenes/frame/PlaceholderLayout.h"

#include "scenes/frame/TopBarLayout.h"
#include "style/Style.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;

zv::GameObject& buildPlaceholder(ui::Node canvas, const ui::Place& place, const std::string& name,
                                 const std::string& title, zv::Navigator& navigator) {
    ui::Node screen = canvas.column(name, {.color = palette::background, .place = place});
    buildTopBar(screen, title, navigator);
    ui::Node body =
        screen.column("Body", {.padding = {space::side, space::side, 60, 60}, .flexHeight = 1});
    body.text("Text", "This screen is on its way.", type::bodyDim,
              {.align = zv::TextAnchor::UpperCenter, .height = 80});
    // Starts hidden, so whoever receives the returned object has to show it.
    screen.show(false);
    return screen;
}

} // namespace zorvik
