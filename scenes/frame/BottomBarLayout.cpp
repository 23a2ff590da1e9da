/*
 * Builds the bar from one list of section names, whose order is the order of the buttons, each
 * taking an equal flexible share of the width.
 */
#include "scenes/frame/BottomBarLayout.h"

#include "engine/ui/NavigationButton.h"
#include "scenes/frame/CaptionedButton.h"
#include "style/Style.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;

zv::GameObject& buildBottomBar(ui::Node canvas) {
    ui::Node bar = canvas.row("BottomBar", {.color = palette::surface,
                                            .padding = {20, 20, 20, 20},
                                            .spacing = 12,
                                            .spread = true,
                                            .place = ui::Place::bottom(size::bottomBar)});
    for (const char* section : {"WEAPONS", "COMPARE", "CHARTS", "CAMOS", "GUIDES"}) {
        ui::Node item = bar.button(std::string(section) + "Button",
                                   {.color = palette::surface, .flexWidth = 1});
        auto& nav = item.add<zv::NavigationButton>();
        nav.category = "Main";
        // The same string is the navigation target and the caption, and it prefixes the object's
        // name (WEAPONS gives "WEAPONSButton"), so rewording a caption here also changes where the
        // button leads.
        nav.name = section;
        caption(item, section, type::control, CaptionFit::OneLine);
    }
    return bar;
}

} // namespace zorvik
