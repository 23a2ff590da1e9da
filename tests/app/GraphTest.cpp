// The line graph: its points (step lines, velocity points every 5 m, the axis end), its value
// axis, the text legend, and four weapons drawn through the driver with every line colour on the
// picture.

#include "screens/compare/Graph.h"
#include "engine/assets/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Screen.h"
#include "screens/compare/GraphLine.h"
#include "screens/compare/Legend.h"
#include "tests/app/AppHarness.h"
#include "tests/stats/StatFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::test {
namespace {

std::vector<float> ranges(const std::vector<zv::Vec2>& points) {
    std::vector<float> out;
    for (zv::Vec2 p : points) {
        out.push_back(p.x);
    }
    return out;
}

TEST(Graph, PointsOfStepAndVelocityLinesAndTheAxisEnd) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> bands;
        bool velocity;
        std::vector<float> expected;
    };
    const Case cases[] = {
        // A step per band, ending at the axis's end.
        {{{"0", "20"}, {"20", "1000"}}, false, {0, 20, 20, 100}},
        // Velocity: the band's start, one metre in, then every 5 m, then the end.
        {{{"0", "3"}}, true, {0, 1, 3}},
        {{{"10", "30"}}, true, {10, 11, 16, 21, 26, 30}},
        // A band that starts at the axis's end is a point pair there; one beyond it is skipped.
        {{{"0", "100"}, {"100", "200"}, {"150", "300"}}, false, {0, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        std::vector<DamageStat> profiles;
        for (const auto& [min, max] : c.bands) {
            profiles.push_back(test::profile(min, max, "30", "30", "30", "30", ""));
        }
        Weapon w = test::weapon("600", {});
        w.DamageStats = profiles;
        w.VelocityMPS = "600";
        LoadedWeapon loaded(w, std::make_shared<Loadout>());
        Graph graph;
        graph.maxX = 100;
        graph.TTKType = c.velocity ? "VelocityTTK" : "TTK";
        float largest = 0;
        EXPECT_EQ(ranges(graph.PointsOf(loaded, c.velocity, largest)), c.expected);
        EXPECT_GT(largest, 0.0f);
    }
}

TEST(Graph, TheTextLegendJoinsTheNamesInTheirColours) {
    Weapon first = test::weapon("600", {});
    first.WeaponName = "First";
    Weapon second = test::weapon("600", {});
    second.WeaponName = "Second";
    const std::vector<LoadedWeapon> weapons{LoadedWeapon(first, std::make_shared<Loadout>()),
                                            LoadedWeapon(second, std::make_shared<Loadout>())};
    const std::vector<zv::Color> colors{zv::Color(1, 0, 0), zv::Color(0, 0, 1)};
    EXPECT_EQ(Legend::TextOf(weapons, colors), "<#FF0000>First<#DDDDDD> vs. <#0000FF>Second");
}

TEST(Graph, ASegmentOfLengthZeroDrawsNothingAndTheRestIsDrawn) {
    zv::Scene scene;
    zv::GameObject& object = scene.create("Line");
    auto& line = object.addComponent<GraphLine>();
    auto piece = [](zv::GameObject& parent) -> zv::GameObject& { return parent.createChild("P"); };
    line.lineTemplate = piece;
    line.pointTemplate = piece;
    line.Initialize(100, 1, {0, 0, 1000, 500});
    line.DrawLine({{0, 0.5f}, {0, 0.5f}, {50, 0.5f}}, zv::Color::white(), 4);
    EXPECT_EQ(object.childCount(), 1u + 3u) << "one bar for the one real segment, three dots";

    // Drawn into a mesh: the same pieces as its quads, and no objects.
    zv::GameObject& meshed = scene.create("MeshLine");
    auto& meshLine = meshed.addComponent<GraphLine>();
    auto& mesh = meshed.addComponent<zv::Mesh>();
    meshLine.mesh = &mesh;
    meshLine.dotSize = 10;
    meshLine.Initialize(100, 1, {0, 0, 1000, 500});
    meshLine.DrawLine({{0, 0.5f}, {0, 0.5f}, {50, 0.5f}}, zv::Color(1, 0, 0), 4);
    EXPECT_EQ(meshed.childCount(), 0u);
    ASSERT_EQ(mesh.quadCount(), 1u + 3u);
    EXPECT_EQ(mesh.color, zv::Color(1, 0, 0));
    // The bar runs from (0, 250) to (500, 250), 4 across; the last dot is centred on its point.
    const std::vector<zv::Vec2> bar(mesh.corners().begin(), mesh.corners().begin() + 4);
    EXPECT_EQ(bar, (std::vector<zv::Vec2>{{0, 248}, {0, 252}, {500, 252}, {500, 248}}));
    EXPECT_EQ(mesh.corners().back(), (zv::Vec2{505, 245}));
    // Drawing again replaces the quads.
    meshLine.DrawLine({{0, 0.5f}}, zv::Color(1, 0, 0), 4);
    EXPECT_EQ(mesh.quadCount(), 1u);
}

// How many pixels of the picture have exactly this colour.
int pixelsOf(const zv::Picture& picture, zv::Color color) {
    const SDL_Surface* s = picture.surface();
    int count = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            if (p[0] == color.r8() && p[1] == color.g8() && p[2] == color.b8()) {
                ++count;
            }
        }
    }
    return count;
}

