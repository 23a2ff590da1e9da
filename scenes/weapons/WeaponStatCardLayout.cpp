#include "scenes/weapons/WeaponStatCardLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/Style.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/weapons/DamageStatBox.h"
#include "screens/weapons/DamageStatBoxHeaderLabel.h"
#include "screens/weapons/DamageStatBoxHeaderRow.h"
#include "screens/weapons/DamageStatBoxRow.h"
#include "screens/weapons/DamageStatBoxValue.h"
#include "screens/weapons/SingleStat.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatCardHeader.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "widgets/FilterButton.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// The stat groups of the filter row, with their captions.
struct Group {
    const char* statType;
    const char* caption;
};
constexpr Group kGroups[] = {{"Damage", "DAMAGE"}, {"Firepower", "FIREPOWER"},
                             {"Speed", "SPEED"},   {"Accuracy", "ACCURACY"},
                             {"Ammo", "AMMO"},     {"Reload", "RELOAD"}};

// The weapon's picture beside its name and class.
WeaponStatCardHeader& header(ui::Node card) {
    ui::Node row = card.row("Header", {.color = palette::surface,
                                       .padding = {space::side, space::side, space::m, space::m},
                                       .spacing = space::l,
                                       .align = TextAnchor::MiddleLeft,
                                       .height = size::cardHeader});
    auto& view = row.add<WeaponStatCardHeader>();
    view.weaponImage = &row.image(
        "Picture",
        {.color = zv::Color::clear(), .width = size::cardPicture.x, .height = size::cardPicture.y});
    view.weaponImage->preserveAspect = true;
    ui::Node names = row.column("Names", {.spacing = space::xs, .flexWidth = 1});
    view.weaponName = &names.text("WeaponName", "", type::titleFit, {.wrap = false});
    view.weaponClass = &names.text("WeaponClass", "", type::note, {.wrap = false});
    return view;
}

// The eight attachment slots; they come alive with the attachment selection.
void attachmentSlots(ui::Node card, WeaponStatCard& view) {
    ui::Node slots =
        card.grid("AttachmentSlots", {.padding = {space::side, space::side, space::s, 0},
                                      .spacing = space::s,
                                      .cell = size::slotBox,
                                      .columns = 4,
                                      .fitHeight = ui::Fit::Preferred});
    for (int slot = 1; slot <= 8; ++slot) {
        ui::Node box =
            slots.column("Slot" + std::to_string(slot), {.color = palette::surfaceRaised,
                                                         .padding = {12, 12, 12, 12},
                                                         .align = TextAnchor::MiddleCenter});
        box.text("Text", "TAP TO ADD", type::detail,
                 {.align = TextAnchor::MiddleCenter, .flexHeight = 1});
    }
    view.weaponStatAttachmentsGroup = &slots.object();
}

// The filter row: one toggle per stat group.
void filterRow(ui::Node card, WeaponStatCard& view) {
    ui::Node box = card.grid(
        "FilterBox", {.color = palette::paper,
                      .padding = {space::side, space::side, space::s, static_cast<int>(space::s)},
                      .spacing = space::s,
                      .cell = size::filterButton,
                      .columns = 3,
                      .fitHeight = ui::Fit::Preferred});
    for (const Group& group : kGroups) {
        ui::Node button = box.button(std::string(group.caption), {.color = palette::surface});
        zv::Image& frame = button.get<zv::Image>();
        frame.type = zv::Image::Type::Sliced;
        auto& filter = button.add<FilterButton>();
        filter.statType = group.statType;
        filter.image = &frame;
        filter.label = &button.text("Label", group.caption, type::control,
                                    {.align = TextAnchor::MiddleCenter, .wrap = false});
    }
    view.filterBox = &box.object();
}

// One stat line: name, value with unit, signed change.
zv::Template statLine() {
    return ui::templateOf<SingleStat>("StatLine", [](ui::Node line, SingleStat& stat) {
        line.asRow({.padding = {0, 0, 8, 8},
                    .spacing = space::m,
                    .align = TextAnchor::MiddleLeft,
                    .height = size::statLine});
        stat.statNameText = &line.text("Name", "", type::body, {.flexWidth = 1});
        stat.statValue = &line.text("Value", "", type::number,
                                    {.align = TextAnchor::MiddleRight, .wrap = false});
        stat.statChange = &line.text(
            "Change", "", type::number,
            {.align = TextAnchor::MiddleRight, .wrap = false, .width = size::changeColumn});
    });
}

