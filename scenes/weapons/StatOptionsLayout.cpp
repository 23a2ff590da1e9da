/*
 * Builds the stat options overlay of a weapon stat card and connects its controls to one
 * StatOptions component. buildStatOptions creates that component, links it with the card and
 * passes it to one helper per section; each helper appends its controls and stores or binds what
 * the component needs. The order of these calls is the order on the screen. Choices known here are
 * placed and bound at once, each standing for a string id, while the stat choices are left to a
 * template and two empty columns.
 */
#include "scenes/weapons/StatOptionsLayout.h"

#include "app/WeaponStatController.h"
#include "content/Definitions.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "scenes/frame/CaptionedButton.h"
#include "screens/charts/StatOptionButton.h"
#include "screens/charts/StatOptions.h"
#include "screens/weapons/WeaponStatCard.h"
#include "style/Style.h"

#include <string>
#include <utility>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// The face of a choice inside `cell`: a raised button across the cell with the label.
void optionFace(ui::Node cell, StatOptionButton& view) {
    // Sets the view's button and label, so it has to run before either is used, as placedOption
    // does when it writes the label.
    ui::Node face = cell.button("Button", {.color = palette::surfaceRaised});
    view.button = &face.get<zv::Button>();
    view.label = &face.text("Label", "", type::body,
                            {.align = TextAnchor::MiddleLeft,
                             .place = ui::Place::fill({.left = space::l, .right = space::l})});
}

// A stat option, built by the panel into its stat columns: one control high.
void statOption(ui::Node cell, StatOptionButton& view) {
    auto& element = cell.add<zv::LayoutElement>();
    // Template cells are given no box, so their height comes from this element. Minimum and
    // preferred height are equal and the flexible height is 0, which keeps a cell from shrinking
    // or stretching with its column.
    element.minHeight = size::minTarget;
    element.preferredHeight = size::minTarget;
    element.flexibleHeight = 0;
    optionFace(cell, view);
}

// A choice placed in the layout: it stands for `id` and reads `label`.
StatOptionButton& placedOption(ui::Node container, const std::string& id, const std::string& label,
                               const ui::Box& box) {
    // The id serves twice: as the name of the node and, below, as the value the tap handler
    // receives.
    ui::Node cell = container.panel(id, box);
    auto& view = cell.add<StatOptionButton>();
    optionFace(cell, view);
    view.buttonId = id;
    view.label->setText(label);
    return view;
}

// Returns the column that already holds the caption, so callers can chain .row() or .column() to
// place their choices under it.
ui::Node section(ui::Node body, std::string name, std::string caption) {
    ui::Node part = body.column(std::move(name), {.spacing = space::s});
    part.text("Caption", std::move(caption), type::caption,
              {.align = TextAnchor::LowerLeft, .wrap = false, .height = size::captionLine});
    return part;
}

// Two columns side by side, sharing the width.
ui::Node optionColumn(ui::Node columns, std::string name) {
    // Both columns start from width 0 and share the free space by equal weight, so the length of
    // their labels has no effect. With 620 to share and a gap of 20, each gets 300.
    return columns.column(std::move(name), {.spacing = space::s, .width = 0, .flexWidth = 1});
}

void header(ui::Node sheet, StatOptions& options) {
    ui::Node top = sheet.row(
        "Header",
        {.spacing = space::m, .align = TextAnchor::MiddleLeft, .height = size::minTarget});
    top.text("Title", "STAT OPTIONS", type::title, {.wrap = false, .flexWidth = 1});
    ui::Node done =
        captionedButton(top, "Done", {.color = palette::accent, .width = size::barButton}, "DONE",
                        type::onAccent, CaptionFit::OneLine);
    // One tap has two handlers, bound in this order: Close first, then Hide. Both are needed, as
    // DONE has to rebuild the card as well as hide the panel.
    ui::onTap(done, options, &StatOptions::Close);
    ui::onTap(done, options, &StatOptions::Hide);
}

void health(ui::Node body, StatOptions& options) {
    ui::Node part = body.column("HealthSection", {.spacing = space::s});
    ui::Node line = part.row("HealthLine", {.height = size::captionLine});
    line.text("Caption", "TARGET HEALTH", type::caption,
              {.align = TextAnchor::LowerLeft, .wrap = false, .flexWidth = 1});
    options.healthText = &line.text("HealthValue", "", type::captionAccent,
                                    {.align = TextAnchor::LowerRight, .wrap = false});
    // The slider moves over positions in healthValues and not over health itself: four values give
    // the positions 0 to 3. The list must hold at least one entry, since size() is unsigned and 0
    // - 1 would wrap to a huge number. It is read right after the component was added, so it has
    // to be filled by then.
    const auto lastPosition = static_cast<float>(options.healthValues.size() - 1);
    zv::Slider& slider = part.slider("HealthSlider",
                                     {.track = palette::outline,
                                      .fill = palette::accent,
                                      .handle = palette::text,
                                      .handleSize = size::sliderHandle,
                                      .min = 0,
                                      .max = lastPosition,
                                      .wholeNumbers = true},
                                     {.height = size::minTarget});
    options.healthSlider = &slider;
    // Bound after the slider has its range, so setting the range up cannot reach the handler.
    ui::onChange(slider.onValueChanged, options, &StatOptions::onSliderRangeChange);
}

void stats(ui::Node body, StatOptions& options) {
    ui::Node columns =
        section(body, "StatsSection", "STATS").row("StatColumns", {.spacing = space::m});
    options.statsContainer1 = &optionColumn(columns, "StatsContainer1").object();
    options.statsContainer2 = &optionColumn(columns, "StatsContainer2").object();
    // statOption builds only the face. Unlike placedOption it sets no id, no text and no tap, so
    // whoever makes a cell from this template has to supply them.
    options.optionButtonTemplate = ui::templateOf<StatOptionButton>("StatOption", statOption);
}