// Taps an entry of the graph's picker, scrolling its list as needed (the screen is landscape).
void tapInPicker(AppHarness& app, const std::string& text) {
    app.run("wheel Canvas/TTKGraph/WeaponSelect/List 40"); // from the top
    app.run("frames 2");
    for (int step = 0; step < 40; ++step) {
        if (app.driver().run("tap \"" + text + "\"").ok) {
            return;
        }
        app.run("wheel Canvas/TTKGraph/WeaponSelect/List -2");
        app.run("frames 2");
    }
    ADD_FAILURE() << "no entry " << text;
}

// The picker's corners on the window (pixels, y down).
struct Corners {
    zv::Vec2 lowerLeft, upperLeft, upperRight, lowerRight;
};
Corners pickerOnWindow(AppHarness& app) {
    zv::GameObject* picker = app.driver().find("Canvas/TTKGraph/WeaponSelect");
    zv::Vec2 c[4];
    zv::cornersOnCanvas(*picker, c);
    const zv::Canvas* canvas = zv::Canvas::rootCanvas(*picker);
    auto onWindow = [&](zv::Vec2 p) {
        return zv::Screen::screenToWindow(canvas->canvasToScreen(p));
    };
    return {onWindow(c[0]), onWindow(c[1]), onWindow(c[2]), onWindow(c[3])};
}

// On a phone the window stays and the landscape canvas is drawn turned: the picker asked for in
// landscape is a square of the portrait screen's width over its lower end, turned -90 degrees
// (its top towards the window's right edge, as the graph's), and its rows still take taps.
TEST(Graph, OnAWindowThatDoesNotTurnThePickerLiesTurnedOverThePortraitScreen) {
    AppHarness app;
    app.setBaseUrl("file://" ZV_SOURCE_DIR "/demo/content");
    app.setTurnWindow(false);
    ASSERT_TRUE(app.start());
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap BACK");
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("tap \"TTK GRAPH\"");
    app.run("settle");
    EXPECT_EQ(zv::Screen::orientation(), zv::ScreenOrientation::LandscapeLeft);
    EXPECT_LT(zv::Screen::windowWidth(), zv::Screen::windowHeight()) << "the window stays";
    app.run("tap DONE");
    app.run("tap \"PICK WEAPONS\"");
    app.run("frames 1");
    const Corners turned = pickerOnWindow(app);
    const float w = static_cast<float>(zv::Screen::windowWidth());
    const float h = static_cast<float>(zv::Screen::windowHeight());
    // Turned -90 degrees: the picker's top edge runs down the window's right side.
    EXPECT_NEAR(turned.upperLeft.x, w, 1.5f);
    EXPECT_NEAR(turned.upperRight.x, w, 1.5f);
    EXPECT_LT(turned.upperLeft.y, turned.upperRight.y);
    EXPECT_NEAR(turned.lowerLeft.x, 0, 1.5f);
    // A square of the window's width at its lower end.
    EXPECT_NEAR(turned.upperRight.y, h, 1.5f);
    EXPECT_NEAR(turned.upperRight.y - turned.upperLeft.y, w, 1.5f);
    tapInPicker(app, "Brenna AR");
    app.run("tap DONE");
    const Graph* graph =
        app.driver().find("Canvas/TTKGraph/Body/GraphColumn")->getComponent<Graph>();
    EXPECT_GT(graph->maxY, 0.1f) << "the weapon marked there is drawn";
    // Back in portrait, the picker is in its own place again.
    app.run("tap BACK");
    app.run("frames 1");
    EXPECT_EQ(zv::Screen::orientation(), zv::ScreenOrientation::Portrait);
}

