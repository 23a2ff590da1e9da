/*
 * Builds the weapon stat card screen as a tree of UI objects and wires up the components that run
 * it. The last function lays the screen out from top to bottom, and the helpers before it build
 * its parts, add their components and fill in the references those need. The order of its calls
 * matters, since later steps read what earlier ones stored on the card, such as the filter box and
 * the stats scroll view. The helpers that return a zv::Template add nothing to the screen
 * themselves; they give the components a recipe for rows and cells made later.
 */
#include "scenes/weapons/WeaponStatCardLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/NavigationButton.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/SavedRecordRowLayout.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/weapons/AttachmentSelectionRow.h"
#include "screens/weapons/DamageStatBox.h"
#include "screens/weapons/DamageStatBoxHeaderLabel.h"
#include "screens/weapons/DamageStatBoxHeaderRow.h"
#include "screens/weapons/DamageStatBoxRow.h"
#include "screens/weapons/DamageStatBoxValue.h"
#include "screens/weapons/LoadoutRow.h"
#include "screens/weapons/LoadoutView.h"
#include "screens/weapons/SingleStat.h"
#include "screens/weapons/WeaponStatAttachmentBox.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatAttachmentsSelection.h"
#include "screens/weapons/WeaponStatCard.h"
#include "screens/weapons/WeaponStatCardHeader.h"
#include "screens/weapons/WeaponStatsContainer.h"
#include "style/Style.h"
#include "widgets/FilterButton.h"
#include "widgets/FoldingHeader.h"
#include "widgets/ViewportRowCulling.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// The stat groups of the filter row, with their captions.
struct Group {
    // Goes unchanged into FilterButton::statType, while the caption is the text shown and also the
    // name of the button's object. The two spellings are therefore not interchangeable.
    const char* statType;
    const char* caption;
};
// The buttons are made in this order. Six groups in the three columns of the filter grid give two
// rows, so a seventh entry would start a third row and take height from the panes.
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
    // The clear colour keeps a blank block from showing while there is no picture, and the fixed
    // width and height still hold its place in the row.
    view.weaponImage = &row.image(
        "Picture",
        {.color = zv::Color::clear(), .width = size::cardPicture.x, .height = size::cardPicture.y});
    // A picture of other proportions is fitted inside the cardPicture box instead of being
    // stretched to fill it.
    view.weaponImage->preserveAspect = true;
    // Takes the width the picture leaves. Its labels do not wrap, so a long weapon name stays on
    // one line within the header's fixed height.
    ui::Node names = row.column("Names", {.spacing = space::xs, .flexWidth = 1});
    view.weaponName = &names.text("WeaponName", "", type::titleFit, {.wrap = false});
    view.weaponClass = &names.text("WeaponClass", "", type::note, {.wrap = false});
    view.loadoutName = &names.text("LoadoutName", "", type::captionAccent, {.wrap = false});
    // Starts inactive, as no loadout is chosen while the screen is being built.
    view.loadoutName->gameObject().setActive(false);
    return view;
}

// One attachment slot: the slot's name over the chosen attachment's.
WeaponStatAttachmentBox& slotBox(ui::Node slots, int slot) {
    // `slot` counts from 1 here and only names the object; the caller turns it into an array
    // position.
    ui::Node button = slots.button("Slot" + std::to_string(slot), {.color = palette::paper});
    auto& box = button.add<WeaponStatAttachmentBox>();
    box.button = &button.get<zv::Button>();
    // Marks the slot whose list is open: a dark band under the slot's name.
    zv::Image& marker = button.image(
        "Selected", {.color = palette::surface, .place = ui::Place::top(size::slotTypeBand)});
    // The box keeps the marker's object rather than its image, because the mark is switched by
    // activating that object; it starts inactive below. The marker is added before the face, so
    // that the texts lie over the band.
    box.selectedBox = &marker.gameObject();
    ui::Node face = button.column("Face", {.padding = {12, 12, 6, 10}, .spacing = 4});
    // The face's top padding of 6 and this height of slotTypeBand - 6 add up to slotTypeBand, so
    // the label ends where the marker band ends. With a band of 40 the label would be 34 tall.
    // Change both sixes together.
    box.attachmentType = &face.text("Type", "", type::captionDark,
                                    {.wrap = false, .height = size::slotTypeBand - 6});
    box.attachmentName = &face.text("Name", WeaponStatAttachmentsGroup::kEmptySlot, type::slotName,
                                    {.align = TextAnchor::UpperLeft, .flexHeight = 1});
    box.filledColor = palette::textOnAccent;
    box.emptyColor = palette::paperTextDim;
    // Called once the labels and both colours are assigned, so everything on the box is in place
    // when it runs.
    box.ShowName(WeaponStatAttachmentsGroup::kEmptySlot, false);
    marker.gameObject().setActive(false);
    return box;
}

