/*
 * Builds the stat charts screen: a strip of tabs and actions, a range slider, and under them one
 * body shared by the ranked chart, the option builder and the saved charts. The helpers add their
 * parts to the tree, store what the view needs in StatChartsView and, where there is input, bind
 * it to the view's methods, so the view must be attached before they run. Rows and options are not
 * made here: the view gets templates for them. The screen is hidden once everything is built.
 */
#include "scenes/charts/StatChartsLayout.h"

#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/SavedRecordRowLayout.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/charts/SavedChartRow.h"
#include "screens/charts/StatChartOptionButton.h"
#include "screens/charts/StatChartRow.h"
#include "screens/charts/StatChartsView.h"
#include "screens/weapons/WeaponStatCard.h"
#include "style/Style.h"
#include "widgets/FilterButton.h"
#include "widgets/ViewportRowCulling.h"
#include "widgets/ZVButton.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// A tab: a frame filled while its state shows (the option colours, on the light ground).
ui::Node tab(ui::Node row, const std::string& name, const std::string& text,
             zv::Ref<ZVButton>& to) {
    // Width 0 with a flexible share of 1 lets the buttons of the row divide its width evenly,
    // whatever their captions. The ZVButton is also written to the caller's reference, so that the
    // view gets the component while the returned node is used to bind the tap.
    ui::Node button = row.button(name, {.color = palette::surface, .width = 0, .flexWidth = 1});
    zv::Image& frame = button.get<zv::Image>();
    frame.type = zv::Image::Type::Sliced;
    auto& view = button.add<ZVButton>();
    view.image = &frame;
    view.selectedColor = palette::selected;
    view.deselectedColor = palette::deselected;
    view.label = &caption(button, text, type::control, CaptionFit::OneLine);
    to = &view;
    return button;
}

// CREATE CHART or SAVE CHART: one of them shows at a time, in the same place.
ui::Node action(ui::Node row, const std::string& name, const std::string& text,
                zv::Ref<ZVButton>& to) {
    ui::Node button = row.button(name, {.color = palette::accent, .width = 0, .flexWidth = 1});
    auto& view = button.add<ZVButton>();
    view.image = &button.get<zv::Image>();
    view.label = &caption(button, text, type::controlOnAccent, CaptionFit::OneLine);
    to = &view;
    return button;
}

// The strip of two tabs and two actions. Each line does two things in one call: the helper fills
// the view's field through its last argument, and the node it returns is bound to a method of the
// view.
void tabs(ui::Node screen, StatChartsView& view) {
    // The height is one tap target plus the padding above and below, which leaves the buttons the
    // full target height.
    ui::Node row = screen.row("Tabs", {.color = palette::paper,
                                       .padding = {space::side, space::side, space::s, space::s},
                                       .spacing = space::s,
                                       .height = size::minTarget + 2 * space::s});
    ui::onTap(tab(row, "NewChart", "NEW CHART", view.newChartButton), view,
              &StatChartsView::ShowOptions);
    ui::onTap(tab(row, "MyCharts", "MY CHARTS", view.myChartsButton), view,
              &StatChartsView::ShowLoadChart);
    // The cast picks the form of Initialize that takes no arguments and returns nothing, since the
    // address of an overloaded method does not tell by itself which one is meant.
    ui::onTap(action(row, "CreateChart", "CREATE CHART", view.createChartButton), view,
              static_cast<void (StatChartsView::*)()>(&StatChartsView::Initialize));
    ui::onTap(action(row, "SaveChart", "SAVE CHART", view.saveChartButton), view,
              &StatChartsView::Save);
}

// The slider reaches beyond the longest damage band of any weapon; a saved chart at a longer
// range keeps it (the slider then stands at its end).
constexpr float kSliderMetres = 300;

