#include "scenes/compare/CompareLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/NavigationButton.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "scenes/Style.h"
#include "scenes/compare/WeaponSelectLayout.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/compare/CompareWeaponsView.h"
#include "screens/compare/RangeSlider.h"
#include "screens/compare/SelectionRow.h"
#include "screens/compare/StatRow.h"
#include "screens/compare/WeaponRow.h"
#include "screens/compare/WeaponSelect.h"
#include "widgets/FilterButton.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

zv::Button& action(ui::Node row, const char* name, const char* text) {
    ui::Node button = row.button(
        name,
        {.color = palette::surfaceRaised, .width = 0, .height = size::minTarget, .flexWidth = 1});
    button.text("Label", text, type::control, {.align = TextAnchor::MiddleCenter, .wrap = false});
    return button.get<zv::Button>();
}

ui::Node modeButton(ui::Node row, const char* name, const char* text, FilterButton*& out) {
    ui::Node button = row.button(
        name, {.color = palette::surface, .width = 0, .height = size::minTarget, .flexWidth = 1});
    zv::Image& frame = button.get<zv::Image>();
    frame.type = zv::Image::Type::Sliced;
    auto& filter = button.add<FilterButton>();
    filter.image = &frame;
    filter.label = &button.text("Label", text, type::control,
                                {.align = TextAnchor::MiddleCenter, .wrap = false});
    out = &filter;
    return button;
}

// A weapon-name cell and the cells of a stat column (a header and one per weapon).
zv::Template nameCell() {
    return ui::templateOf<WeaponRow>("WeaponRow", [](ui::Node cell, WeaponRow& row) {
        cell.sized({.width = size::compareName, .height = size::compareCell});
        row.weaponName =
            &cell.text("Name", "", type::detailBright,
                       {.align = TextAnchor::MiddleLeft, .place = ui::Place::fill({8, 8, 4, 4})});
    });
}

zv::Template statCell(const char* name, const zv::ui::TextLook& look) {
    return ui::templateOf<StatRow>(name, [&look](ui::Node cell, StatRow& row) {
        cell.sized({.width = size::compareColumn, .height = size::compareCell});
        row.title =
            &cell.text("Text", "", look,
                       {.align = TextAnchor::MiddleCenter, .place = ui::Place::fill({8, 8, 4, 4})});
    });
}

// The cells of a column are added first in, so the column shows them bottom up: the header line
// reads first.
zv::Template statColumn() {
    return [](zv::GameObject& parent) -> zv::GameObject& {
        return ui::Node(parent).column("StatColumn", {.spacing = 2, .reverse = true});
    };
}

} // namespace

zv::GameObject& buildCompare(ui::Node canvas, const ui::Place& place, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("Compare", {.color = palette::background, .place = place});
    auto& view = screen.add<CompareWeaponsView>();
    ui::Node bar = buildTopBar(screen, "COMPARE", navigator);
    ui::Node graph = bar.button(
        "TTKGraph",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget});
    graph.text("Label", "TTK GRAPH", type::control,
               {.align = TextAnchor::MiddleCenter, .wrap = false});
    graph.add<zv::NavigationButton>().category = "Compare";
    graph.get<zv::NavigationButton>().name = "TTKGraph";

    ui::Node controls =
        screen.column("Controls", {.padding = {space::side, space::side, space::s, space::s},
                                   .spacing = space::s});
    ui::Node pick = controls.row("Pick", {.spacing = space::s, .height = size::minTarget});
    ui::onTap(action(pick, "MainWeapon", "MAIN WEAPON"), view, &CompareWeaponsView::ShowMainPicker);
    ui::onTap(action(pick, "AddWeapons", "ADD WEAPONS"), view,
              &CompareWeaponsView::ShowOtherPicker);

    ui::Node modes = controls.row("Modes", {.color = palette::paper,
                                            .padding = {8, 8, 8, 8},
                                            .spacing = space::s,
                                            .height = size::minTarget + 16});
    FilterButton* other = nullptr;
    FilterButton* damage = nullptr;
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

    // The table: the names, then the stat columns; it scrolls both ways.
    ui::Node table = screen.panel("Table", {.flexHeight = 1});
    ui::Node line = table.scrollBothWays(
        "TableScroll", {.place = ui::Place::fill()},
        {.padding = {space::side, space::side, 0, space::xl}, .spacing = 2, .stretch = false});
    view.weaponColumns = &line.column("WeaponColumns", {.spacing = 2, .reverse = true}).object();
    view.statsColumns = &line.row("StatsColumns", {.spacing = 2, .stretch = false}).object();
    view.weaponRowTemplate = nameCell();
    view.statColumnTemplate = statColumn();
    view.statHeaderRowTemplate = statCell("StatHeader", type::captionSmall);
    view.statRowTemplate = statCell("StatRow", type::detailBright);
    view.emptyState =
        &table
             .text("Empty", "Pick a main weapon to compare it with others.", type::bodyDim,
                   {.align = TextAnchor::UpperCenter, .place = ui::Place::fill({60, 60, 60, 0})})
             .gameObject();

    view.weaponSelect = &buildWeaponSelect(screen);
    screen.show(false);
    return screen;
}

} // namespace zorvik