// One free-text note of an attachment.
zv::Template noteLine() {
    return ui::templateOf<SingleStat>("NoteLine", [](ui::Node line, SingleStat& stat) {
        line.asColumn({.padding = {0, 0, 8, 8}});
        stat.statValue = &line.text("Value", "", type::body, {.align = TextAnchor::UpperLeft});
    });
}

// A cell of a damage table.
zv::Template valueCell() {
    return ui::templateOf<DamageStatBoxValue>("Value", [](ui::Node cell, DamageStatBoxValue& view) {
        cell.sized({.width = size::tableCell});
        view.statValueText = &cell.text(
            "Text", "", type::number,
            {.align = TextAnchor::MiddleCenter, .wrap = false, .place = ui::Place::fill()});
    });
}

// A range label of a damage table's header row.
zv::Template rangeLabel() {
    return ui::templateOf<DamageStatBoxHeaderLabel>(
        "Range", [](ui::Node cell, DamageStatBoxHeaderLabel& view) {
            cell.sized({.width = size::tableCell});
            view.labelText = &cell.text(
                "Text", "", type::captionSmall,
                {.align = TextAnchor::MiddleCenter, .wrap = false, .place = ui::Place::fill()});
        });
}

// A body-option row of a damage table.
zv::Template tableRow() {
    return ui::templateOf<DamageStatBoxRow>("Row", [](ui::Node row, DamageStatBoxRow& view) {
        row.asRow({.height = size::tableRow});
        ui::Node title = row.panel("Title", {.width = size::tableTitle});
        view.statNameText = &title.text("Text", "", type::caption, {.wrap = false});
        view.valueTemplate = valueCell();
    });
}

// One damage table, scrolling sideways when its bands do not fit.
zv::Template damageTable() {
    return [](zv::GameObject& parent) -> zv::GameObject& {
        ui::Node scroll = ui::Node(parent).scrollSideways(
            "DamageTable", {.color = palette::surface}, {.padding = {16, 16, 12, 12}});
        ui::Node table = scroll.column("Table", {});
        auto& box = table.add<DamageStatBox>();
        ui::Node head = table.row("Header Row", {.height = size::tableRow});
        auto& headerRow = head.add<DamageStatBoxHeaderRow>();
        ui::Node title = head.panel("Title", {.width = size::tableTitle});
        headerRow.statNameText = &title.text("Text", "", type::captionAccent, {.wrap = false});
        headerRow.headerLabelTemplate = rangeLabel();
        table.image("Underline", {.color = palette::outline, .height = 2});
        box.headerRow = &headerRow;
        box.statBoxRowTemplate = tableRow();
        return scroll.parent();
    };
}

// The stats pane: stat lines, notes and the damage tables, scrolling.
WeaponStatsContainer& statsPane(ui::Node panes, WeaponStatCard& view) {
    ui::Node stack = panes.scroll(
        "StatsScrollView", {},
        {.padding = {space::side, space::side, space::m, space::xl}, .spacing = space::s});
    stack.named("WeaponStatsContainer");
    view.statsScrollView = &stack.parent().object();
    auto& container = stack.add<WeaponStatsContainer>();
    stack.text(WeaponStatsContainer::kTitleChild, "STATS", type::caption,
               {.align = TextAnchor::LowerLeft, .height = size::captionLine});
    container.singleStatTemplate = statLine();
    container.specialStringSingleStatTemplate = noteLine();
    container.damageStatTemplate = damageTable();
    return container;
}

} // namespace

WeaponStatCardScreen buildWeaponStatCard(ui::Node canvas, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("WeaponStatCard", {.color = palette::background});
    auto& card = screen.add<WeaponStatCard>();
    ui::Node bar = buildTopBar(screen, "STAT CARD", navigator);
    ui::Node options = bar.button(
        "Options",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget});
    options.text("Label", "OPTIONS", type::control,
                 {.align = TextAnchor::MiddleCenter, .wrap = false});

    card.weaponStatCardHeader = &header(screen);
    attachmentSlots(screen, card);
    filterRow(screen, card);

    ui::Node panes = screen.panel("Panes", {.flexHeight = 1});
    card.weaponStatsContainer = &statsPane(panes, card);
    card.attachmentsScrollView = &panes.panel("AttachmentsScrollView").show(false).object();
    card.loadoutView = &panes.panel("LoadoutView").show(false).object();
    card.weaponStatSpeeds = &screen.panel("Speeds", {.height = 0}).object();

    screen.show(false);
    return {screen.object(), card, options.get<zv::Button>()};
}

} // namespace zorvik
