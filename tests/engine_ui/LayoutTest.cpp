#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectSizeListener.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiCounters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using zv::GameObject;
using zv::Rect;

struct LayoutScene {
    zv::Scene scene;
    GameObject& canvas = scene.create("Canvas");
    LayoutScene() {
        zv::Screen::setWindowSize(540, 960);
        zv::Screen::setOrientation(zv::ScreenOrientation::Portrait);
        canvas.addComponent<zv::Canvas>();
    }
    // A group object of the given size at the canvas's lower-left corner.
    GameObject& box(float w, float h) {
        GameObject& g = canvas.createChild("Group");
        g.rect.anchorMin = {0, 0};
        g.rect.anchorMax = {0, 0};
        g.rect.pivot = {0, 0};
        g.rect.sizeDelta = {w, h};
        return g;
    }
    std::vector<GameObject*> children(GameObject& parent, int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) {
            std::string name = "C";
            name += std::to_string(i);
            out.push_back(&parent.createChild(name));
        }
        return out;
    }
    void layout() { zv::LayoutRebuilder::forceLayoutScene(scene); }
};

// The rectangle of a child inside its parent, with y measured down from the parent's top edge.
Rect fromTopLeft(const GameObject& child) {
    Rect r = zv::rectInParent(child);
    Rect p = zv::localRect(*child.parent());
    return {r.x - p.x, (p.y + p.height) - (r.y + r.height), r.width, r.height};
}

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f) << "x";
    EXPECT_NEAR(r.y, y, 1e-3f) << "y";
    EXPECT_NEAR(r.width, w, 1e-3f) << "width";
    EXPECT_NEAR(r.height, h, 1e-3f) << "height";
}

TEST(HorizontalLayout, ThreeFlexibleChildrenShareTheWidthEqually) {
    LayoutScene s;
    GameObject& g = s.box(300, 50);
    g.addComponent<zv::HorizontalLayoutGroup>();
    auto cs = s.children(g, 3);
    for (GameObject* c : cs) {
        c->addComponent<zv::LayoutElement>().flexibleWidth = 1;
    }
    s.layout();
    expectRect(fromTopLeft(*cs[0]), 0, 0, 100, 50);
    expectRect(fromTopLeft(*cs[1]), 100, 0, 100, 50);
    expectRect(fromTopLeft(*cs[2]), 200, 0, 100, 50);
}

TEST(HorizontalLayout, PaddingSpacingPreferredAndFlexibleSizes) {
    LayoutScene s;
    GameObject& g = s.box(300, 80);
    auto& h = g.addComponent<zv::HorizontalLayoutGroup>();
    h.padding = {10, 20, 5, 15};
    h.spacing = 10;
    h.childForceExpandWidth = false;
    h.childForceExpandHeight = false;
    auto cs = s.children(g, 3);
    auto& a = cs[0]->addComponent<zv::LayoutElement>();
    a.preferredWidth = 50;
    a.preferredHeight = 30;
    auto& b = cs[1]->addComponent<zv::LayoutElement>();
    b.preferredWidth = 40;
    b.flexibleWidth = 1;
    b.flexibleHeight = 1;
    auto& c = cs[2]->addComponent<zv::LayoutElement>();
    c.minWidth = 60;
    s.layout();
    // Inner width 270: 50 + 40 + 60 + 2 x 10 = 170 preferred; the 100 left go to the flexible one.
    expectRect(fromTopLeft(*cs[0]), 10, 5, 50, 30);
    expectRect(fromTopLeft(*cs[1]), 70, 5, 140, 60);
    expectRect(fromTopLeft(*cs[2]), 220, 5, 60, 0);
    EXPECT_FLOAT_EQ(h.layoutPreferredWidth(), 200);
    EXPECT_FLOAT_EQ(h.layoutMinWidth(), 110);
}

