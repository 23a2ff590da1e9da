/*
 * Builds the camos screen as a column: top bar, mode buttons, scrolling list and progress panel.
 * CamosView is added first, because the buttons and sliders built after it bind their events to
 * its methods and the builders store what they create in its fields. The list receives only a
 * caption and a template here: the class template carries two row templates, and each row template
 * carries its boxes. The finished screen is returned hidden, with the views left to fill in names,
 * steps and progress.
 */
#include "scenes/camos/CamosLayout.h"

#include "content/Definitions.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "scenes/camos/CamoBoxLayout.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/camos/CamoWeaponBox.h"
#include "screens/camos/CamosView.h"
#include "screens/camos/CamosWeaponClass.h"
#include "screens/camos/CamosWeaponRow.h"
#include "style/Style.h"
#include "widgets/ViewportRowCulling.h"
#include "widgets/ZVButton.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// The ten boxes of a weapon, five a line, in camo-name order.
zv::Template weaponRow(std::string name) {
    // The lambda receives both the row's node and its CamosWeaponRow, so each piece is stored in
    // the view's field as soon as it is created.
    return ui::templateOf<CamosWeaponRow>(name, [](ui::Node row, CamosWeaponRow& view) {
        row.asColumn({.spacing = space::xs, .fitHeight = ui::Fit::Preferred});
        view.weaponNameTitle =
            &row.text("WeaponName", "", type::heading, {.wrap = false, .height = 52});
        ui::Node boxes = row.grid("Boxes", {.spacing = space::xs,
                                            .cell = size::camoBox,
                                            .columns = size::camoColumns,
                                            .fitHeight = ui::Fit::Preferred});
        // Pairs the view's box fields with the camo names by position: the first field gets
        // CamoNames[0], the second CamoNames[1]. The order of boxes() must therefore match
        // CamoNames, and it must not yield more fields than there are names.
        std::size_t i = 0;
        for (zv::Ref<CamoWeaponBox>* field : view.boxes()) {
            const std::string camoName(Definitions::CamoNames[i++]);
            // No caption is passed, since the camo names stand once above the rows, in the
            // columnNames grid.
            CamoBox parts = camoBox(boxes, camoName);
            auto& box = parts.button.add<CamoWeaponBox>();
            box.button = &parts.button.get<zv::Button>();
            box.camoValue = parts.value;
            box.completedFill = parts.fill;
            // The box keeps two text colours because the completed fill changes the ground behind
            // the step: the usual one for the raised surface, a dark one for the accent colour.
            box.valueColor = type::camoStep.color;
            box.completedValueColor = palette::textOnAccent;
            *field = &box;
        }
    });
}

// The names of the ten columns for one game and mode, laid out like the boxes. The name keeps
// the heading through rebuilds of the rows.
ui::Node columnNames(ui::Node container, const std::string& name, std::string_view labelColumn) {
    // Spacing and column count repeat those of the box grid in weaponRow. The names stand over
    // their boxes only while these agree and camoColumnName is as wide as camoBox.
    ui::Node names = container.grid(name, {.spacing = space::xs,
                                           .cell = size::camoColumnName,
                                           .columns = size::camoColumns,
                                           .fitHeight = ui::Fit::Preferred});
    for (std::string_view camo : Definitions::CamoNames) {
        // A camo without a value in this label column still gets a cell, with empty text. Skipping
        // it would move every later name one column to the left, over the wrong box.
        names.text(std::string(camo),
                   std::string(Definitions::CamoValue(camo, labelColumn).value_or("")),
                   type::detail, {.align = TextAnchor::LowerCenter, .wrap = false});
    }
    return names;
}

// Both fold buttons get the same fixed size, so the heading looks alike whichever of them is
// visible.
zv::Button& foldButton(ui::Node line, const std::string& name, const std::string& text) {
    ui::Node button = captionedButton(
        line, name,
        {.color = palette::surfaceRaised, .width = size::foldButton, .height = size::minTarget},
        text, type::control, CaptionFit::OneLine);
    return button.get<zv::Button>();
}

