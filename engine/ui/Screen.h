#pragma once

#include "engine/scene/RectTransform.h"

namespace zv {

enum class ScreenOrientation { Portrait, LandscapeLeft };

// The screen the interface is shown on. Its size is the window's in pixels, turned by the
// orientation: in landscape the screen is the window turned a quarter to the left (a phone held
// with its right edge up), so width and height swap and the canvas is drawn turned a quarter
// clockwise on the window: its top along the window's right edge. A portrait screen is never wider
// than 9:16: in a wider window it is that tall strip in the window's middle, with bars on both
// sides (a taller window gives all its height). Screen points have their origin at the screen's
// lower-left corner and y pointing up; window points have theirs at the window's top-left, y
// down. The window host sets the window size; tests without a window may set it too.
class Screen {
public:
    // The widest portrait screen: 9 wide for 16 tall.
    static constexpr float kWidestPortrait = 9.0f / 16.0f;

    static int width();
    static int height();
    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);
    // The window itself turns with the orientation (a desktop window): the screen is then the
    // window as it is, never drawn turned.
    static void setWindowTurns(bool turns);
    static bool windowTurns();
    // A window that turns but could not take its turned size (it would not fit the display)
    // keeps its size: in landscape the screen is then the largest box of `aspect` (width over
    // height) in the window's middle, with bars on two sides. 0: none (the screen is the
    // window).
    static void setLandscapeBox(float aspect);
    static float landscapeBox();
    static void setWindowSize(int width, int height);
    static int windowWidth();
    static int windowHeight();

    static Vec2 windowToScreen(Vec2 windowPoint);
    static Vec2 screenToWindow(Vec2 screenPoint);
    // The same mapping as a transform from screen points to window points.
    static Affine2 screenToWindowTransform();
};

} // namespace zv
