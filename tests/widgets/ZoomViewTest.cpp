// The zooming scroll view: wheel and two-finger zoom about the pointer, clamped, with panning
// held while fingers stay down.

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine_ui/UiTestHost.h"
#include "widgets/PinchableScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik {
namespace {

using zv::GameObject;
using zv::Vec2;
using zv::test::UiTestHost;

// An 800 x 800 view with content twice its size, both centred on the same point, at zoom 1.
struct ZoomView {
    UiTestHost h;
    PinchableScrollRect* view = nullptr;
    GameObject* content = nullptr;

    ZoomView() {
        GameObject& viewport = h.canvas->createChild("View");
        zv::test::place(viewport, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 800});
        viewport.addComponent<zv::Image>();
        content = &viewport.createChild("Content");
        zv::test::place(*content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1600, 1600});
        content->addComponent<zv::Image>();
        view = &viewport.addComponent<PinchableScrollRect>();
        view->content = content;
        // Keeps the scroll view from pulling the content back to its edges, which would shift the
        // point the tests follow.
        view->movementType = zv::ScrollRect::MovementType::Unrestricted;
        h.host->frame();
    }
    // Input and the zoom calls take screen positions, while the tests are written in canvas units.
    Vec2 screenPoint(Vec2 canvasPoint) const {
        return zv::Canvas::rootCanvas(*content)->canvasToScreen(canvasPoint);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.host->frame();
        }
    }
};

TEST(PinchableScrollRect, TheWheelZoomsByItsSensitivityWithinTheLimits) {
    struct Case {
        std::vector<float> wheels;
        float sensitivity;
        float zoom;
    };
    // A step multiplies the zoom by 1 + wheel x sensitivity: 0.1 at sensitivity 2 gives 1.2. Forty
    // steps of 0.5 would reach 1.5 to the 40th power and stop at the upper limit, 10; forty of
    // -0.5 stop at 0.1.
    const std::vector<Case> cases{
        {{0.1f}, 1.0f, 1.1f},
        {{-0.1f}, 1.0f, 0.9f},
        {{0.1f}, 2.0f, 1.2f},
        {std::vector<float>(40, 0.5f), 1.0f, 10.0f},
        {std::vector<float>(40, -0.5f), 1.0f, 0.1f},
        {{0.0f}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        ZoomView z;
        z.view->_mouseWheelSensitivity = c.sensitivity;
        for (float w : c.wheels) {
            z.view->ZoomByWheel(w, z.screenPoint({540, 960}));
        }
        // No frame is needed, as the call changes the target zoom at once; only the content's
        // scale follows over time.
        EXPECT_NEAR(z.view->_currentZoom, c.zoom, 1e-4f) << c.wheels.size();
    }
}

TEST(PinchableScrollRect, WheelZoomKeepsThePointUnderThePointerInPlace) {
    ZoomView z;
    // Wheel steps over the view, off its centre, through the event system.
    const Vec2 pointer = z.screenPoint({740, 1100});
    // The point under the pointer, from the content's lower-left corner (the pivot moves).
    const Vec2 under =
        zv::screenPointToLocal(*z.content, pointer) - zv::localRect(*z.content).min();
    for (int i = 0; i < 3; ++i) {
        zv::Input::mouseMove(pointer);
        // Two steps read as 0.2 on the wheel axis, so each round multiplies the zoom by 1.2.
        zv::Input::wheel(pointer, {0.0f, 2.0f});
        z.frames(1);
    }
    // Lets the content's scale catch up with the target before the point is measured.
    z.frames(120);
    EXPECT_NEAR(z.view->_currentZoom, 1.2f * 1.2f * 1.2f, 1e-3f);
    // A wider tolerance than above, because the scale may rest up to 0.001 from the target.
    EXPECT_NEAR(z.content->rect.localScale.x, z.view->_currentZoom, 2e-3f);
    const Vec2 now = zv::localPointToScreen(*z.content, under + zv::localRect(*z.content).min());
    EXPECT_NEAR(now.x, pointer.x, 0.5f);
    EXPECT_NEAR(now.y, pointer.y, 0.5f);
}

TEST(PinchableScrollRect, APinchZoomsAndPanningWaitsForTheLastFinger) {
    ZoomView z;
    const Vec2 a = z.screenPoint({440, 960});
    const Vec2 b = z.screenPoint({640, 960});
    zv::Input::fingerDown(0, a);
    zv::Input::fingerDown(1, b);
    z.frames(1);
    EXPECT_TRUE(z.view->_isPinching);
    EXPECT_TRUE(z.view->blockPan);
    // The fingers move twice as far apart.
    zv::Input::fingerMove(0, z.screenPoint({340, 960}));
    // From 200 units apart to 400, so the zoom goes from 1 to 2.
    zv::Input::fingerMove(1, z.screenPoint({740, 960}));
    z.frames(1);
    EXPECT_NEAR(z.view->_currentZoom, 2.0f, 1e-3f);
    // One finger up: the pinch ends, panning stays held while the other finger moves.
    zv::Input::fingerUp(1, z.screenPoint({740, 960}));
    z.frames(2);
    EXPECT_FALSE(z.view->_isPinching);
    EXPECT_TRUE(z.view->blockPan);
    // Taken after the pinch, whose start moved the pivot and with it the anchored position.
    const Vec2 before = z.content->rect.anchoredPosition;
    for (int i = 1; i <= 10; ++i) {
        zv::Input::fingerMove(0, z.screenPoint({340.0f + 30.0f * static_cast<float>(i), 960}));
        z.frames(1);
    }
    // The scale may still be changing during these frames, but that leaves the anchored position
    // alone, so an exact comparison holds.
    EXPECT_EQ(z.content->rect.anchoredPosition, before);
    zv::Input::fingerUp(0, z.screenPoint({640, 960}));
    z.frames(2);
    // The hold ends in the first update that sees no touches.
    EXPECT_FALSE(z.view->blockPan);
}

} // namespace
} // namespace zorvik