// One weapon class: name and fold buttons, the completion line and bar, the column names and
// the rows.
zv::Template weaponClass() {
    // The section's height follows its content, so folding the rows away also closes the gap they
    // leave in the list.
    return ui::templateOf<CamosWeaponClass>("CamoWeaponClass", [](ui::Node section,
                                                                  CamosWeaponClass& view) {
        section.add<zv::Image>().color = palette::surface;
        section.asColumn({.padding = {space::m, space::m, space::m, space::l},
                          .spacing = space::s,
                          .fitHeight = ui::Fit::Preferred});
        ui::Node top = section.row(
            "Heading",
            {.spacing = space::m, .align = TextAnchor::MiddleLeft, .height = size::minTarget});
        // The title takes the width left over by the fold buttons, which pushes them to the right
        // edge of the heading.
        view.weaponClassTitle =
            &top.text("WeaponClass", "", type::title, {.wrap = false, .flexWidth = 1});
        view.showButton = &foldButton(top, "Show", "SHOW");
        view.hideButton = &foldButton(top, "Hide", "HIDE");
        ui::onTap(*view.showButton, view, &CamosWeaponClass::Show);
        ui::onTap(*view.hideButton, view, &CamosWeaponClass::Hide);
        // A section starts unfolded, with its rows visible, so only HIDE is offered at first.
        view.showButton->gameObject().setActive(false);

        view.progressText = &section.text("Progress", "", type::detail,
                                          {.wrap = false, .height = size::captionLine});
        ui::Node track = section.panel(
            "ProgressBar", {.color = palette::surfaceRaised, .height = size::progressBar});
        zv::Image& bar = track.image("Fill", {.color = palette::accent});
        // The fill amount applies to an image of the Filled type, which shows only that share of
        // its area. At 0 the bar is empty until the view sets its progress.
        bar.type = zv::Image::Type::Filled;
        bar.setFillAmount(0);
        view.progressBar = &bar;

        // Column names and rows share this container, so one object can be shown or hidden to fold
        // the whole section.
        ui::Node rows = section.column("CamoWeaponsContainer",
                                       {.spacing = space::m, .fitHeight = ui::Fit::Preferred});
        view.camoWeaponsContainer = &rows.object();
        const std::string names(CamosWeaponClass::kColumnNames);
        // All three headings are built up front under the common prefix, and they differ in suffix
        // and label column. They are kept in separate fields so that the view can show the one
        // that fits the game and mode.
        view.camoNames = &columnNames(rows, names + "MW", "MW-Label").object();
        view.cwCamoNames = &columnNames(rows, names + "CW", "CW-Label").object();
        view.cwZombiesCamoNames = &columnNames(rows, names + "Zombies", "CWZombies-Label").object();
        // Both row templates come from the same builder and differ only in name; a change in
        // weaponRow affects both.
        view.camoWeaponRowTemplate = weaponRow("CamoWeaponRow");
        view.cwCamoWeaponRowTemplate = weaponRow("CWCamoWeaponRow");
    });
}

zv::Button& modeButton(ui::Node box, const std::string& name, const std::string& text,
                       CamosView& view, int mode) {
    // A width of 0 with a flexible width of 1 makes the mode buttons split the line equally,
    // whatever the length of their texts.
    ui::Node button = captionedButton(
        box, name,
        {.color = zv::Color::white(), .width = 0, .height = size::minTarget, .flexWidth = 1}, text,
        type::control, CaptionFit::OneLine);
    // The mode number is bound to the tap, so one handler serves both buttons.
    ui::onTap(button, view, &CamosView::SelectGameMode, mode);
    return button.get<zv::Button>();
}

// A step slider over its band of `count` step labels, each centred on its position.
zv::Slider& stepSlider(ui::Node area, const std::string& name, int count,
                       std::vector<zv::Ref<zv::Label>>& labels, CamosView& view) {
    // Positions count from 0, so the maximum is count - 1: ten steps give the whole values 0 to 9,
    // six give 0 to 5.
    zv::Slider& slider = area.slider(name,
                                     {.track = palette::outline,
                                      .fill = palette::accent,
                                      .handle = palette::text,
                                      .handleSize = size::sliderHandle,
                                      .min = 0,
                                      .max = static_cast<float>(count - 1),
                                      .wholeNumbers = true},
                                     {.height = size::stepSlider});
    // The labels are children of the slider's own object, so they move, show and hide together
    // with it.
    ui::Node band(slider.gameObject());
    ui::Node steps = band.panel(
        "StepLabels", {.place = ui::Place::bottom(size::stepLabelBand, size::sliderHandle / 2)});
    for (int p = 0; p < count; ++p) {
        // Spreads the labels evenly from 0 at the left end to 1 at the right. With a count of 6,
        // step 2 sits at 2 / 5 = 0.4, the same share of the range that the slider has at value 2.
        // The count must be at least 2, or the division is by zero.
        const float x = static_cast<float>(p) / static_cast<float>(count - 1);
        // Labels are appended in step order, so with a vector that was empty before, index p is
        // the label of step p.
        labels.emplace_back(
            &steps.text("Step" + std::to_string(p), "", type::stepLabel,
                        {.align = TextAnchor::MiddleCenter,
                         .wrap = false,
                         .place = ui::Place::at({x, 0.5f}, {0, 0},
                                                {size::camoBox.x / 2, size::stepLabelBand})}));
    }
    // Value changes and the release of the pointer go to separate handlers, so the view can follow
    // a drag while it runs and act once when it ends.
    ui::onChange(slider.onValueChanged, view, &CamosView::onSliderChange);
    zv::Ref<CamosView> owner(&view);
    slider.onPointerUpActions.addListener(owner, [owner] { owner->onSliderReleased(); });
    return slider;
}

