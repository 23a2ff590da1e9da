/*
 * Builds the home screen's camo card and the detail panel that belongs to it. The card is a
 * template that makes one box per camo and ties each to a field of its view. The panel is built
 * once, at the call, and its view gets the labels, the step slider and the stop button. Closing
 * goes through the main menu, which owns the showing of the box around the panel.
 */
#include "scenes/home/CamosQuickAccessLayout.h"

#include "content/Definitions.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "scenes/camos/CamoBoxLayout.h"
#include "scenes/frame/CaptionedButton.h"
#include "screens/camos/TrackerSlider.h"
#include "screens/camos/TrackerSliderLabel.h"
#include "screens/home/CamoBoxQuickAccess.h"
#include "screens/home/CamosQuickAccess.h"
#include "screens/home/MainMenu.h"
#include "screens/home/QuickAccessInfoView.h"
#include "style/Style.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// A label for one step of the slider. Anchored to the middle of its parent across and to the full
// height up and down, it keeps a fixed width and follows the parent's height. With a camo box 160
// wide the label is 80 wide.
zv::Template stepLabel() {
    return ui::templateOf<TrackerSliderLabel>(
        "StepLabel", [](ui::Node node, TrackerSliderLabel& view) {
            node.object().rect.anchorMin = {0.5f, 0.0f};
            node.object().rect.anchorMax = {0.5f, 1.0f};
            node.object().rect.sizeDelta = {size::camoBox.x / 2, 0.0f};
            view.label = &node.text("Text", "", type::stepLabel,
                                    {.align = TextAnchor::MiddleCenter, .wrap = false});
        });
}

} // namespace

// The card is a header of picture and names over a grid of camo boxes. The picture starts clear
// and the weapon's name empty, both held by the view.
zv::Template camosQuickAccessCard() {
    return ui::templateOf<CamosQuickAccess>(
        "CamosQuickAccess", [](ui::Node card, CamosQuickAccess& view) {
            card.add<zv::Image>().color = palette::surface;
            card.asColumn({.padding = {space::m, space::m, space::m, space::m},
                           .spacing = space::s,
                           .height = size::camoCard});
            ui::Node top = card.row("Header", {.spacing = space::m,
                                               .align = TextAnchor::MiddleLeft,
                                               .height = size::camoCardPicture.y});
            view.weaponImage = &top.image("Picture", {.color = zv::Color::clear(),
                                                      .width = size::camoCardPicture.x,
                                                      .height = size::camoCardPicture.y});
            view.weaponImage->preserveAspect = true;
            ui::Node names = top.column("Names", {.spacing = space::xs, .flexWidth = 1});
            view.weaponNameTitle =
                &names.text("WeaponName", "", type::titleFit, {.wrap = false, .height = 60});
            ui::Node mode = names.row("ModeTitle", {.height = size::captionLine});
            mode.text("Mode", "ZOMBIES", type::captionAccent, {.wrap = false});
            // Holds the row and not its text, so hiding it removes the whole line.
            view.modeTitle = &mode.object();

            // The grid grows with its rows, but the card's height is fixed: more boxes or fewer
            // columns also need a larger size::camoCard.
            ui::Node boxes = card.grid("Boxes", {.spacing = space::xs,
                                                 .cell = size::camoBox,
                                                 .columns = size::camoColumns,
                                                 .fitHeight = ui::Fit::Preferred});
            // Walks the camo names in step with the view's fields: the first field gets
            // CamoNames[0], the second CamoNames[1]. The two must keep the same order, and there
            // must be at least as many names as fields.
            std::size_t i = 0;
            for (zv::Ref<CamoBoxQuickAccess>* field : view.boxes()) {
                const std::string camoName(Definitions::CamoNames[i++]);
                CamoBox parts = camoBox(boxes, camoName);
                // The component is added to the button that camoBox made and refers to that box's
                // value and fill. Both text colours are handed over because a completed box has
                // the fill behind its value.
                auto& box = parts.button.add<CamoBoxQuickAccess>();
                box.button = &parts.button.get<zv::Button>();
                box.camoValue = parts.value;
                box.completedFill = parts.fill;
                box.valueColor = type::camoStep.color;
                box.completedValueColor = palette::textOnAccent;
                *field = &box;
            }
        });
}

// Fills the given box with title, description, progress and buttons. It returns the panel inside
// the box, not the box, so the caller has to keep and hide the box itself.
zv::GameObject& buildQuickAccessInfo(ui::Node box, MainMenu& menu) {
    ui::Node panel =
        box.column("QuickAccessInfo", {.padding = {space::side, space::side, space::xl, space::xl},
                                       .spacing = space::m,
                                       .place = ui::Place::fill()});
    auto& view = panel.add<QuickAccessInfoView>();
    view.title = &panel.text("Title", "", type::titleFit, {.wrap = false, .height = 64});
    view.description =
        &panel.text("Description", "", type::body, {.align = TextAnchor::UpperLeft, .height = 96});

    ui::Node figures = panel.row(
        "Figures",
        {.spacing = space::m, .align = TextAnchor::MiddleLeft, .height = size::camoProgress});
    // The fixed width keeps the slider beside it from shifting when the figure gets longer or
    // shorter.
    view.progress = &figures.text("Progress", "", type::progressFigure,
                                  {.align = TextAnchor::MiddleCenter, .width = 260});
    ui::Node sliderArea =
        figures.column("TrackerSlider", {.align = TextAnchor::MiddleLeft, .flexWidth = 1});
    auto& tracker = sliderArea.add<TrackerSlider>();
    // Whole numbers only, so the handle rests on steps and not between them.
    zv::Slider& slider = sliderArea.slider("Slider",
                                           {.track = palette::outline,
                                            .fill = palette::accent,
                                            .handle = palette::text,
                                            .handleSize = size::sliderHandle,
                                            .wholeNumbers = true},
                                           {.height = size::stepSlider});
    tracker.slider = &slider;
    view.trackerSlider = &tracker;
    // The labels are placed inside the slider's own object and so share its width. The band is
    // inset by half a handle, because the handle's centre stops that far from either end.
    ui::Node labels(slider.gameObject());
    tracker.labelsContainer =
        &labels
             .panel("Labels",
                    {.place = ui::Place::bottom(size::stepLabelBand, size::sliderHandle / 2)})
             .object();
    tracker.labelTemplate = stepLabel();

    ui::Node actions = panel.row("Actions", {.spacing = space::m, .height = size::minTarget});
    // Takes the width that the fixed CLOSE button leaves. No tap is bound at this point; the view
    // receives the button instead.
    ui::Node stop = captionedButton(actions, "StopTracking",
                                    {.color = palette::danger, .width = 0, .flexWidth = 1},
                                    "STOP TRACKING", type::onDanger, CaptionFit::OneLine);
    view.stopTrackingButton = &stop.get<zv::Button>();
    ui::Node close = captionedButton(
        actions, "Close", {.color = palette::surfaceRaised, .width = size::wideActionButton},
        "CLOSE", type::control, CaptionFit::OneLine);
    // The bound false is passed along with each tap, so CLOSE asks the menu to hide the box.
    ui::onTap(close, menu, &MainMenu::ShowQuickAccessBox, false);
    return panel.object();
}

} // namespace zorvik