TEST(Graph, FourWeaponsDrawnThroughTheDriverShowEveryLineColour) {
    AppHarness app;
    app.setBaseUrl("file://" ZV_SOURCE_DIR "/demo/content");
    ASSERT_TRUE(app.start());
    app.run("tap WEAPONS");
    app.run("settle");
    app.run("tap BACK");
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Talvek 9\"");
    app.run("tap DONE");
    app.run("tap \"TTK GRAPH\"");
    app.run("settle");
    // The graph screen turns the app to landscape.
    EXPECT_EQ(zv::Screen::orientation(), zv::ScreenOrientation::LandscapeLeft);
    EXPECT_GT(zv::Screen::windowWidth(), zv::Screen::windowHeight());
    // The comparison's main weapon comes marked.
    for (const char* weapon : {"Brenna AR", "Korsa-5", "Pell 38"}) {
        tapInPicker(app, weapon);
    }
    app.run("tap DONE");
    app.run("expect-text \"TTK | CHEST\"");
    app.run("screenshot " + app.dir().str() + "/graph.png");
    auto shot = zv::Picture::decode(app.dir().read("graph.png"));
    ASSERT_TRUE(shot.ok());
    const Graph* graph =
        app.driver().find("Canvas/TTKGraph/Body/GraphColumn")->getComponent<Graph>();
    ASSERT_GE(graph->lineColors.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_GT(pixelsOf(shot.value(), graph->lineColors[n]), 50) << "line " << n;
    }
    EXPECT_GT(graph->maxY, 0.1f);
    // The window turned: the picker stands upright in it.
    app.run("tap \"PICK WEAPONS\"");
    const Corners upright = pickerOnWindow(app);
    EXPECT_LT(upright.upperLeft.y, upright.lowerLeft.y) << "its top is up";
    EXPECT_NEAR(upright.lowerLeft.x, upright.upperLeft.x, 1.0f);
    app.run("tap DONE");

    // No weapons: only the axes, up to 0.1.
    app.run("tap \"PICK WEAPONS\"");
    // The marked entries stand at the top of the picker.
    for (const char* weapon : {"Talvek 9", "Brenna AR", "Korsa-5", "Pell 38"}) {
        tapInPicker(app, weapon);
    }
    app.run("tap DONE");
    EXPECT_FLOAT_EQ(graph->maxY, 0.1f);
    // Back to portrait when the graph screen goes.
    app.run("tap BACK");
    app.run("frames 1");
    EXPECT_EQ(zv::Screen::orientation(), zv::ScreenOrientation::Portrait);
    EXPECT_LT(zv::Screen::windowWidth(), zv::Screen::windowHeight());
}

// A desktop window turns for the graph only when the turned window fits the display; otherwise
// it keeps its size and the landscape screen is the portrait screen turned, letterboxed in it.
// Either way the graph is laid out inside the screen (a clean audit), and portrait comes back
// as it was.
TEST(Graph, TheTurnedWindowStaysInsideTheDisplay) {
    struct Case {
        const char* what;
        int width, height;             // the window
        int turnedWidth, turnedHeight; // the window in landscape
        int screenWidth, screenHeight; // the landscape screen
    };
    const Case cases[] = {
        {"a phone-shaped window turns", 540, 960, 960, 540, 960, 540},
        {"a wide window too tall when turned keeps its size", 1600, 900, 1600, 900, 1600, 900},
        {"bars above and below the box", 1200, 900, 1200, 900, 1200, 675},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app;
        app.setBaseUrl("file://" ZV_SOURCE_DIR "/demo/content");
        app.setWindowSize(c.width, c.height);
        app.setDisplaySize(1920, 1080);
        ASSERT_TRUE(app.start());
        app.run("tap COMPARE");
        app.run("settle");
        app.run("tap \"Talvek 9\"");
        app.run("tap DONE");
        app.run("tap \"TTK GRAPH\"");
        app.run("settle");
        tapInPicker(app, "Korsa-5");
        app.run("tap DONE");
        app.run("settle");
        EXPECT_EQ(zv::Screen::orientation(), zv::ScreenOrientation::LandscapeLeft);
        EXPECT_EQ(zv::Screen::windowWidth(), c.turnedWidth);
        EXPECT_EQ(zv::Screen::windowHeight(), c.turnedHeight);
        EXPECT_EQ(zv::Screen::width(), c.screenWidth);
        EXPECT_EQ(zv::Screen::height(), c.screenHeight);
        const zv::DriverResult audit = app.driver().run("audit");
        EXPECT_TRUE(audit.ok) << audit.message;
        // A tap still lands where the screen shows the control.
        app.run("tap \"PICK WEAPONS\"");
        app.run("settle");
        EXPECT_TRUE(app.driver().find("Canvas/TTKGraph/WeaponSelect")->activeInHierarchy());
        app.run("tap DONE");
        app.run("tap BACK");
        app.run("frames 1");
        EXPECT_EQ(zv::Screen::orientation(), zv::ScreenOrientation::Portrait);
        EXPECT_EQ(zv::Screen::windowWidth(), c.width);
        EXPECT_EQ(zv::Screen::windowHeight(), c.height);
    }
}

