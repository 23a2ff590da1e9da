/*
 * Builds the comparison screen: a bar with two extra buttons, controls for weapons, stat mode and
 * range, and a table that scrolls both ways under a fixed header line and name column. The view is
 * attached first, and the controls then either call its methods or carry a NavigationButton that
 * names a destination. The table starts without cells; the view gets the templates for them and
 * the two containers to fill. Names and values are separate trees, so they line up only because
 * both use the same cell height, gap and reversed order.
 */
#include "scenes/compare/CompareLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/NavigationButton.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "scenes/compare/WeaponSelectLayout.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/compare/CompareWeaponsView.h"
#include "screens/compare/RangeSlider.h"
#include "screens/compare/SelectionRow.h"
#include "screens/compare/StatRow.h"
#include "screens/compare/WeaponRow.h"
#include "screens/compare/WeaponSelect.h"
#include "style/Style.h"
#include "widgets/FilterButton.h"
#include "widgets/StickyTableHeaders.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// A button that takes an equal share of its row. It returns the Button, so the caller can bind a
// tap or reach the object behind it to add a component.
zv::Button& action(ui::Node row, const char* name, const char* text) {
    ui::Node button = captionedButton(
        row, name,
        {.color = palette::surfaceRaised, .width = 0, .height = size::minTarget, .flexWidth = 1},
        text, type::control, CaptionFit::OneLine);
    return button.get<zv::Button>();
}

// Makes one mode button and gives back two things: the node, as the result, for binding the tap,
// and the FilterButton through out, which is always set.
ui::Node modeButton(ui::Node row, const char* name, const char* text, FilterButton*& out) {
    ui::Node button = row.button(
        name, {.color = palette::surface, .width = 0, .height = size::minTarget, .flexWidth = 1});
    zv::Image& frame = button.get<zv::Image>();
    frame.type = zv::Image::Type::Sliced;
    auto& filter = button.add<FilterButton>();
    filter.image = &frame;
    filter.label = &caption(button, text, type::control, CaptionFit::OneLine);
    out = &filter;
    return button;
}

// The face of a cell that stays in view while the table scrolls (StickyTableHeaders moves it):
// opaque, and reaching over the gap after it, so that what scrolls under it does not show.
ui::Node stickyFace(ui::Node cell) {
    // The insets run left, right, top, bottom, so the negative ones stretch the face one gap past
    // the cell's right and bottom edges.
    return cell.panel("Face",
                      {.color = palette::surface,
                       .place = ui::Place::fill({0, -size::compareGap, 0, -size::compareGap})});
}

// A weapon-name cell (the name column stays at the left) and the cells of a stat column (a
// header, which stays at the top, and one per weapon).
zv::Template nameCell() {
    return ui::templateOf<WeaponRow>("WeaponRow", [](ui::Node cell, WeaponRow& row) {
        cell.sized({.width = size::compareName, .height = size::compareCell});
        // The gap is added back on the right and at the bottom because the face reaches that far
        // beyond the cell. With a gap of 4, say, the text ends 12 inside the face, which is 8
        // inside the cell.
        row.weaponName = &stickyFace(cell).text(
            "Name", "", type::detailBright,
            {.align = TextAnchor::MiddleLeft,
             .place = ui::Place::fill({8, 8 + size::compareGap, 4, 4 + size::compareGap})});
    });
}

zv::Template statCell(const char* name, const zv::ui::TextLook& look, bool sticky) {
    // The look is captured by reference and must outlive the template.
    return ui::templateOf<StatRow>(name, [&look, sticky](ui::Node cell, StatRow& row) {
        cell.sized({.width = size::compareColumn, .height = size::compareCell});
        // Only a sticky cell gets a face of its own; the others put the text straight on the cell,
        // so they have no overhang to make up for and the gap is 0.
        ui::Node face = sticky ? stickyFace(cell) : cell;
        const int gap = sticky ? size::compareGap : 0;
        row.title = &face.text("Text", "", look,
                               {.align = TextAnchor::MiddleCenter,
                                .place = ui::Place::fill({8, 8 + gap, 4, 4 + gap})});
        row.title->setReadableOn(grounds::background);
    });
}

// The cells of a column are added first in, so the column shows them bottom up: the header line
// reads first.
zv::Template statColumn() {
    // A column has no view component, so this is a plain function from the parent to the new
    // object and not a templateOf.
    return [](zv::GameObject& parent) -> zv::GameObject& {
        return ui::Node(parent).column("StatColumn",
                                       {.spacing = size::compareGap, .reverse = true});
    };
}

} // namespace