// The heading with SAVE, MY LOADOUTS and CLEAR, and the eight slot boxes.
WeaponStatAttachmentsGroup& attachmentSlots(ui::Node card, WeaponStatCard& view) {
    ui::Node section =
        card.column("Attachments", {.color = palette::surface,
                                    .padding = {space::side, space::side, 0, space::s},
                                    .spacing = space::s});
    // The group sits on the section that holds both the heading and the slot grid, so folding away
    // the group's object takes both with it.
    auto& group = section.add<WeaponStatAttachmentsGroup>();
    ui::Node top = section.row(
        "Heading",
        {.spacing = space::s, .align = TextAnchor::MiddleLeft, .height = size::minTarget});
    // "ATTACHMENTS FULL" takes two lines beside the actions.
    group.label =
        &top.text("Label", WeaponStatAttachmentsGroup::kHeading, type::caption, {.flexWidth = 1});
    // Builds one heading button under `top` and returns its Button, so that the caller can keep
    // it, wire its tap, or both. Only the width differs between the three; the heading label takes
    // whatever width they leave.
    auto action = [&](const char* name, const char* text, float width) -> zv::Button& {
        ui::Node button = captionedButton(
            top, name, {.color = palette::surfaceRaised, .width = width, .height = size::minTarget},
            text, type::control, CaptionFit::OneLine);
        return button.get<zv::Button>();
    };
    group.saveLoadoutsButton = &action("Save", "SAVE", size::actionButton);
    zv::ui::onTap(*group.saveLoadoutsButton, group, &WeaponStatAttachmentsGroup::SaveLoadout);
    group.myLoadoutsButton = &action("MyLoadouts", "MY LOADOUTS", size::wideActionButton);
    zv::ui::onTap(*group.myLoadoutsButton, group, &WeaponStatAttachmentsGroup::ShowLoadouts);
    // Unlike the other two, this button is not kept on the group; only its tap is wired.
    zv::ui::onTap(action("Clear", "CLEAR", size::actionButton), group,
                  &WeaponStatAttachmentsGroup::ClearLoadout);

    // Eight boxes in four columns make two rows, and the grid takes its height from them rather
    // than from a fixed number.
    ui::Node slots = section.grid("AttachmentSlots", {.spacing = space::s,
                                                      .cell = size::slotBox,
                                                      .columns = 4,
                                                      .fitHeight = ui::Fit::Preferred});
    for (int slot = 1; slot <= 8; ++slot) {
        // Slot names count from 1 and the array from 0: "Slot1" goes to position 0 and "Slot8" to
        // position 7. The loop's bound and the size of slotAttachments have to agree.
        group.slotAttachments[static_cast<std::size_t>(slot - 1)] = &slotBox(slots, slot);
    }
    // Card and group refer to each other, and both links are set here so that neither is left half
    // connected.
    group.weaponStatCard = &view;
    view.weaponStatAttachmentsGroup = &group;
    return group;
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
        // The button's own background image serves as the filter's frame; no second image is
        // added.
        zv::Image& frame = button.get<zv::Image>();
        frame.type = zv::Image::Type::Sliced;
        auto& filter = button.add<FilterButton>();
        // Each filter carries its own stat type, so the buttons are told apart by this value and
        // not by their position in the grid.
        filter.statType = group.statType;
        filter.image = &frame;
        filter.label = &caption(button, group.caption, type::control, CaptionFit::OneLine);
    }
    // buildWeaponStatCard reads this for the folding parts, so filterRow has to run before that
    // list is made.
    view.filterBox = &box.object();
}

