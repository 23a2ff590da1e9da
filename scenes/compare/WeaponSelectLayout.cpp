/*
 * Builds the picker's panel under the given screen and connects its parts to the WeaponSelect
 * component that sits on that panel. The title, the filter and the list start without content: the
 * component receives pointers to them, plus a template for one row. The panel is hidden at the
 * end, and the returned reference lets the caller finish the setup, as buildTTKGraph does when it
 * sets the number of selections.
 */
#include "scenes/compare/WeaponSelectLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/frame/CaptionedButton.h"
#include "screens/compare/SelectionRow.h"
#include "screens/compare/WeaponSelect.h"
#include "style/Style.h"

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// One entry of the picker: a mark and the entry's caption.
zv::Template selectionRow() {
    return ui::templateOf<SelectionRow>("SelectionRow", [](ui::Node row, SelectionRow& view) {
        row.asColumn({});
        ui::Node button =
            row.button("Button", {.color = palette::surfaceRaised, .height = size::minTarget});
        view.button = &button.get<zv::Button>();
        // Both marks occupy the same stripe at the row's left edge, and the caption has its own
        // inset, so swapping one mark for the other moves nothing.
        view.unselectedImage = &button.image(
            "Unmarked", {.color = palette::outline, .place = ui::Place::left(size::stripe)});
        view.selectedImage = &button.image(
            "Marked", {.color = palette::accent, .place = ui::Place::left(size::stripe)});
        view.label = &button.text("Label", "", type::body,
                                  {.wrap = false, .place = ui::Place::fill({32, 16, 0, 0})});
    });
}

} // namespace

WeaponSelect& buildWeaponSelect(ui::Node screen) {
    ui::Node panel = screen.column("WeaponSelect", {.color = palette::background,
                                                    .padding = {space::side, space::side, 16, 16},
                                                    .spacing = space::s,
                                                    .place = belowTopBar()});
    auto& select = panel.add<WeaponSelect>();
    ui::Node top = panel.row(
        "Header",
        {.spacing = space::m, .align = TextAnchor::MiddleLeft, .height = size::minTarget});
    // Zero width with a flexible share gives the title what the filter and DONE leave over,
    // instead of the width of its text, so a long title does not claim their room.
    select.label =
        &top.text("Title", "", type::screenTitle, {.wrap = false, .width = 0, .flexWidth = 1});
    // The class filter beside the title: the list keeps the room (on the turned graph screen
    // it is most of what is left).
    select.filterDropdown = &top.dropdown("ClassFilter", type::body,
                                          {.color = palette::surfaceRaised,
                                           .padding = {24, 24, 0, 0},
                                           .width = size::classFilter,
                                           .height = size::minTarget});
    ui::Node done = captionedButton(
        top, "Done",
        {.color = palette::accent, .width = size::barButton, .height = size::minTarget}, "DONE",
        type::onAccent);
    // No tap handler is bound here, unlike the graph options' DONE; the component only gets the
    // button.
    select.doneButton = &done.get<zv::Button>();
    ui::Node rows = panel.scroll("List", {.flexHeight = 1}, {.spacing = space::xs});
    // Rows made from the template belong under the scroll's content node, which spaces them, and
    // not under the panel itself.
    select.rowContainer = &rows.object();
    select.selectionRowTemplate = selectionRow();
    panel.show(false);
    return select;
}

} // namespace zorvik