// The range caption and the slider, in half metres.
void range(ui::Node screen, StatChartsView& view) {
    ui::Node part = screen.column("Range", {.color = palette::surface,
                                            .padding = {space::side, space::side, space::s, 0},
                                            .spacing = 0});
    view.rangePart = &part.object();
    ui::Node line = part.row("RangeLine", {.height = size::captionLine});
    view.rangeLabel = &line.text("RangeLabel", "Range:", type::caption,
                                 {.align = TextAnchor::LowerLeft, .wrap = false, .flexWidth = 1});
    view.rangeText = &line.text("RangeText", "", type::captionAccent,
                                {.align = TextAnchor::LowerRight, .wrap = false});
    // The slider counts half metres in whole steps, so its end is 300 * 2 = 600 and a range of
    // 25.5 m is step 51. Code that reads or sets its value has to convert by the same factor of
    // two.
    zv::Slider& slider = part.slider("RangeSlider",
                                     {.track = palette::outline,
                                      .fill = palette::accent,
                                      .handle = palette::text,
                                      .handleSize = size::sliderHandle,
                                      .min = 0,
                                      .max = kSliderMetres * 2,
                                      .wholeNumbers = true},
                                     {.height = size::minTarget});
    view.rangeSlider = &slider;
    ui::onChange(slider.onValueChanged, view, &StatChartsView::onSliderRangeChange);
}

// One ranked weapon: place, name and value, tappable as a whole.
zv::Template chartRow() {
    return ui::templateOf<StatChartRow>("StatChartRow", [](ui::Node row, StatChartRow& view) {
        row.sized({.height = size::minTarget});
        ui::Node button = row.button("Button", {.color = palette::surfaceRaised});
        view.button = &button.get<zv::Button>();
        // The marker is added before Face and so lies under the texts. Neither it nor its stripe
        // is a raycast target, so touches on them are left to the button.
        zv::Image& marker =
            button.image("Highlight", {.color = palette::outline, .place = ui::Place::fill()});
        marker.raycastTarget = false;
        ui::Node(marker.gameObject())
            .image("Stripe", {.color = palette::accent, .place = ui::Place::left(size::stripe)})
            .raycastTarget = false;
        view.highlight = &marker.gameObject();
        ui::Node face = button.row("Face", {.padding = {space::m, space::m, 0, 0},
                                            .spacing = space::m,
                                            .align = TextAnchor::MiddleLeft,
                                            .place = ui::Place::fill()});
        view.orderNumber =
            &face.text("OrderNumber", "", type::number, {.wrap = false, .width = size::chartPlace});
        view.weaponName = &face.text("WeaponName", "", type::body, {.wrap = false, .flexWidth = 1});
        view.stat =
            &face.text("Stat", "", type::number, {.align = TextAnchor::MiddleRight, .wrap = false});
        // A row starts without the highlight. The stripe is a child of the marker, so switching
        // the marker alone covers both.
        marker.gameObject().setActive(false);
    });
}

// The chart: its title over the ranked rows, which scroll under it.
void chart(ui::Node body, StatChartsView& view) {
    ui::Node pane = body.column("Chart", {.place = ui::Place::fill()});
    ui::Node title =
        pane.panel("ChartTitle", {.color = palette::surface, .height = size::chartTitle});
    view.statNameLabel =
        &title.text("StatName", "", type::title,
                    {.align = TextAnchor::MiddleLeft,
                     .place = ui::Place::fill({.left = space::side, .right = space::side})});
    // Only the rows in view are built. The gap above the first row and below the last is
    // one row gap more than the list's padding.
    ui::Node rows = pane.scroll(
        "RowsScroll", {.flexHeight = 1},
        {.padding = {space::side, space::side, space::s + space::xs, space::xl + space::xs},
         .spacing = space::xs});
    rows.named("StatChartRows");
    view.statChartRows = &rows.object();
    auto& lines = rows.parent().add<ViewportRowCulling>();
    // The estimate is the height of a row plus the gap to the next, in step with the height set in
    // chartRow and the spacing of the list above: change them together.
    lines.lineEstimate = size::minTarget + space::xs;
    view.chartList = &lines;
    view.statChartRowTemplate = chartRow();
    view.chartView = &pane.object();
}