// One stat line: name, value with unit, signed change.
zv::Template statLine() {
    return ui::templateOf<SingleStat>("StatLine", [](ui::Node line, SingleStat& stat) {
        line.asRow({.padding = {0, 0, 8, 8},
                    .spacing = space::m,
                    .align = TextAnchor::MiddleLeft,
                    .height = size::statLine});
        // The name takes all the spare width, which pushes the value and the change to the right
        // edge.
        stat.statNameText = &line.text("Name", "", type::body, {.flexWidth = 1});
        stat.statValue = &line.text("Value", "", type::number,
                                    {.align = TextAnchor::MiddleRight, .wrap = false});
        // The fixed width keeps the change column the same size for a short, long or empty text,
        // so the values before it line up from one stat line to the next.
        stat.statChange = &line.text(
            "Change", "", type::number,
            {.align = TextAnchor::MiddleRight, .wrap = false, .width = size::changeColumn});
        // Neither the line nor the stats pane is given a colour, so the ground behind this text is
        // the screen's background. If either gets a colour, the ground named here has to follow.
        stat.statChange->setReadableOn(grounds::background);
    });
}

// One free-text note of an attachment.
zv::Template noteLine() {
    return ui::templateOf<SingleStat>("NoteLine", [](ui::Node line, SingleStat& stat) {
        line.asColumn({.padding = {0, 0, 8, 8}});
        // Only statValue is set on a note. statNameText and statChange stay unset, so code that
        // handles both kinds of SingleStat has to allow for that.
        stat.statValue = &line.text("Value", "", type::body, {.align = TextAnchor::UpperLeft});
        stat.statValue->setReadableOn(grounds::background);
    });
}

// A cell of a damage table.
zv::Template valueCell() {
    return ui::templateOf<DamageStatBoxValue>("Value", [](ui::Node cell, DamageStatBoxValue& view) {
        // The same width as a range label, which keeps the nth value of a row under the nth range
        // of the header.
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
            // Has to stay equal to the width in valueCell, or the headings drift away from their
            // columns: a difference of 5 per cell would be 20 by the fourth range.
            cell.sized({.width = size::tableCell});
            view.labelText = &cell.text(
                "Text", "", type::tableRange,
                {.align = TextAnchor::MiddleCenter, .wrap = false, .place = ui::Place::fill()});
        });
}

// A body-option row of a damage table.
zv::Template tableRow() {
    return ui::templateOf<DamageStatBoxRow>("Row", [](ui::Node row, DamageStatBoxRow& view) {
        row.asRow({.height = size::tableRow});
        // The title column has the same width here, in the header row and in the expected row, so
        // the first cell starts at the same place in all of them.
        ui::Node title = row.panel("Title", {.width = size::tableTitle});
        view.statNameText = &title.text("Text", "", type::caption, {.wrap = false});
        view.valueTemplate = valueCell();
    });
}

// The expected row of a head share: its label, wrapped in the title column, beside its cells.
zv::Template expectedRow() {
    return ui::templateOf<DamageStatBoxRow>(
        "ExpectedRow", [](ui::Node row, DamageStatBoxRow& view) {
            // Has a height of its own, apart from tableRow, because its label may wrap onto
            // further lines; the cells come from the same valueCell template.
            row.asRow({.height = size::expectedRow});
            ui::Node title = row.panel("Title", {.width = size::tableTitle});
            view.statNameText =
                &title.text("Text", "", type::captionAccent, {.align = TextAnchor::MiddleLeft});
            view.valueTemplate = valueCell();
        });
}

// One damage table, scrolling sideways when its bands do not fit.
zv::Template damageTable() {
    // Written out instead of using templateOf because the component is not on the outermost
    // object: DamageStatBox sits on "Table" inside the scroll view, while the object returned is
    // the scroll view itself. Whoever instantiates this has to look for the box below the returned
    // object.
    return [](zv::GameObject& parent) -> zv::GameObject& {
        ui::Node scroll = ui::Node(parent).scrollSideways(
            "DamageTable", {.color = palette::surface}, {.padding = {16, 16, 12, 12}});
        ui::Node table = scroll.column("Table", {});
        auto& box = table.add<DamageStatBox>();
        // The header row and the underline are made with the table, so they come before any row
        // added to it later.
        ui::Node head = table.row("Header Row", {.height = size::tableRow});
        auto& headerRow = head.add<DamageStatBoxHeaderRow>();
        ui::Node title = head.panel("Title", {.width = size::tableTitle});
        headerRow.statNameText = &title.text("Text", "", type::captionAccent, {.wrap = false});
        headerRow.headerLabelTemplate = rangeLabel();
        table.image("Underline", {.color = palette::outline, .height = 2});
        // Besides the header row the box gets two row templates, one for ordinary rows and one for
        // the expected row. No rows are made here.
        box.headerRow = &headerRow;
        box.statBoxRowTemplate = tableRow();
        box.expectedRowTemplate = expectedRow();
        // `scroll` is the scrolled content and its parent the scroll view, so returning `scroll`
        // would hand out only the inner part.
        return scroll.parent();
    };
}

