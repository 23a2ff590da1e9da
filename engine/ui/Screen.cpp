#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

int g_windowWidth = 540;
int g_windowHeight = 960;
ScreenOrientation g_orientation = ScreenOrientation::Portrait;
bool g_windowTurns = false;

// Drawn turned a quarter: landscape in a window that does not turn.
bool landscape() {
    return g_orientation == ScreenOrientation::LandscapeLeft && !g_windowTurns;
}

// The width of a portrait screen in a window of that size: the window's, at most 9:16 of its
// height.
int portraitWidth() {
    if (g_orientation == ScreenOrientation::LandscapeLeft) {
        return g_windowWidth; // a turned window: landscape as it is
    }
    const int widest =
        static_cast<int>(std::lround(static_cast<float>(g_windowHeight) * Screen::kWidestPortrait));
    return std::max(1, std::min(g_windowWidth, widest));
}

} // namespace

int Screen::width() {
    return landscape() ? g_windowHeight : portraitWidth();
}

int Screen::height() {
    return landscape() ? g_windowWidth : g_windowHeight;
}

void Screen::setWindowTurns(bool turns) {
    g_windowTurns = turns;
}

bool Screen::windowTurns() {
    return g_windowTurns;
}

ScreenOrientation Screen::orientation() {
    return g_orientation;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    g_orientation = orientation;
}

void Screen::setWindowSize(int width, int height) {
    g_windowWidth = width > 0 ? width : 1;
    g_windowHeight = height > 0 ? height : 1;
}

int Screen::windowWidth() {
    return g_windowWidth;
}

int Screen::windowHeight() {
    return g_windowHeight;
}

Affine2 Screen::screenToWindowTransform() {
    auto wh = static_cast<float>(g_windowHeight);
    if (landscape()) {
        // The device turned a quarter to the left: its right edge is the top. Screen x runs
        // down the window from its top-left corner, screen y to the right: window = (sy, sx).
        return {0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    }
    // Centred between the bars of a window wider than the screen.
    const auto bar = static_cast<float>(g_windowWidth - portraitWidth()) * 0.5f;
    return {1.0f, 0.0f, 0.0f, -1.0f, bar, wh};
}

Vec2 Screen::screenToWindow(Vec2 p) {
    return screenToWindowTransform().apply(p);
}

Vec2 Screen::windowToScreen(Vec2 p) {
    return screenToWindowTransform().inverse().apply(p);
}

} // namespace zv
