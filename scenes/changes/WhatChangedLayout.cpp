/*
 * Builds the widget tree of a screen that lists weapons with what changed in them, and hands its
 * view the templates that rows are made from. buildWhatChanged makes the screen, attaches the
 * view, and gives it the summary text, the culled list and one row template. That row template in
 * turn stores three line templates in the row it builds, so weapons and their lines are filled in
 * later and no data appears here. Both kinds of template set the fields of their own view as they
 * lay out the nodes.
 */
#include "scenes/changes/WhatChangedLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/changes/WhatChangedRow.h"
#include "screens/changes/WhatChangedView.h"
#include "screens/weapons/WeaponStatCard.h"
#include "style/Style.h"
#include "widgets/ViewportRowCulling.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// One changed line on its own ground: green on the light chip, red on the dark one, the rest in
// the text colour.
zv::Template changeLine(std::string name, zv::Color ground, const ui::TextLook& look) {
    // The look is captured by reference, so it must outlive the template; the callers here pass
    // looks from the style. The colour is captured under another name because ground names the
    // node inside the lambda.
    return ui::templateOf<WhatChangedLine>(
        std::move(name), [colour = ground, &look](ui::Node line, WhatChangedLine& view) {
            line.asColumn({.fitHeight = ui::Fit::Preferred});
            ui::Node ground =
                line.column("Ground", {.color = colour,
                                       .padding = {space::s, space::s, space::xs, space::xs},
                                       .fitHeight = ui::Fit::Preferred});
            view.text = &ground.text("Text", "", look, {.align = TextAnchor::UpperLeft});
        });
}

// A verdict on its chip, at the right of the weapon's name.
zv::ObjectRef verdictChip(ui::Node top, const std::string& name, const std::string& word,
                          zv::Color ground, const ui::TextLook& look) {
    ui::Node chip = top.panel(name, {.color = ground, .width = size::wideActionButton});
    chip.text("Label", word, look, {.align = TextAnchor::MiddleCenter, .wrap = false});
    return &chip.object();
}

// A weapon: its group's caption when it starts one, then a card with its name, its verdict and
// its changed lines, tappable as a whole.
zv::Template changeRow() {
    return ui::templateOf<WhatChangedRow>("WhatChangedRow", [](ui::Node row, WhatChangedRow& view) {
        row.asColumn({.spacing = space::s, .fitHeight = ui::Fit::Preferred});
        view.group = &row.text("Group", "", type::captionAccent,
                               {.align = TextAnchor::LowerLeft, .height = size::captionLine});
        ui::Node card = row.column("Card", {.color = palette::surfaceRaised,
                                            .padding = {space::m, space::m, space::m, space::m},
                                            .spacing = space::s,
                                            .fitHeight = ui::Fit::Preferred});
        // The button goes on the card, not on the row, so the group caption above is not part of
        // the tap area.
        view.button = &card.add<zv::Button>();
        ui::Node top = card.row(
            "Top",
            {.spacing = space::m, .align = TextAnchor::MiddleLeft, .height = size::minTarget});
        view.name = &top.text("Name", "", type::headingFit, {.wrap = false, .flexWidth = 1});
        // The chips follow the name, which takes the spare width and so pushes them to the right.
        // All three are built and kept, which lets the row choose its verdict.
        view.betterChip = verdictChip(top, "Better", "BETTER", palette::chipLight, type::better);
        view.worseChip = verdictChip(top, "Worse", "WORSE", palette::background, type::worse);
        view.mixedChip = verdictChip(top, "Mixed", "MIXED", palette::surface, type::caption);
        view.lines =
            &card.column("Lines", {.spacing = space::xs, .fitHeight = ui::Fit::Preferred}).object();
        view.betterLineTemplate = changeLine("Better", palette::chipLight, type::better);
        view.worseLineTemplate = changeLine("Worse", palette::background, type::worse);
        view.plainLineTemplate = changeLine("Line", palette::surface, type::detailBright);
    });
}

} // namespace

zv::GameObject& buildWhatChanged(ui::Node canvas, const ui::Place& place, zv::Navigator& navigator,
                                 WeaponStatCard& card) {
    ui::Node screen = canvas.column("WhatChanged", {.color = palette::background, .place = place});
    auto& view = screen.add<WhatChangedView>();
    view.weaponStatCard = &card;
    buildTopBar(screen, "WHAT CHANGED", navigator);
    ui::Node list = screen.scroll(
        "List", {.flexHeight = 1},
        {.padding = {space::side, space::side, space::l, space::xl}, .spacing = space::m});
    view.summaryText = &list.text("Summary", "", type::body, {.align = TextAnchor::UpperLeft});
    // The culling sits on the parent of the scrolled content, while the summary is inside the
    // content and scrolls with the rows. Rows fit their content, so a weapon with more changed
    // lines is taller and one figure can only be a rough height.
    auto& lines = list.parent().add<ViewportRowCulling>();
    lines.lineEstimate = 600;
    view.list = &lines;
    view.rowTemplate = changeRow();
    screen.show(false);
    return screen;
}

} // namespace zorvik