// The stats pane: stat lines, notes and the damage tables, scrolling.
WeaponStatsContainer& statsPane(ui::Node panes, WeaponStatCard& view) {
    ui::Node stack = panes.scroll(
        "StatsScrollView", {},
        {.padding = {space::side, space::side, space::m, space::xl}, .spacing = space::s});
    // `stack` is the scrolled content, renamed after the component it carries. The scroll view
    // around it is stack.parent(), and that is the object the card keeps for the pane.
    stack.named("WeaponStatsContainer");
    view.statsScrollView = &stack.parent().object();
    auto& container = stack.add<WeaponStatsContainer>();
    stack.text(WeaponStatsContainer::kTitleChild, "STATS", type::caption,
               {.align = TextAnchor::LowerLeft, .height = size::captionLine});
    // Three kinds of content share this container: stat lines, notes and damage tables. Only the
    // STATS title above exists at first.
    container.singleStatTemplate = statLine();
    container.specialStringSingleStatTemplate = noteLine();
    container.damageStatTemplate = damageTable();
    return container;
}

// One attachment of the attachments pane, with what it does better and worse.
zv::Template attachmentRow(std::string name) {
    // Serves twice in attachmentsPane: instantiated once under a fixed name for the no-attachment
    // row, and kept as the template for the attachments themselves. A change here alters both.
    return ui::templateOf<AttachmentSelectionRow>(
        std::move(name), [](ui::Node row, AttachmentSelectionRow& view) {
            row.asColumn({});
            // A minimum height, not a fixed one: the button stays large enough to tap with little
            // text and can grow with long effect lists.
            ui::Node button =
                row.button("Button", {.color = palette::paper, .minHeight = size::minTarget});
            button.asColumn({.padding = {24, 24, 16, 16}, .spacing = space::xs});
            view.button = &button.get<zv::Button>();
            // The frame of the row, filled while it is the slot's choice.
            view.selectionBox =
                &button.image("Frame", {.color = palette::surface, .place = ui::Place::fill()});
            view.selectionBox->type = zv::Image::Type::Sliced;
            view.attachmentNameText = &button.text("Name", "", type::heading, {});
            // Each effect colour on the ground it reads best on: green on light, red on dark.
            ui::Node effects = button.row("Effects", {.spacing = space::s});
            // Width 0 with flexWidth 1, here and on the other column, shares the row equally
            // whatever the texts' lengths. If 400 are left after the spacing, each column gets
            // 200, even when one of them is empty.
            ui::Node good = effects.column("GoodEffects", {.color = palette::chipLight,
                                                           .padding = {12, 12, 8, 8},
                                                           .width = 0,
                                                           .flexWidth = 1});
            view.attachmentStatsGoodText =
                &good.text("Good", "", type::effects, {.align = TextAnchor::UpperLeft});
            ui::Node bad = effects.column(
                "BadEffects",
                {.color = palette::surface, .padding = {12, 12, 8, 8}, .width = 0, .flexWidth = 1});
            view.attachmentStatsBadText =
                &bad.text("Bad", "", type::effects, {.align = TextAnchor::UpperLeft});
        });
}