// The single body parts in the first column, the averages in the second.
void bodyOptions(ui::Node body, StatOptions& options) {
    ui::Node columns = section(body, "BodyOptionsSection", "DAMAGE TABLE ROWS")
                           .row("BodyOptionColumns", {.spacing = space::m});
    ui::Node first = optionColumn(columns, "BodyOptionsContainer1");
    ui::Node second = optionColumn(columns, "BodyOptionsContainer2");
    options.bodyOptionsContainer1 = &first.object();
    options.bodyOptionsContainer2 = &second.object();
    // Integer division: of 8 definitions 4 go to the first column, of 7 only 3, and the second
    // column takes the odd one. The split goes by position alone, so the single parts must come
    // first in the definitions and be as many as the averages.
    const std::size_t half = Definitions::BodyOptionDefinitions.size() / 2;
    std::size_t index = 0;
    for (const auto& [key, label] : Definitions::BodyOptionDefinitions) {
        // The index is compared before it is raised: with a half of 4, the indices 0 to 3 go to
        // the first column and 4 starts the second.
        StatOptionButton& option = placedOption(index++ < half ? first : second, std::string(key),
                                                std::string(label), {.height = size::minTarget});
        ui::onTap(*option.button, options, &StatOptions::SelectBodyOption, option.buttonId);
    }
}

void ttkOptions(ui::Node body, StatOptions& options) {
    ui::Node list = section(body, "TTKSection", "TIME TO KILL ADDS")
                        .column("TTKContainer", {.spacing = space::s});
    options.ttkContainer = &list.object();
    // The first string of a pair is the id passed to SelectTTKOption, the second is only shown. A
    // caption can be reworded freely, an id only together with the code that reads it.
    for (const auto& [id, label] :
         {std::pair{"TRIGGER_DELAY", "TRIGGER DELAY"}, std::pair{"ADS_SPEED", "ADS SPEED"},
          std::pair{"SPRINT_TO_FIRE", "SPRINT TO FIRE"}}) {
        StatOptionButton& option = placedOption(list, id, label, {.height = size::minTarget});
        ui::onTap(*option.button, options, &StatOptions::SelectTTKOption, option.buttonId);
    }
}

void dpsOptions(ui::Node body, StatOptions& options) {
    ui::Node row = section(body, "DPSSection", "DAMAGE PER SECOND")
                       .row("DPSContainer", {.spacing = space::m, .spread = true});
    options.dpsContainer = &row.object();
    // Id and caption read the same here but keep their separate roles: only the first reaches
    // SelectDPSOption.
    for (const auto& [id, label] :
         {std::pair{"STANDARD", "STANDARD"}, std::pair{"ALTERNATIVE", "ALTERNATIVE"}}) {
        StatOptionButton& option =
            placedOption(row, id, label, {.width = 0, .height = size::minTarget, .flexWidth = 1});
        ui::onTap(*option.button, options, &StatOptions::SelectDPSOption, option.buttonId);
    }
}

// The expected row of the TTK and SHOTS tables: its switch, then the head share in 5 % steps.
void expectedOption(ui::Node body, StatOptions& options) {
    ui::Node part = section(body, "ExpectedSection", "EXPECTED TIME TO KILL");
    // The text for a share of 50 is just the starting label. Being a single switch, the option is
    // bound without its id and is kept as a pointer instead.
    StatOptionButton& option =
        placedOption(part, "EXPECTED", StatOptions::ExpectedLabel(50), {.height = size::minTarget});
    ui::onTap(*option.button, options, &StatOptions::ToggleExpected);
    options.expectedOption = &option;
    // Positions count steps and not percent: with steps of 5 the maximum is 100 / 5 = 20, and
    // position 10 stands for 50 %. The step has to divide 100 evenly, or the last position would
    // not mean 100 %.
    zv::Slider& slider =
        part.slider("ExpectedShareSlider",
                    {.track = palette::outline,
                     .fill = palette::accent,
                     .handle = palette::text,
                     .handleSize = size::sliderHandle,
                     .min = 0,
                     .max = static_cast<float>(100 / WeaponStatController::kExpectedHeadShareStep),
                     .wholeNumbers = true},
                    {.height = size::minTarget});
    options.expectedSlider = &slider;
    ui::onChange(slider.onValueChanged, options, &StatOptions::onExpectedShareChange);
}

} // namespace

zv::GameObject& buildStatOptions(ui::Node parent, WeaponStatCard& card) {
    ui::Node panel =
        parent.panel("StatOptions", {.color = palette::background, .place = ui::Place::fill()});
    auto& options = panel.add<StatOptions>();
    // Card and panel are linked both ways, so each can reach the other. The card has room for one
    // panel: building a second for it replaces this pointer.
    options.weaponStatCard = &card;
    card.optionsPanel = &panel.object();

    // The bottom padding is 0 because the scroll content brings its own, which lets the choices
    // scroll right down to the edge of the panel.
    ui::Node sheet = panel.column(
        "Sheet", {.padding = {space::side, space::side, space::l, 0}, .spacing = space::m});
    header(sheet, options);
    ui::Node body = sheet.scroll("OptionsScroll", {.flexHeight = 1},
                                 {.padding = {0, 0, 0, space::side}, .spacing = space::xl});
    health(body, options);
    stats(body, options);
    bodyOptions(body, options);
    ttkOptions(body, options);
    dpsOptions(body, options);
    expectedOption(body, options);

    panel.show(false);
    return panel;
}

} // namespace zorvik
