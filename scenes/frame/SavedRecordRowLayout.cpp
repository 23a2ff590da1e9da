#include "scenes/frame/SavedRecordRowLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "scenes/frame/CaptionedButton.h"
#include "style/Style.h"

namespace zorvik {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

SavedRecordRow buildSavedRecordRow(ui::Node row, const std::string& placeholder) {
    SavedRecordRow parts;
    row.asRow({.color = palette::surfaceRaised,
               .padding = {16, 16, 16, 16},
               .spacing = space::m,
               .fitHeight = ui::Fit::Preferred});
    parts.number = &row.text("Number", "", type::screenTitle,
                             {.align = TextAnchor::UpperCenter, .wrap = false, .width = 60});
    ui::Node body = row.column("Body", {.spacing = space::s, .width = 0, .flexWidth = 1});
    // The name shows once, as the row's heading, and a tap on it edits it in place.
    zv::InputField& input = body.input(
        "NameInput", type::heading, placeholder,
        {.color = palette::surface, .padding = {16, 16, 0, 0}, .height = size::minTarget});
    input.characterLimit = size::nameLimit;
    parts.nameInput = &input;
    ui::Node open = body.button("Open", {.color = palette::surface, .minHeight = size::minTarget});
    open.asColumn({.padding = {16, 16, 12, 12}, .spacing = space::xs});
    parts.open = &open.object();
    parts.openButton = &open.get<zv::Button>();
    parts.name = &open.text("Name", "", type::heading, {.wrap = false});
    parts.name->gameObject().setActive(false);
    // DELETE at the size of a control, at the row's top, not a block as tall as the row.
    ui::Node actions = row.column("Actions", {.width = size::actionButton});
    ui::Node remove = captionedButton(
        actions, "Delete",
        {.color = palette::danger, .width = size::actionButton, .height = size::minTarget},
        "DELETE", type::onDanger);
    actions.spacer("Under", {.flexHeight = 1});
    parts.deleteButton = &remove.get<zv::Button>();
    return parts;
}

} // namespace zorvik
