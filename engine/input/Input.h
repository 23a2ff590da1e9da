#pragma once

#include "engine/scene/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;      // screen point (origin lower-left, y up, pixels)
    Vec2 deltaPosition; // movement during the last frame
    TouchPhase phase = TouchPhase::Began;
};

// A raw pointer change waiting for the event system.
struct PointerInput {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind = Kind::Move;
    int pointerId = -1; // -1: the mouse; else a finger
    Vec2 position;      // screen point
    Vec2 wheel;         // wheel steps (Wheel only)
};

// A key or text change waiting for the focused text input.
struct TextInput {
    enum class Kind { Text, Backspace, Submit, Cancel };
    Kind kind = Kind::Text;
    std::string text;
};

// Pointer, touch, wheel and keyboard state of the current frame, filled by the window host from
// SDL's events (or by the automation driver) and read by components:
//
//   if (zv::Input::touchCount() == 2) { auto a = zv::Input::touch(0).position; ... }
//   float w = zv::Input::getAxis("Mouse ScrollWheel");
//
// The host calls beginFrame() before feeding a frame's events.
class Input {
public:
    // --- reading ---
    static int touchCount();
    static Touch touch(int index);
    static Vec2 mousePosition();
    static bool mouseButton(int button);
    // Wheel steps during this frame (y: up is positive).
    static Vec2 mouseScrollDelta();
    // "Mouse ScrollWheel": a tenth of a wheel step per step; other names read 0.
    static float getAxis(std::string_view name);
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // --- feeding ---
    static void beginFrame();
    static void mouseDown(Vec2 screenPoint);
    static void mouseMove(Vec2 screenPoint);
    static void mouseUp(Vec2 screenPoint);
    static void wheel(Vec2 screenPoint, Vec2 steps);
    static void fingerDown(int fingerId, Vec2 screenPoint);
    static void fingerMove(int fingerId, Vec2 screenPoint);
    static void fingerUp(int fingerId, Vec2 screenPoint);
    static void text(std::string text);
    static void key(TextInput::Kind kind);
    // Forgets every pointer and touch (a new scene, a test).
    static void reset();

    // --- for the event system ---
    static std::vector<PointerInput> takePointerInputs();
    static std::vector<TextInput> takeTextInputs();
};

} // namespace zv