TEST(HorizontalLayout, WithoutFlexibleSpaceTheRowIsAlignedAndUncontrolledSizesKept) {
    LayoutScene s;
    GameObject& g = s.box(300, 100);
    auto& h = g.addComponent<zv::HorizontalLayoutGroup>();
    h.childForceExpandWidth = false;
    h.childForceExpandHeight = false;
    h.childControlWidth = false;
    h.childControlHeight = false;
    h.childAlignment = zv::TextAnchor::MiddleRight;
    auto cs = s.children(g, 2);
    cs[0]->rect.sizeDelta = {50, 20};
    cs[1]->rect.sizeDelta = {70, 40};
    s.layout();
    expectRect(fromTopLeft(*cs[0]), 180, 40, 50, 20);
    expectRect(fromTopLeft(*cs[1]), 230, 30, 70, 40);
    // Reversed, the last child comes first.
    h.reverseArrangement = true;
    s.layout();
    expectRect(fromTopLeft(*cs[1]), 180, 30, 70, 40);
    expectRect(fromTopLeft(*cs[0]), 250, 40, 50, 20);
}

TEST(VerticalLayout, ShrinksFromPreferredTowardsMinimumAndUsesChildScale) {
    LayoutScene s;
    GameObject& g = s.box(100, 150);
    auto& v = g.addComponent<zv::VerticalLayoutGroup>();
    v.childForceExpandHeight = false;
    auto cs = s.children(g, 2);
    for (GameObject* c : cs) {
        auto& e = c->addComponent<zv::LayoutElement>();
        e.minHeight = 50;
        e.preferredHeight = 100;
    }
    s.layout();
    // 150 lies halfway between the minimum (100) and the preferred (200) total.
    expectRect(fromTopLeft(*cs[0]), 0, 0, 100, 75);
    expectRect(fromTopLeft(*cs[1]), 0, 75, 100, 75);

    v.childScaleHeight = true;
    cs[0]->rect.localScale = {1, 0.5f};
    g.rect.sizeDelta.y = 400;
    s.layout();
    // The first child takes 50 of room for its 100 of height.
    EXPECT_NEAR(zv::rectOnCanvas(*cs[0]).height, 50, 1e-3f);
    EXPECT_NEAR(fromTopLeft(*cs[1]).y, 50, 1e-3f);
}

TEST(GridLayout, FixedColumnCountFillsRowsFromTheTopLeft) {
    LayoutScene s;
    GameObject& g = s.box(400, 400);
    auto& grid = g.addComponent<zv::GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.padding = {5, 0, 7, 0};
    grid.constraint = zv::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    auto cs = s.children(g, 5);
    cs[4]->setActive(false); // inactive children take no cell
    s.children(g, 1);
    s.layout();
    expectRect(fromTopLeft(*cs[0]), 5, 7, 100, 50);
    expectRect(fromTopLeft(*cs[2]), 225, 7, 100, 50);
    expectRect(fromTopLeft(*cs[3]), 5, 77, 100, 50);
    expectRect(fromTopLeft(*g.child(5)), 115, 77, 100, 50);
    EXPECT_FLOAT_EQ(grid.layoutPreferredHeight(), 7 + 50 + 20 + 50);
    EXPECT_FLOAT_EQ(grid.layoutPreferredWidth(), 5 + 3 * 110 - 10);
}

TEST(GridLayout, FlexibleConstraintFitsColumnsToTheWidth) {
    LayoutScene s;
    GameObject& g = s.box(330, 400);
    auto& grid = g.addComponent<zv::GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.childAlignment = zv::TextAnchor::UpperCenter;
    auto cs = s.children(g, 4);
    s.layout();
    // Three columns of 100 with 10 between fit in 330 (320 used, centred: 5 left over each side).
    expectRect(fromTopLeft(*cs[0]), 5, 0, 100, 100);
    expectRect(fromTopLeft(*cs[3]), 5, 110, 100, 100);
}

// Cell sizes may come from content or from a listener dividing a width. Cells that take no
// width, or a width far beyond what the cells need, put every cell on one row, and the height
// the grid asks for is that one row (no column count from a division by zero or an overflow).
TEST(GridLayout, FlexibleConstraintWithEmptyCellsOrHugeWidthsUsesOneRow) {
    struct Case {
        zv::Vec2 cell;
        float width;
    };
    for (const Case& c : {Case{{0, 10}, 330}, Case{{-5, 10}, 330}, Case{{1, 10}, 1e30f}}) {
        SCOPED_TRACE(c.cell.x);
        LayoutScene s;
        GameObject& g = s.box(c.width, 400);
        auto& grid = g.addComponent<zv::GridLayoutGroup>();
        grid.cellSize = c.cell;
        auto cs = s.children(g, 4);
        s.layout();
        EXPECT_FLOAT_EQ(grid.layoutPreferredHeight(), 10);
        EXPECT_FLOAT_EQ(fromTopLeft(*cs[3]).y, 0);
    }
}