// The attachments pane: the slot's attachments after the no-attachment row, with CLOSE.
WeaponStatAttachmentsSelection& attachmentsPane(ui::Node panes, WeaponStatCard& card,
                                                WeaponStatAttachmentsGroup& group) {
    ui::Node list = panes.scroll(
        "AttachmentsScrollView", {},
        {.padding = {space::side, space::side, space::m, space::xl}, .spacing = space::s});
    card.attachmentsScrollView = &list.parent().object();
    // The component sits on the scroll view, while the rows go into the list inside it. Showing or
    // hiding the scroll view therefore covers the title, the rows and the component together.
    auto& pane = list.parent().add<WeaponStatAttachmentsSelection>();
    pane.rowContainer = &list.object();
    pane.weaponStatAttachmentsGroup = &group;
    ui::Node title = list.row(WeaponStatAttachmentsSelection::kTitleChild,
                              {.align = TextAnchor::MiddleLeft, .height = size::minTarget});
    pane.attachmentSlotTitleText =
        &title.text("Title", "", type::screenTitle, {.wrap = false, .flexWidth = 1});
    ui::Node close = captionedButton(
        title, "Close",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "CLOSE");
    pane.closeButton = &close.get<zv::Button>();
    zv::ui::onTap(close, pane, &WeaponStatAttachmentsSelection::Close);
    // Made right after the title, so it stays ahead of attachment rows appended to the list later.
    zv::GameObject& none =
        attachmentRow(WeaponStatAttachmentsSelection::kNoAttachmentChild).instantiate(list);
    // templateOf puts the row component on the object that instantiate returns, and the text set
    // next depends on finding it there.
    pane.noAtttachmentRow = none.getComponent<AttachmentSelectionRow>();
    pane.noAtttachmentRow->attachmentNameText->setText("No attachment");
    pane.attachmentRowTemplate = attachmentRow("AttachmentRow");
    // Hidden while the stats pane is left showing: the three panes share one panel, and only the
    // stats are meant to be seen at first.
    list.parent().show(false);
    return pane;
}

// One saved loadout: number, name (edited in place), attachments in two columns, DELETE.
zv::Template loadoutRow() {
    return ui::templateOf<LoadoutRow>("LoadoutRow", [](ui::Node row, LoadoutRow& view) {
        // The number, name, open button, name field and delete button come from the shared
        // saved-record row; this template adds only the two attachment columns and the wiring.
        const SavedRecordRow parts = buildSavedRecordRow(row, "Name this loadout");
        view.loadoutNumber = parts.number;
        view.button = parts.openButton;
        view.loadoutName = parts.name;
        // Placed inside the open part of the row, so the attachment columns belong to the same tap
        // area as the number and the name.
        ui::Node columns = ui::Node(*parts.open).row("Attachments", {.spacing = space::m});
        view.attachments1 =
            &columns.text("Column1", "", type::attachmentList,
                          {.align = TextAnchor::UpperLeft, .width = 0, .flexWidth = 1});
        view.attachments2 =
            &columns.text("Column2", "", type::attachmentList,
                          {.align = TextAnchor::UpperLeft, .width = 0, .flexWidth = 1});
        view.loadoutNameInput = parts.nameInput;
        // Bound to the end of editing rather than to each keystroke, so a half-typed name is not
        // passed on.
        zv::ui::onChange(parts.nameInput->onEndEdit, view, &LoadoutRow::OnNameEdited);
        view.deleteButton = parts.deleteButton;
        row.add<zv::NavigationButton>().navigationEnabled = false;
    });
}

// The loadouts pane: the weapon's saved loadouts, with CLOSE.
LoadoutView& loadoutsPane(ui::Node panes, WeaponStatCard& card, WeaponStatAttachmentsGroup& group) {
    ui::Node list = panes.scroll(
        "LoadoutView", {},
        {.padding = {space::side, space::side, space::m, space::xl}, .spacing = space::s});
    card.loadoutView = &list.parent().object();
    auto& pane = list.parent().add<LoadoutView>();
    pane.rowContainer = &list.object();
    auto& lines = list.parent().add<ViewportRowCulling>();
    // One line is a row plus the gap below it. The gap is the list's own spacing, so if that
    // changes, this sum has to change with it, or the estimate is off by the difference for every
    // row.
    lines.lineEstimate = size::savedRecordRow + space::s;
    pane.rowList = &lines;
    pane.weaponStatAttachmentsGroup = &group;
    ui::Node title = list.row(LoadoutView::kTitleChild,
                              {.align = TextAnchor::MiddleLeft, .height = size::minTarget});
    title.text("Title", "MY LOADOUTS", type::screenTitle, {.wrap = false, .flexWidth = 1});
    ui::Node close = captionedButton(
        title, "Close",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "CLOSE");
    pane.closeButton = &close.get<zv::Button>();
    zv::ui::onTap(close, pane, &LoadoutView::Close);
    // Set while the pane is being built; the list holds only its title until loadouts are shown.
    pane.loadoutRowTemplate = loadoutRow();
    // Over the list, below its title, while there is nothing to list.
    pane.emptyState = &list.parent().text(
        "Empty", LoadoutView::kEmpty, type::bodyDim,
        {.align = TextAnchor::UpperCenter,
         .place = ui::Place::fill(
             {space::side, space::side, static_cast<int>(size::minTarget) + 2 * space::xl, 0})});
    // The text hangs from the scroll view and not from the list, so the rows do not push it down.
    // Its top inset, minTarget plus twice space::xl, clears the title row, which is minTarget
    // tall. It starts inactive.
    pane.emptyState->gameObject().setActive(false);
    list.parent().show(false);
    return pane;
}

} // namespace

