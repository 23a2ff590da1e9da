/*
 * Lays out BACK and a one-line title in a row, so that whatever a screen adds to the returned bar
 * comes after them.
 */
#include "scenes/frame/TopBarLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Navigator.h"
#include "scenes/frame/CaptionedButton.h"
#include "style/Style.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

ui::Node buildTopBar(ui::Node screen, const std::string& title, zv::Navigator& navigator) {
    ui::Node bar = screen.row("TopBar", {.color = palette::surface,
                                         .padding = {space::side / 2, space::side / 2, 12, 12},
                                         .spacing = space::m,
                                         .align = TextAnchor::MiddleLeft,
                                         .height = size::topBar});
    ui::Node back = captionedButton(
        bar, "Back",
        {.color = palette::surfaceRaised, .width = size::backButton, .height = size::minTarget},
        "BACK", type::control, CaptionFit::OneLine);
    ui::onTap(back, navigator, &zv::Navigator::back);
    // Takes all the width BACK leaves, which pushes later controls to the right end. The guides
    // screens find this label by the name "Title", so a new name must be changed there too.
    bar.text("Title", title, type::screenTitle, {.wrap = false, .flexWidth = 1});
    return bar;
}

} // namespace zorvik