// The tick labels of both axes, as objects and texts.
struct TickLabels {
    std::vector<zv::ObjectRef> objects;
    std::vector<std::string> texts;
};
TickLabels tickLabelsOf(const Graph& graph) {
    TickLabels out;
    for (const zv::ObjectRef& axis : {graph.xAxis, graph.yAxis}) {
        for (zv::GameObject* child : axis->children()) {
            out.objects.emplace_back(child);
            out.texts.push_back(child->getComponentInChildren<zv::Label>(true)->text());
        }
    }
    return out;
}

// A redraw whose axes read the same keeps the tick labels it has; one whose value axis changes
// makes them again with the new values.
TEST(Graph, TickLabelsStayWhileTheAxesReadTheSameAndFollowAChange) {
    AppHarness app;
    app.setBaseUrl("file://" ZV_SOURCE_DIR "/demo/content");
    ASSERT_TRUE(app.start());
    app.run("tap COMPARE");
    app.run("settle");
    app.run("tap \"Brenna AR\"");
    app.run("tap DONE");
    app.run("tap \"TTK GRAPH\"");
    app.run("settle");
    // The graph's picker comes with the comparison's one weapon marked.
    app.run("tap DONE");
    app.run("frames 1");
    const Graph& graph =
        *app.driver().find("Canvas/TTKGraph/Body/GraphColumn")->getComponent<Graph>();
    const TickLabels first = tickLabelsOf(graph);
    ASSERT_EQ(first.objects.size(), static_cast<std::size_t>(graph.xSteps + graph.ySteps));
    const float fontSize =
        first.objects.back()->getComponentInChildren<zv::Label>(true)->fontSize();

    // The same weapons again: the same labels, at the same size.
    app.run("tap \"PICK WEAPONS\"");
    app.run("tap DONE");
    app.run("frames 1");
    const TickLabels again = tickLabelsOf(graph);
    EXPECT_EQ(again.texts, first.texts);
    for (std::size_t i = 0; i < first.objects.size(); ++i) {
        EXPECT_EQ(again.objects[i].get(), first.objects[i].get()) << "label " << i;
    }
    EXPECT_EQ(again.objects.back()->getComponentInChildren<zv::Label>(true)->fontSize(), fontSize);

    // No weapons: the value axis up to 0.1, labelled anew.
    app.run("tap \"PICK WEAPONS\"");
    // The first control reading the name is the legend's entry, under the picker.
    app.run("tap \"Brenna AR\" #2");
    app.run("tap DONE");
    app.run("frames 1");
    const TickLabels emptied = tickLabelsOf(graph);
    for (const zv::ObjectRef& old : first.objects) {
        EXPECT_EQ(old.get(), nullptr) << "every label of the old axes is gone";
    }
    ASSERT_EQ(emptied.texts.size(), first.texts.size());
    EXPECT_EQ(std::vector<std::string>(emptied.texts.end() - graph.ySteps, emptied.texts.end()),
              (std::vector<std::string>{"0.025", "0.050", "0.075", "0.100"}));
}

} // namespace
} // namespace zorvik::test
