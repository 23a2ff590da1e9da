/*
 * Checks how anchors, pivot, size, rotation and scale become rectangles and corners, and how a
 * canvas maps its units to screen pixels. The transform tests start from a small parent and child
 * tree, set the child's fields and compare the results with numbers worked out by hand, or with
 * corners recorded before an operation that must not move anything. The canvas tests go through
 * the window size and orientation, which are shared by the whole process, so what one test leaves
 * there is what the next one finds.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace {

using zv::GameObject;
using zv::Rect;
using zv::Vec2;

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// The root has its lower-left corner at the origin and no rotation or scale, so an unrotated,
// unscaled child has the same rectangle in its parent and on the canvas. The members must stay in
// this order, because each reference is initialised from the member before it.
struct Tree {
    zv::Scene scene;
    GameObject& root = scene.create("Root");
    GameObject& child = root.createChild("Child");
    Tree() {
        root.rect.anchorMin = {0, 0};
        root.rect.anchorMax = {0, 0};
        root.rect.pivot = {0, 0};
        root.rect.sizeDelta = {400, 200};
    }
};

// The anchors span the parent's top edge, 400 wide and 0 high, and sizeDelta is added to that
// span: 400 - 20 = 380 by 0 + 50. The pivot lands at (200, 200 - 5), so the rectangle starts at
// 200 - 190 = 10 and 195 - 50 = 145. The local rectangle is measured from the pivot, hence its
// negative origin.
TEST(RectTransform, StretchedAnchorsPivotAndPositionGiveTheRectangleInTheParent) {
    Tree t;
    // Stretched horizontally with 10 units of margin on each side, 50 high at the top.
    t.child.rect.anchorMin = {0, 1};
    t.child.rect.anchorMax = {1, 1};
    t.child.rect.pivot = {0.5f, 1};
    t.child.rect.sizeDelta = {-20, 50};
    t.child.rect.anchoredPosition = {0, -5};
    expectRect(zv::rectInParent(t.child), 10, 145, 380, 50);
    expectRect(zv::localRect(t.child), -190, -50, 380, 50);
    expectRect(zv::rectOnCanvas(t.child), 10, 145, 380, 50);
}

TEST(RectTransform, StretchLeavesTheMarginsWhateverThePivot) {
    Tree t;
    t.child.rect.pivot = {0.2f, 0.9f};
    // The margins are left, right, top and bottom: 400 - 10 - 20 = 370 wide and 200 - 30 - 40 =
    // 130 high.
    t.child.rect.stretch(10, 20, 30, 40);
    expectRect(zv::rectInParent(t.child), 10, 40, 370, 130);
    // Placing leaves the pivot as it was. The pivot goes to (0 + 5, 200 - 5), so the origin is 5 -
    // 0.2 x 50 = -5 and 195 - 0.9 x 60 = 141.
    t.child.rect.place({0, 1}, {5, -5}, {50, 60});
    expectRect(zv::rectInParent(t.child), -5, 141, 50, 60);
}

TEST(RectTransform, RotationAndScaleApplyAboutThePivot) {
    Tree t;
    t.child.rect.sizeDelta = {100, 20};
    t.child.rect.pivot = {0, 0.5f};
    t.child.rect.anchoredPosition = {0, 0}; // pivot at the parent's centre (200, 100)
    t.child.rect.localRotation = 90;
    // A positive angle turns counterclockwise: the 100 of length now runs up from the pivot, and
    // the 20 of height lies 10 to each side of x = 200.
    expectRect(zv::rectOnCanvas(t.child), 190, 100, 20, 100);
    t.child.rect.localRotation = 0;
    t.child.rect.localScale = {2, 2};
    expectRect(zv::rectOnCanvas(t.child), 200, 80, 200, 40);
    // Canvas points convert to local ones and back.
    Vec2 local = zv::canvasPointToLocal(t.child, {300, 90});
    expectNear(local, {50, -5});
    expectNear(zv::localPointToCanvas(t.child, local), {300, 90});
}

TEST(RectTransform, SettingThePivotKeepsTheContentInPlace) {
    Tree t;
    t.child.rect.sizeDelta = {100, 50};
    t.child.rect.anchoredPosition = {30, 10};
    t.child.rect.localScale = {2, 2};
    t.child.rect.localRotation = 30;
    Vec2 before[4];
    zv::cornersOnCanvas(t.child, before);
    zv::setPivotKeepingPosition(t.child, {0.1f, 0.9f});
    Vec2 after[4];
    zv::cornersOnCanvas(t.child, after);
    // Corners are compared one by one, since a bounding rectangle could match even if the content
    // had turned.
    for (int i = 0; i < 4; ++i) {
        expectNear(after[i], before[i]);
    }
    EXPECT_EQ(t.child.rect.pivot, (Vec2{0.1f, 0.9f}));

    // Stretched anchors: the reference point moves with the pivot too.
    GameObject& s = t.root.createChild("Stretched");
    s.rect.anchorMin = {0, 0};
    s.rect.anchorMax = {1, 1};
    s.rect.sizeDelta = {-40, -40};
    Rect r0 = zv::rectOnCanvas(s);
    // With these anchors the reference point for pivot {0, 1} is the parent's upper-left corner,
    // (0, 200), so the anchored position has to make up for that shift as well.
    zv::setPivotKeepingPosition(s, {0, 1});
    Rect r1 = zv::rectOnCanvas(s);
    expectRect(r1, r0.x, r0.y, r0.width, r0.height);
}

TEST(RectTransform, ReparentingKeepsThePlaceOnTheCanvas) {
    Tree t;
    GameObject& other = t.root.createChild("Other");
    other.rect.sizeDelta = {100, 100};
    other.rect.anchoredPosition = {-100, 0};
    other.rect.localRotation = 90;
    other.rect.localScale = {0.5f, 0.5f};
    t.child.rect.sizeDelta = {60, 30};
    t.child.rect.anchoredPosition = {20, 40};
    Vec2 before[4];
    zv::cornersOnCanvas(t.child, before);
    zv::setParentKeepingPosition(t.child, &other);
    ASSERT_EQ(t.child.parent(), &other);
    Vec2 after[4];
    zv::cornersOnCanvas(t.child, after);
    for (int i = 0; i < 4; ++i) {
        expectNear(after[i], before[i]);
    }
    // The child keeps its look by undoing its new parent: -90 against the turn of 90, and 2
    // against the scale of 0.5.
    EXPECT_NEAR(t.child.rect.localRotation, -90, 1e-3f);
    expectNear(t.child.rect.localScale, {2, 2});
}

TEST(Canvas, ScalesByWidthAndRotatesForLandscape) {
    zv::Screen::setWindowSize(540, 960);
    zv::Screen::setOrientation(zv::ScreenOrientation::Portrait);
    zv::Scene scene;
    GameObject& root = scene.create("Canvas");
    auto& canvas = root.addComponent<zv::Canvas>();
    // The canvas is 1080 units wide whatever the window: 540 / 1080 = 0.5, and 960 / 0.5 = 1920
    // high. In landscape the height becomes 540 x 1080 / 960 = 607.5.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    expectNear(canvas.size(), {1080, 1920});
    expectNear(zv::rectSize(root), {1080, 1920});
    // Screen points of a portrait window: y up from the bottom-left.
    expectNear(zv::Screen::windowToScreen({0, 0}), {0, 960});

    zv::Screen::setOrientation(zv::ScreenOrientation::LandscapeLeft);
    canvas.applyScreen();
    EXPECT_EQ(zv::Screen::width(), 960);
    EXPECT_EQ(zv::Screen::height(), 540);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 960.0f / 1080.0f);
    expectNear(canvas.size(), {1080, 607.5f});
    // The device turned to the left: the screen's lower-left corner is the window's top-left
    // one, its x runs down the window and its top is the window's right edge.
    expectNear(zv::Screen::screenToWindow({0, 0}), {0, 0});
    expectNear(zv::Screen::screenToWindow({100, 0}), {0, 100});
    expectNear(zv::Screen::screenToWindow({0, 540}), {540, 0});
    expectNear(zv::Screen::windowToScreen(zv::Screen::screenToWindow({123, 45})), {123, 45});
    // The orientation outlives this test, and the next one sets only the window size, so portrait
    // has to be put back.
    zv::Screen::setOrientation(zv::ScreenOrientation::Portrait);
}

TEST(Canvas, PixelAdjustedRectSnapsOnlyOnAPixelPerfectCanvas) {
    zv::Screen::setWindowSize(540, 960);
    zv::Scene scene;
    GameObject& root = scene.create("Canvas");
    auto& canvas = root.addComponent<zv::Canvas>();
    GameObject& o = root.createChild("O");
    o.rect.anchorMin = {0, 0};
    o.rect.anchorMax = {0, 0};
    o.rect.pivot = {0, 0};
    o.rect.anchoredPosition = {10.3f, 0};
    o.rect.sizeDelta = {101, 50};
    // The result is in the object's local space, so the anchored position of 10.3 does not show
    // here; once snapped, the left edge is 10 - 10.3 = -0.3.
    expectRect(zv::pixelAdjustRect(o, &canvas), 0, 0, 101, 50);
    canvas.pixelPerfect = true;
    // At half a pixel per unit, 10.3 .. 111.3 snaps to pixels 5 .. 56, units 10 .. 112.
    expectRect(zv::pixelAdjustRect(o, &canvas), -0.3f, 0, 102, 50);
}

} // namespace