// A builder option: a frame around its label, filled while chosen.
zv::Template optionButton() {
    return ui::templateOf<StatChartOptionButton>(
        "Option", [](ui::Node cell, StatChartOptionButton& view) {
            ui::Node button = cell.button("Button", {.color = palette::selected});
            zv::Image& frame = button.get<zv::Image>();
            frame.type = zv::Image::Type::Sliced;
            view.image = &frame;
            view.button = &button.get<zv::Button>();
            view.label =
                &button.text("Label", "", type::control,
                             {.align = TextAnchor::MiddleCenter,
                              .place = ui::Place::fill({.left = space::s, .right = space::s})});
            // Select runs after the image, button and label are filled in, so it has them to work
            // with, and an option built from the template starts out not chosen.
            view.Select(false);
        });
}

// A two-column grid that grows in height with its options, used for the classes and for both sets
// of stats. It is made empty, and its object becomes one of the view's containers.
ui::Node optionGrid(ui::Node part, std::string name) {
    return part.grid(std::move(name), {.color = palette::paper,
                                       .padding = {space::s, space::s, space::s, space::s},
                                       .spacing = space::s,
                                       .cell = size::chartOption,
                                       .columns = 2,
                                       .fitHeight = ui::Fit::Preferred});
}

// A section heading for the builder. It shares its name with the four-argument caption used for
// button labels, and the arguments decide which of the two is called.
void caption(ui::Node part, std::string text) {
    part.text("Caption", std::move(text), type::caption,
              {.align = TextAnchor::LowerLeft, .wrap = false, .height = size::captionLine});
}

// One of the two mode buttons: DAMAGE STATS or OTHER STATS.
FilterButton& modeButton(ui::Node row, const std::string& name, const std::string& text,
                         StatChartsView& view, std::string_view mode) {
    ui::Node button = row.button(name, {.color = palette::surface, .width = 0, .flexWidth = 1});
    zv::Image& frame = button.get<zv::Image>();
    frame.type = zv::Image::Type::Sliced;
    auto& filter = button.add<FilterButton>();
    filter.image = &frame;
    filter.label = &caption(button, text, type::control, CaptionFit::OneLine);
    // The mode is copied into a string bound to the tap, so both mode buttons call the same method
    // and differ only in the word they send.
    ui::onTap(button, view, &StatChartsView::SetStatModeButtons, std::string(mode));
    return filter;
}

// The builder: classes, then the mode switch over the stats of the mode.
void builder(ui::Node body, StatChartsView& view) {
    ui::Node pane =
        body.panel("StatOptionsView", {.color = palette::background, .place = ui::Place::fill()});
    ui::Node list = pane.scroll(
        "OptionsScroll", {},
        {.padding = {space::side, space::side, space::s, space::xl}, .spacing = space::m});
    ui::Node classes = list.column("ClassesSection", {.spacing = space::s});
    caption(classes, "WEAPON CLASSES");
    view.weaponClassesContainer = &optionGrid(classes, "WeaponClasses").object();

    ui::Node stats = list.column("StatsSection", {.spacing = space::s});
    caption(stats, "RANK BY");
    ui::Node modes = stats.row("Modes", {.color = palette::paper,
                                         .padding = {space::s, space::s, space::s, space::s},
                                         .spacing = space::s,
                                         .height = size::minTarget + 2 * space::s});
    view.damageStatsButton =
        &modeButton(modes, "DamageStats", "DAMAGE STATS", view, StatChartsView::kDamageMode);
    view.nonDamageStatsButton =
        &modeButton(modes, "OtherStats", "OTHER STATS", view, StatChartsView::kOtherMode);
    view.statsContainer = &optionGrid(stats, "Stats").object();
    view.damageStatsContainer = &optionGrid(stats, "DamageStats").object();
    // One option template serves the whole view; the three grids share one cell size, so an option
    // fits whichever of them it is put in.
    view.optionButtonTemplate = optionButton();
    view.statOptionsView = &pane.object();
}