// What a box's tap opens: directions, the slider of the game, the actions on the weapon.
void progressPanel(ui::Node screen, CamosView& view) {
    // As tall as what it shows: the instructions, or the opened box's panel.
    ui::Node panel = screen.column("ProgressPanel",
                                   {.color = palette::surface, .fitHeight = ui::Fit::Preferred});
    panel.image("AccentRule",
                {.color = palette::accent, .place = ui::Place::top(size::accentRule)});

    // The instructions and the progress area are alternatives in the same panel; the panel's
    // height follows whichever is visible.
    ui::Node info =
        panel.column("MainInfoText", {.padding = {space::side, space::side, space::xl, space::xl},
                                      .spacing = space::m,
                                      .height = size::camoInfoText});
    info.text("Title", "TRACK YOUR CAMOS", type::title, {.wrap = false, .height = 60});
    info.text("Text",
              "Tap a box to open its challenge, then move the slider to the step you have "
              "reached. X marks a completed camo; \u2013 a challenge not started. Every change is "
              "saved at once.",
              type::body, {.align = TextAnchor::UpperLeft, .flexHeight = 1});
    view.mainInfoText = &info.object();

    ui::Node area =
        panel.column("CamoProgressArea", {.padding = {space::side, space::side, space::l, space::l},
                                          .spacing = space::s,
                                          .fitHeight = ui::Fit::Preferred});
    view.camoStepDirections =
        &area.text("Directions", "", type::bodyFit,
                   {.align = TextAnchor::UpperLeft, .height = size::camoDirections});
    // Both sliders are created in the same area, each with its own label vector, because their
    // step counts differ: 10 positions here, 6 for the CW one.
    view.camoProgressSlider = &stepSlider(area, "CamoProgressSlider", 10, view.stepLabels, view);
    view.cwCamoProgressSlider =
        &stepSlider(area, "CWCamoProgressSlider", 6, view.cwStepLabels, view);

    ui::Node actions = area.row("Actions", {.spacing = space::m, .height = size::minTarget});
    // This button takes the width that the two fixed-width buttons beside it leave free.
    ui::Node complete = captionedButton(
        actions, "MarkAllComplete", {.color = palette::surfaceRaised, .width = 0, .flexWidth = 1},
        "MARK ALL COMPLETE", type::control, CaptionFit::OneLine);
    ui::onTap(complete, view, &CamosView::MarkAllComplete);

    ui::Node favourite = actions.button(
        "Favourite", {.color = palette::accent, .width = size::wideActionButton + 80});
    zv::Image& frame = favourite.get<zv::Image>();
    frame.type = zv::Image::Type::Sliced;
    auto& toggle = favourite.add<ZVButton>();
    toggle.image = &frame;
    toggle.label = &caption(favourite, "FAVOURITE", type::control, CaptionFit::OneLine);
    toggle.selectedColor = palette::textOnAccent;
    toggle.deselectedColor = palette::text;
    // Called once the image, label and colours are set, so that the deselected look has everything
    // it draws on.
    toggle.Select(false);
    view.favoriteButton = &toggle;
    ui::onTap(favourite, view, &CamosView::MarkAsFavorite);

    ui::Node close = captionedButton(actions, "Close",
                                     {.color = palette::surfaceRaised, .width = size::barButton},
                                     "CLOSE", type::control, CaptionFit::OneLine);
    ui::onTap(close, view, &CamosView::CloseBox);

    view.camoProgressArea = &area.object();
    // Hidden only after everything in it is wired; until a box is opened the instructions are what
    // the player sees.
    area.show(false);
}

} // namespace

zv::GameObject& buildCamos(ui::Node canvas, const ui::Place& place, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("Camos", {.color = palette::background, .place = place});
    auto& view = screen.add<CamosView>();
    buildTopBar(screen, "CAMOS", navigator);

    ui::Node modes = screen.row("CWBox", {.padding = {space::side, space::side, space::m, 0},
                                          .spacing = space::m,
                                          .height = size::minTarget + space::m});
    // SelectGameMode receives these numbers as they stand, so 1 and 2 must keep matching the
    // view's own reading of them.
    view.cwMultiplayerButton = &modeButton(modes, "Multiplayer", "MULTIPLAYER", view, 1);
    view.cwZombiesButtonButton = &modeButton(modes, "Zombies", "ZOMBIES", view, 2);
    view.CWBox = &modes.object();

    // The list takes the height left by the other parts, so it shrinks when the progress panel
    // below grows for an opened box.
    ui::Node list = screen.scroll(
        "List", {.flexHeight = 1},
        {.padding = {space::side, space::side, space::m, space::xl}, .spacing = space::l});
    list.named("CamosContainer");
    view.camosContainer = &list.object();
    // Row culling sits on the parent of the scrolled content, not on the content itself, which
    // moves while scrolling.
    view.rowCulling = &list.parent().add<ViewportRowCulling>();
    // The caption lives in the same container that the view is given for its list, and its name
    // comes from the view's own constant; the two have to stay in step.
    list.text(std::string(CamosView::kColumnNames), "CAMO CHALLENGES BY WEAPON CLASS",
              type::caption, {.align = TextAnchor::LowerLeft, .height = size::captionLine});
    view.camoWeaponClassTemplate = weaponClass();

    progressPanel(screen, view);
    // The screen stays hidden until it is opened through the navigator, whose action calls
    // CamosView::Initialize.
    screen.show(false);
    return screen;
}

} // namespace zorvik