// Children are stacked in the order they are added, so the order of the calls below is the order
// on screen. The references returned point at objects that belong to the scene, not to the
// returned struct.
WeaponStatCardScreen buildWeaponStatCard(ui::Node canvas, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("WeaponStatCard", {.color = palette::background});
    auto& card = screen.add<WeaponStatCard>();
    ui::Node bar = buildTopBar(screen, "STAT CARD", navigator);
    ui::Node compare = captionedButton(
        bar, "Compare",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "COMPARE", type::control, CaptionFit::OneLine);
    // COMPARE is wired here because its target is the card itself. OPTIONS opens something outside
    // this screen, so its button is returned for the caller to wire.
    ui::onTap(compare, card, &WeaponStatCard::OpenComparison);
    ui::Node options = captionedButton(
        bar, "Options",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "OPTIONS", type::control, CaptionFit::OneLine);

    // While the stats are scrolled the header, the slots and the filters fold to this line.
    ui::Node folded =
        screen.button("Folded", {.color = palette::surfaceRaised, .height = size::minTarget});
    folded.asRow({.padding = {space::side, space::side, 0, 0},
                  .spacing = space::m,
                  .align = TextAnchor::MiddleLeft});
    // The component is added to the screen and not to the strip, because the strip is hidden and
    // shown while the folding has to go on working.
    auto& fold = screen.add<FoldingHeader>();
    fold.strip = &folded.object();
    fold.title = &folded.text("Title", "", type::titleFit, {.wrap = false, .flexWidth = 1});
    folded.text("Show", "SHOW SLOTS", type::control, {.wrap = false});
    ui::onTap(folded, fold, &FoldingHeader::Unfold);
    // The strip starts hidden because the header, slots and filters are shown in full at first.
    folded.show(false);

    card.weaponStatCardHeader = &header(screen);
    WeaponStatAttachmentsGroup& group = attachmentSlots(screen, card);
    filterRow(screen, card);
    // The strip takes its title from the header's weapon name label, so the header has to be built
    // before this line.
    fold.titleSource = card.weaponStatCardHeader->weaponName.get();
    // The top bar is not among the parts, so it stays when these three fold away. card.filterBox
    // is already set by filterRow.
    fold.parts = {zv::ObjectRef(card.weaponStatCardHeader->gameObject()),
                  zv::ObjectRef(group.gameObject()), card.filterBox};

    // Takes all the height the parts above leave, so the space freed by folding them goes to the
    // panes.
    ui::Node panes = screen.panel("Panes", {.flexHeight = 1});
    card.weaponStatsContainer = &statsPane(panes, card);
    // Only the stats pane drives the folding; the other two panes scroll without it. statsPane has
    // to run first, as it sets statsScrollView.
    fold.scroll = card.statsScrollView->getComponent<zv::ScrollRect>();
    // The group opens both of these panes and they report back to it, so each side receives a
    // reference to the other.
    group.weaponStatAttachmentsSelection = &attachmentsPane(panes, card, group);
    group.loadoutView = &loadoutsPane(panes, card, group);
    // With a height of 0 it takes no room in the column, but the card still gets an object to
    // refer to.
    card.weaponStatSpeeds = &screen.panel("Speeds", {.height = 0}).object();

    // Hidden last, once everything is built and wired.
    screen.show(false);
    return {screen.object(), card, options.get<zv::Button>()};
}

} // namespace zorvik
