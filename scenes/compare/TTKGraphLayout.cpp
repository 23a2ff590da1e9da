#include "scenes/compare/TTKGraphLayout.h"

#include "content/Definitions.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/RectMask.h"
#include "scenes/compare/CrossoverStripLayout.h"
#include "scenes/compare/WeaponSelectLayout.h"
#include "scenes/frame/CaptionedButton.h"
#include "scenes/frame/TopBarLayout.h"
#include "screens/compare/CrossoverStrip.h"
#include "screens/compare/Graph.h"
#include "screens/compare/GraphLine.h"
#include "screens/compare/Legend.h"
#include "screens/compare/LegendItem.h"
#include "screens/compare/TTKGraphView.h"
#include "screens/compare/WeaponSelect.h"
#include "screens/compare/ZVGraphBar.h"
#include "screens/compare/ZVGraphBarElement.h"
#include "screens/compare/ZVGraphController.h"
#include "stats/ZVUIHelper.h"
#include "style/Style.h"

#include <string>

namespace zorvik {

namespace {

using namespace style;
namespace ui = zv::ui;
using zv::TextAnchor;

// A polyline, placed at the plotting area's lower-left corner; its bars start at their left
// edge's middle and its dots are centred on their points.
zv::Template graphLine() {
    return ui::templateOf<GraphLine>("GraphLine", [](ui::Node node, GraphLine& line) {
        // Anchor and pivot are both the lower-left corner, so a point (x, y) of the line lies x to
        // the right of the plot's corner and y above it.
        node.object().rect.place({0, 0}, {0, 0}, {0, 0});
        node.object().rect.pivot = {0, 0};
        // The line's bars and dots: one mesh, one draw.
        line.mesh = &node.add<zv::Mesh>();
        // The dot template below is built with this same size; the two have to agree.
        line.dotSize = size::graphDot;
        line.lineTemplate = [](zv::GameObject& parent) -> zv::GameObject& {
            // The bar has no size yet and has to be given its length and thickness. With the pivot
            // at (0, 0.5) it grows and turns about its starting point and not about its centre.
            return ui::Node(parent)
                .image("Bar", {.place = ui::Place::at({0, 0}, {0, 0}, {0, 0}, {0, 0.5f})})
                .gameObject();
        };
        line.pointTemplate = [](zv::GameObject& parent) -> zv::GameObject& {
            return ui::Node(parent)
                .image("Dot",
                       {.place = ui::Place::at({0, 0}, {0, 0}, {size::graphDot, size::graphDot})})
                .gameObject();
        };
    });
}

zv::Template axisLabel(const char* name, zv::Vec2 anchor, zv::Vec2 pivot, TextAnchor align,
                       zv::Vec2 labelSize) {
    // Captured by copy since the template runs after this call has ended, but `name` is copied as
    // a pointer only: pass a literal.
    return [=](zv::GameObject& parent) -> zv::GameObject& {
        ui::Node label = ui::Node(parent).panel(
            name, {.place = ui::Place::at(anchor, {0, 0}, labelSize, pivot)});
        label.text("Text", "", type::axis, {.align = align, .wrap = false});
        return label;
    };
}

zv::Template legendItem() {
    return ui::templateOf<LegendItem>("LegendItem", [](ui::Node item, LegendItem& view) {
        item.asColumn({});
        // As tall as the names wrap to, one control high at least.
        ui::Node button =
            item.button("Button", {.color = palette::surface, .minHeight = size::minTarget});
        button.asColumn({.padding = {36, space::s, 12, 12}, .align = TextAnchor::MiddleLeft});
        view.button = &button.get<zv::Button>();
        view.image = &button.image("Swatch", {.place = ui::Place::left(size::stripe * 2)});
        view.label = &button.text("Label", "", type::detailBright, {});
        // A weapon's name never breaks across lines.
        view.label->wrapBetweenRunsOnly = true;
    });
}

// The stat options of the graph: every damage stat and body option, and DONE.
zv::GameObject& statOptions(ui::Node screen, TTKGraphView& view) {
    ui::Node panel =
        screen.column("GraphStatOptions", {.color = palette::background,
                                           .padding = {space::side, space::side, 16, 16},
                                           .spacing = space::s,
                                           .place = belowTopBar()});
    ui::Node top =
        panel.row("Header", {.align = TextAnchor::MiddleLeft, .height = size::minTarget});
    top.text("Title", "GRAPH OPTIONS", type::screenTitle, {.wrap = false, .flexWidth = 1});
    ui::Node done = captionedButton(
        top, "Done",
        {.color = palette::accent, .width = size::barButton, .height = size::minTarget}, "DONE",
        type::onAccent);
    ui::onTap(done, view, &TTKGraphView::Redraw);
    ui::Node list = panel.scroll("Options", {.flexHeight = 1}, {.spacing = space::s});
    auto grid = [&list](const char* name) {
        return list.grid(name, {.spacing = space::s,
                                .cell = size::graphOption,
                                .columns = 3,
                                .fitHeight = ui::Fit::Preferred});
    };
    list.text("StatsCaption", "STAT", type::caption, {.height = size::captionLine});
    ui::Node stats = grid("Stats");
    for (const auto& entry : Definitions::StatDefn) {
        const std::string tag(entry.first);
        if (!Definitions::IsDamageStatOverRange(tag)) {
            continue;
        }
        ui::Node option = captionedButton(stats, tag, {.color = palette::surfaceRaised},
                                          ZVUIHelper::GetStatLabel(tag, "MW"));
        ui::onTap(option, view, &TTKGraphView::SelectStat, tag);
    }
    list.text("BodiesCaption", "BODY", type::caption, {.height = size::captionLine});
    ui::Node bodies = grid("Bodies");
    for (const auto& [key, label] : Definitions::BodyOptionDefinitions) {
        ui::Node option = captionedButton(bodies, std::string(key),
                                          {.color = palette::surfaceRaised}, std::string(label));
        ui::onTap(option, view, &TTKGraphView::SelectBodyOption, std::string(key));
    }
    panel.show(false);
    return panel;
}

} // namespace

zv::GameObject& buildTTKGraph(ui::Node canvas, zv::Navigator& navigator) {
    ui::Node screen = canvas.column("TTKGraph", {.color = palette::background});
    auto& view = screen.add<TTKGraphView>();
    ui::Node bar = buildTopBar(screen, "TTK GRAPH", navigator);
    ui::Node weapons = captionedButton(
        bar, "Weapons",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "PICK WEAPONS");
    ui::onTap(weapons, view, &TTKGraphView::ShowPicker);
    ui::Node options = captionedButton(
        bar, "Options",
        {.color = palette::surfaceRaised, .width = size::barButton, .height = size::minTarget},
        "OPTIONS");
    ui::onTap(options, view, &TTKGraphView::ShowStats);

    // Landscape: the plot takes the screen's width but a side column, which names the weapons,
    // lists who is fastest where and holds the bar graph.
    ui::Node body =
        screen.row("Body", {.padding = {space::side / 2, space::side, space::s, space::s},
                            .spacing = space::l,
                            .flexHeight = 1});
    ui::Node graphColumn =
        body.column("GraphColumn", {.spacing = space::s, .width = 0, .flexWidth = 1});
    auto& graph = graphColumn.add<Graph>();
    // The value axis's title (with its unit) over the tick labels, then the graph's caption.
    ui::Node captionRow = graphColumn.row(
        "CaptionRow",
        {.spacing = space::xl, .align = TextAnchor::MiddleLeft, .height = size::captionLine});
    captionRow.text("YTitle", "TTK (s)", type::caption,
                    {.align = TextAnchor::MiddleRight, .wrap = false, .width = size::graphYAxis});
    graph.statAndBodyLabel = &captionRow.text("Caption", "", type::captionAccent,
                                              {.align = TextAnchor::MiddleLeft, .flexWidth = 1});
    ui::Node plot = graphColumn.row("Plot", {.spacing = space::xs, .flexHeight = 1});
    // The value axis is as tall as the plotting area: the range axis's height stays free below.
    ui::Node yColumn = plot.column("YColumn", {.width = size::graphYAxis});
    // The top tick's label reaches half a line above the plot.
    yColumn.spacer("OverYAxis", {.height = size::captionLine / 2});
    ui::Node yAxis = yColumn.panel("YAxis", {.flexHeight = 1});
    // The range axis's title (with its unit) leads its row of tick labels.
    yColumn.text("XTitle", "Range (m)", type::caption,
                 {.align = TextAnchor::MiddleRight, .wrap = false, .height = size::graphXAxis});
    ui::Node area = plot.column("Area", {.flexWidth = 1});
    area.spacer("OverPlot", {.height = size::captionLine / 2});
    ui::Node container = area.panel("GraphContainer", {.color = palette::surface, .flexHeight = 1});
    ui::Node xAxis = area.panel("XAxis", {.height = size::graphXAxis});
    // Nothing drawn leaves the plot.
    container.add<zv::RectMask>();
    graph.graphContainer = &container.object();
    graph.xAxis = &xAxis.object();
    graph.yAxis = &yAxis.object();
    graph.graphLineTemplate = graphLine();
    graph.xLabelTemplate = axisLabel("XLabel", {0, 0.5f}, {0.5f, 0.5f}, TextAnchor::MiddleCenter,
                                     {size::graphXLabel, size::graphXAxis});
    graph.yLabelTemplate = axisLabel("YLabel", {1, 0}, {1, 0.5f}, TextAnchor::MiddleRight,
                                     {size::graphYAxis, size::captionLine});
    graph.lineColors.assign(std::begin(palette::lines), std::end(palette::lines));
    graph.guideColor = palette::outline;
    graph.maxX = size::graphMaxRange;
    graph.xSteps = 5;
    graph.ySteps = 4;

    ui::Node side = body.column("Side", {.spacing = space::s, .width = size::graphSide});
    // One text naming every weapon in its colour; a tap opens the picker.
    ui::Node legendRow = side.column("Legend", {});
    auto& legend = legendRow.add<Legend>();
    legend.isText = true;
    legend.legendItemTemplate = legendItem();
    graph.legend = &legend;

    // The strip under the plot and `zorvik crossover` read the same range axis; its list of
    // intervals is in the side column.
    static_assert(size::graphMaxRange == Crossover::kRangeAxisEnd);
    auto& crossover = buildCrossoverStrip(graphColumn, side);
    crossover.lineColors = graph.lineColors;
    crossover.axisEnd = graph.maxX;
    view.crossoverStrip = &crossover;

    // The bar graph at the foot of the side column, under its title: its segments are fixed
    // shares of its width.
    side.text("BarCaption", "SAMPLE BAR: 20 / 20 / 40 / 20 %", type::caption,
              {.wrap = false, .height = size::captionLine});
    ui::Node barGraph = side.row("BarGraph", {.width = size::graphSide, .height = size::tableRow});
    auto& bars = barGraph.add<ZVGraphBar>();
    bars.elementTemplate = ui::templateOf<ZVGraphBarElement>(
        "Segment", [](ui::Node segment, ZVGraphBarElement& element) {
            element.background = &segment.add<zv::Image>();
            element.layoutElement = &segment.add<zv::LayoutElement>();
            element.text = &segment.text("Text", "", type::captionDark,
                                         {.align = TextAnchor::MiddleCenter, .wrap = false});
        });
    view.graphController = &screen.add<ZVGraphController>();
    view.graphController->canvas = &canvas.get<zv::Canvas>();

    auto& picker = buildWeaponSelect(screen);
    picker.SetNumberOfSelections(static_cast<int>(std::size(palette::lines)));
    view.weaponSelect = &picker;
    view.statOptions = &statOptions(screen, view);
    view.ttkGraph = &graph;
    screen.show(false);
    return screen;
}

} // namespace zorvik