TEST(ContentSizeFitter, ScrollContentFollowsItsRowsAndIgnoredChildrenStayPut) {
    LayoutScene s;
    GameObject& content = s.box(200, 10);
    content.rect.pivot = {0, 1};
    auto& v = content.addComponent<zv::VerticalLayoutGroup>();
    v.spacing = 5;
    v.padding.top = 10;
    v.childForceExpandHeight = false;
    content.addComponent<zv::ContentSizeFitter>().verticalFit =
        zv::ContentSizeFitter::FitMode::PreferredSize;
    for (GameObject* c : s.children(content, 4)) {
        c->addComponent<zv::LayoutElement>().preferredHeight = 40;
    }
    GameObject& badge = content.createChild("Badge");
    badge.addComponent<zv::LayoutElement>().ignoreLayout = true;
    badge.rect.sizeDelta = {33, 33};
    s.layout();
    EXPECT_FLOAT_EQ(zv::rectSize(content).y, 10 + 4 * 40 + 3 * 5);
    EXPECT_EQ(badge.rect.sizeDelta, (zv::Vec2{33, 33}));
}

// A layout group of its own: cells of a fixed column count that fill the width, with the
// container's height set to the rows it needs.
class ColumnsGroup : public zv::LayoutGroup {
public:
    int columns = 2;
    float cellHeight = 30;
    void calculateLayoutInputHorizontal() override {
        LayoutGroup::calculateLayoutInputHorizontal();
        float w = ownSize(0) / static_cast<float>(columns);
        const auto& cs = rectChildren();
        for (std::size_t i = 0; i < cs.size(); ++i) {
            int row = static_cast<int>(i) / columns;
            int col = static_cast<int>(i) % columns;
            setChildAlongAxis(*cs[i], 0, w * static_cast<float>(col), w);
            setChildAlongAxis(*cs[i], 1, cellHeight * static_cast<float>(row), cellHeight);
        }
        int rows = (static_cast<int>(cs.size()) + columns - 1) / columns;
        gameObject().rect.sizeDelta.y = cellHeight * static_cast<float>(rows);
    }
};

TEST(CustomLayoutGroup, PlacesChildrenInItsOwnInputStep) {
    LayoutScene s;
    GameObject& g = s.box(300, 10);
    g.rect.pivot = {0, 1};
    g.addComponent<ColumnsGroup>();
    auto cs = s.children(g, 3);
    s.layout();
    EXPECT_FLOAT_EQ(zv::rectSize(g).y, 60);
    expectRect(fromTopLeft(*cs[1]), 150, 0, 150, 30);
    expectRect(fromTopLeft(*cs[2]), 0, 30, 150, 30);
}

struct SizeWatcher : zv::Component, zv::RectSizeListener {
    int calls = 0;
    void onRectSizeChanged() override { ++calls; }
};

TEST(LayoutPass, TellsListenersWhenTheirRectangleChangesSize) {
    LayoutScene s;
    GameObject& g = s.box(300, 50);
    g.addComponent<zv::HorizontalLayoutGroup>();
    auto& w = s.children(g, 1)[0]->addComponent<SizeWatcher>();
    zv::LayoutRebuilder::layoutScene(s.scene);
    EXPECT_EQ(w.calls, 0);
    g.createChild("Second");
    zv::LayoutRebuilder::layoutScene(s.scene);
    EXPECT_EQ(w.calls, 1);
    zv::LayoutRebuilder::layoutScene(s.scene);
    EXPECT_EQ(w.calls, 1);
}