// One saved chart: number, name (renamed in place), what it ranks, DELETE.
zv::Template savedChartRow() {
    return ui::templateOf<SavedChartRow>("SavedChartRow", [](ui::Node row, SavedChartRow& view) {
        // The shared row builder makes the number, name, input field and buttons. The lines below
        // hand its parts to this row's own view, and only the two texts for classes and options
        // are added here.
        const SavedRecordRow parts = buildSavedRecordRow(row, "Name this chart");
        view.chartNumber = parts.number;
        view.button = parts.openButton;
        view.chartName = parts.name;
        // Wraps the existing open area in a node again, so that the two texts are added inside it
        // and not beside it.
        ui::Node open(*parts.open);
        view.selectedWeaponClasses =
            &open.text("Classes", "", type::attachmentList, {.align = TextAnchor::UpperLeft});
        view.selectedOptions =
            &open.text("Options", "", type::attachmentList, {.align = TextAnchor::UpperLeft});
        view.chartNameInput = parts.nameInput;
        // The name is taken over when editing ends, not at each keystroke.
        ui::onChange(parts.nameInput->onEndEdit, view, &SavedChartRow::OnNameEdited);
        view.deleteButton = parts.deleteButton;
    });
}

// The saved charts, newest first, with CLOSE.
void savedCharts(ui::Node body, StatChartsView& view) {
    ui::Node pane =
        body.column("LoadChartsView", {.color = palette::background,
                                       .padding = {space::side, space::side, space::s, 0},
                                       .spacing = space::s,
                                       .place = ui::Place::fill()});
    ui::Node title =
        pane.row("Title", {.align = TextAnchor::MiddleLeft, .height = size::minTarget});
    title.text("Title", "MY CHARTS", type::screenTitle, {.wrap = false, .flexWidth = 1});
    ui::Node close = captionedButton(
        title, "Close",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "CLOSE");
    ui::onTap(close, view, &StatChartsView::CloseLoadChart);
    ui::Node list = pane.scroll("SavedScroll", {.flexHeight = 1},
                                {.padding = {0, 0, 0, space::xl}, .spacing = space::s});
    list.named("LoadChartsContainer");
    view.loadChartsContainer = &list.object();
    auto& lines = list.parent().add<ViewportRowCulling>();
    lines.lineEstimate = size::savedRecordRow + space::s;
    view.savedChartList = &lines;
    view.savedChartTemplate = savedChartRow();
    // The empty message hangs on the list's parent and not in the list, so it neither scrolls with
    // the saved charts nor counts as one of them. It starts switched off.
    view.noSavedCharts =
        &list.parent()
             .text("Empty", StatChartsView::kNoSavedCharts, type::bodyDim,
                   {.align = TextAnchor::UpperCenter,
                    .place = ui::Place::fill({space::side, space::side, space::xl, 0})})
             .gameObject();
    view.noSavedCharts->setActive(false);
    view.loadChartsView = &pane.object();
}

} // namespace

// Assembles the screen from top to bottom: the parts become children of a column, so the order of
// the calls is the order on screen. The card and its screen are only referred to, not built, so
// the caller has to make them first and keep them for as long as the view may open them.
zv::GameObject& buildStatCharts(ui::Node canvas, const ui::Place& place, zv::Navigator& navigator,
                                WeaponStatCard& card, zv::GameObject& cardScreen) {
    ui::Node screen = canvas.column("Charts", {.color = palette::background, .place = place});
    auto& view = screen.add<StatChartsView>();
    buildTopBar(screen, "STAT CHARTS", navigator);
    tabs(screen, view);
    range(screen, view);
    // Flexible height gives the body whatever the parts above leave. It is a plain panel and not a
    // column, because its three panes lie on top of one another and each fills it; the view keeps
    // the object of each.
    ui::Node body = screen.panel("Body", {.flexHeight = 1});
    chart(body, view);
    builder(body, view);
    savedCharts(body, view);
    view.weaponStatCard = &card;
    view.weaponStatView = &cardScreen;
    screen.show(false);
    return screen;
}

} // namespace zorvik
