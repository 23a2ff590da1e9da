#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

int g_windowWidth = 540;
int g_windowHeight = 960;
ScreenOrientation g_orientation = ScreenOrientation::Portrait;
bool g_windowTurns = false;
float g_boxAspect = 0.0f;

// Drawn turned a quarter: landscape in a window that does not turn.
bool landscape() {
    return g_orientation == ScreenOrientation::LandscapeLeft && !g_windowTurns;
}

// A turned window that kept its size, in landscape: the screen is a box in it.
bool boxed() {
    return g_orientation == ScreenOrientation::LandscapeLeft && g_windowTurns && g_boxAspect > 0.0f;
}

struct Box {
    float x, y, width, height; // window pixels, y down
};

Box landscapeBoxRect() {
    const auto w = static_cast<float>(g_windowWidth);
    const auto h = static_cast<float>(g_windowHeight);
    float bw = w;
    float bh = std::round(w / g_boxAspect);
    if (bh > h) {
        bh = h;
        bw = std::round(h * g_boxAspect);
    }
    bw = std::max(1.0f, bw);
    bh = std::max(1.0f, bh);
    return {std::floor((w - bw) * 0.5f), std::floor((h - bh) * 0.5f), bw, bh};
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
    if (boxed()) {
        return static_cast<int>(landscapeBoxRect().width);
    }
    return landscape() ? g_windowHeight : portraitWidth();
}

int Screen::height() {
    if (boxed()) {
        return static_cast<int>(landscapeBoxRect().height);
    }
    return landscape() ? g_windowWidth : g_windowHeight;
}

void Screen::setLandscapeBox(float aspect) {
    g_boxAspect = aspect > 0.0f ? aspect : 0.0f;
}

float Screen::landscapeBox() {
    return g_boxAspect;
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
    if (boxed()) {
        const Box box = landscapeBoxRect();
        return {1.0f, 0.0f, 0.0f, -1.0f, box.x, box.y + box.height};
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