// A sliced image asks for the width of its borders: new borders with the same picture size
// are a change of layout.
TEST(LayoutPass, NewSliceBordersOfTheSameSpriteAreLaidOut) {
    LayoutScene s;
    GameObject& g = s.box(300, 50);
    auto& row = g.addComponent<zv::HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    auto& image = s.children(g, 1)[0]->addComponent<zv::Image>();
    image.type = zv::Image::Type::Sliced;
    image.sprite.picture = std::make_shared<const zv::Picture>(
        SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
    image.sprite.borderLeft = image.sprite.borderRight = 4;
    zv::LayoutRebuilder::layoutScene(s.scene);
    EXPECT_FLOAT_EQ(zv::rectSize(image.gameObject()).x, 8);
    image.sprite.borderLeft = image.sprite.borderRight = 10;
    zv::LayoutRebuilder::layoutScene(s.scene);
    EXPECT_FLOAT_EQ(zv::rectSize(image.gameObject()).x, 20);
}

// Cells that keep three to a row: the listener changes the grid when the container's width
// changes, and the cells must follow in the same pass.
struct ThreeColumns : zv::Component, zv::RectSizeListener {
    void onRectSizeChanged() override {
        gameObject().getComponent<zv::GridLayoutGroup>()->cellSize.x =
            zv::rectSize(gameObject()).x / 3;
    }
};

TEST(LayoutPass, ChangesMadeBySizeListenersAreLaidOut) {
    LayoutScene s;
    GameObject& g = s.box(300, 100);
    g.addComponent<zv::GridLayoutGroup>().cellSize = {100, 50};
    g.addComponent<ThreeColumns>();
    auto cs = s.children(g, 3);
    zv::LayoutRebuilder::layoutScene(s.scene);
    g.rect.sizeDelta.x = 600;
    zv::LayoutRebuilder::layoutScene(s.scene);
    expectRect(fromTopLeft(*cs[2]), 400, 0, 200, 50);
}

TEST(LayoutPass, RunsOnlyWhenSomethingChangedAndCanBeForced) {
    LayoutScene s;
    GameObject& g = s.box(300, 50);
    g.addComponent<zv::HorizontalLayoutGroup>();
    auto cs = s.children(g, 2);
    EXPECT_EQ(zv::LayoutRebuilder::layoutScene(s.scene), 1);
    EXPECT_EQ(zv::LayoutRebuilder::layoutScene(s.scene), 0);
    EXPECT_NEAR(zv::rectSize(*cs[0]).x, 150, 1e-3f);
    // A new child changes the layout on the next pass.
    GameObject& third = g.createChild("C2");
    EXPECT_EQ(zv::LayoutRebuilder::layoutScene(s.scene), 1);
    EXPECT_NEAR(zv::rectSize(third).x, 100, 1e-3f);
    EXPECT_EQ(zv::LayoutRebuilder::layoutScene(s.scene), 0);
    // A deactivated child too; forcing lays out at once.
    third.setActive(false);
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(g);
    EXPECT_NEAR(zv::rectSize(*cs[0]).x, 150, 1e-3f);
}

// A position is a layout input only where a layout group sets it: moving anything else (a
// scroll view's content, a group placed by hand) lays nothing out, and a child of a group moved
// by hand is put back by the next pass.
TEST(LayoutPass, MovesLayOutOnlyWhatAGroupPlaces) {
    struct Case {
        const char* what;
        bool moveChildOfGroup; // else the group itself (its parent places nothing)
        int passes;
    };
    const Case cases[] = {
        {"the group itself, placed by hand", false, 0},
        {"a child the group places", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutScene s;
        GameObject& g = s.box(300, 50);
        g.addComponent<zv::HorizontalLayoutGroup>();
        auto cs = s.children(g, 2);
        zv::LayoutRebuilder::layoutScene(s.scene);
        const zv::Vec2 placed = cs[1]->rect.anchoredPosition;
        const zv::UiCounters before = zv::UiCounters::totals();
        GameObject& moved = c.moveChildOfGroup ? *cs[1] : g;
        moved.rect.anchoredPosition.y += 40;
        EXPECT_EQ(zv::LayoutRebuilder::layoutScene(s.scene), c.passes);
        EXPECT_EQ((zv::UiCounters::totals() - before).layoutPasses,
                  static_cast<std::uint64_t>(c.passes));
        EXPECT_FLOAT_EQ(cs[1]->rect.anchoredPosition.y, placed.y);
        EXPECT_NEAR(zv::rectSize(*cs[0]).x, 150, 1e-3f);
    }
}

} // namespace