zv::GameObject& buildCompare(ui::Node canvas, const ui::Place& place, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("Compare", {.color = palette::background, .place = place});
    auto& view = screen.add<CompareWeaponsView>();
    ui::Node bar = buildTopBar(screen, "COMPARE", navigator);
    ui::Node fresh = captionedButton(bar, "NewComparison",
                                     {.color = palette::surfaceRaised,
                                      .width = size::wideActionButton,
                                      .height = size::minTarget},
                                     "NEW COMPARISON", type::control, CaptionFit::OneLine);
    ui::onTap(fresh, view, &CompareWeaponsView::InitializeFromUI);
    ui::Node graph = captionedButton(
        bar, "TTKGraph",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "TTK GRAPH", type::control, CaptionFit::OneLine);
    // No tap is bound here: the destination is given as a category and a name for the
    // NavigationButton to use.
    graph.add<zv::NavigationButton>().category = "Compare";
    graph.get<zv::NavigationButton>().name = "TTKGraph";

    ui::Node controls =
        screen.column("Controls", {.padding = {space::side, space::side, space::s, space::s},
                                   .spacing = space::s});
    ui::Node pick = controls.row("Pick", {.spacing = space::s, .height = size::minTarget});
    ui::onTap(action(pick, "MainWeapon", "MAIN WEAPON"), view, &CompareWeaponsView::ShowMainPicker);
    ui::onTap(action(pick, "AddWeapons", "ADD WEAPONS"), view,
              &CompareWeaponsView::ShowOtherPicker);
    // The weapon list, then the chosen weapon's saved loadouts: a tap adds one and comes back.
    zv::Button& fromLoadouts = action(pick, "FromLoadouts", "FROM MY LOADOUTS");
    auto& toList = fromLoadouts.gameObject().addComponent<zv::NavigationButton>();
    toList.category = CompareWeaponsView::kFromLoadoutsCategory;
    toList.name = CompareWeaponsView::kFromLoadoutsName;

    // The height is the tap target plus the 8 above and the 8 below, 16 in all, so the buttons
    // inside keep their full size.
    ui::Node modes = controls.row("Modes", {.color = palette::paper,
                                            .padding = {8, 8, 8, 8},
                                            .spacing = space::s,
                                            .height = size::minTarget + 16});
    FilterButton* other = nullptr;
    FilterButton* damage = nullptr;
    // The view is sent STATS here and DAMAGE below, not the captions, so these words have to stay
    // in step with what SetStatMode accepts.
    ui::onTap(modeButton(modes, "OtherStats", "OTHER STATS", other), view,
              &CompareWeaponsView::SetStatMode, std::string("STATS"));
    ui::onTap(modeButton(modes, "DamageStats", "DAMAGE STATS", damage), view,
              &CompareWeaponsView::SetStatMode, std::string("DAMAGE"));
    view.nonDamageStatsButton = other;
    view.damageStatsButton = damage;

    ui::Node range = controls.row(
        "Range", {.spacing = space::m, .align = TextAnchor::MiddleLeft, .height = size::minTarget});
    view.rangeLabel = &range.text("Caption", "Range:", type::caption,
                                  {.wrap = false, .width = size::rangeCaption});
    // Each whole step is half a metre, so 25.5 m stands at 51, and the maximum is given in the
    // same unit.
    zv::Slider& slider = range.slider("RangeSlider",
                                      {.track = palette::surfaceRaised,
                                       .fill = palette::accent,
                                       .handle = palette::text,
                                       .handleSize = size::sliderKnob,
                                       .min = 0,
                                       .max = size::maxRangeHalfMetres,
                                       .wholeNumbers = true},
                                      {.height = size::minTarget, .flexWidth = 1});
    view.rangeSlider = &slider;
    ui::onChange(slider.onValueChanged, view, &CompareWeaponsView::onSliderRangeChange);
    slider.gameObject().addComponent<RangeSlider>().compareWeaponsView = &view;
    view.rangeText =
        &range.text("Value", "", type::number,
                    {.align = TextAnchor::MiddleRight, .wrap = false, .width = size::rangeCaption});

    // The table: the names, then the stat columns; it scrolls both ways with the header line and
    // the name column kept in view. The row is laid out backwards so that the names come first
    // on screen and are drawn last, over the columns scrolling under them.
    ui::Node table = screen.panel("Table", {.flexHeight = 1});
    ui::Node line = table.scrollBothWays("TableScroll", {.place = ui::Place::fill()},
                                         {.padding = {space::side, space::side, 0, space::xl},
                                          .spacing = size::compareGap,
                                          .stretch = false,
                                          .reverse = true});
    view.statsColumns =
        &line.row("StatsColumns", {.spacing = size::compareGap, .stretch = false}).object();
    // Reversal and gap are the same as in statColumn, and the cells have the same height, so a
    // name and its values stand on one line as long as both are filled in the same order.
    view.weaponColumns =
        &line.column("WeaponColumns", {.spacing = size::compareGap, .reverse = true}).object();
    // The parent of the scrolled content holds the ScrollRect, so the sticky component goes on
    // that same object. It is set up only now because it needs both containers.
    auto& sticky = line.object().parent()->addComponent<StickyTableHeaders>();
    sticky.scroll = line.object().parent()->getComponent<zv::ScrollRect>();
    sticky.firstColumn = view.weaponColumns;
    sticky.columns = view.statsColumns;
    view.weaponRowTemplate = nameCell();
    view.statColumnTemplate = statColumn();
    view.statHeaderRowTemplate = statCell("StatHeader", type::captionSmall, true);
    view.statRowTemplate = statCell("StatRow", type::detailBright, false);
    // Below the table's first lines: the header and the main weapon stay readable above it.
    view.emptyState =
        &table.text("Empty", CompareWeaponsView::kNoMainWeapon, type::bodyDim,
                    {.align = TextAnchor::MiddleCenter, .place = ui::Place::fill({60, 60, 60, 0})});

    view.weaponSelect = &buildWeaponSelect(screen);
    screen.show(false);
    return screen;
}

} // namespace zorvik
