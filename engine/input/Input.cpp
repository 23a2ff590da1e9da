/*
 * Keeps one process-wide input state that the feeding calls write and the reading calls query.
 * Each pointer change is recorded twice: in the current mouse or touch state for polling, and in a
 * queue that keeps every change in order. beginFrame resets the per-frame values but leaves the
 * queues alone; those empty only when taken or on reset.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace zv {

namespace {

struct State {
    std::vector<Touch> touches;
    Vec2 mouse;
    bool mouseDown = false;
    Vec2 scroll;
    bool multiTouch = true;
    std::vector<PointerInput> pointerQueue;
    std::vector<TextInput> textQueue;
};

State& state() {
    static State s;
    return s;
}

// The pointer goes into the touches vector, so it is valid only until a touch is added or removed.
Touch* findTouch(int fingerId) {
    for (Touch& t : state().touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

// An index out of range gives a default Touch, which reads as finger 0 in phase Began, so compare
// with touchCount first.
Touch Input::touch(int index) {
    auto& t = state().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        return {};
    }
    return t[static_cast<std::size_t>(index)];
}

Vec2 Input::mousePosition() {
    return state().mouse;
}

bool Input::mouseButton(int button) {
    return button == 0 && state().mouseDown;
}

Vec2 Input::mouseScrollDelta() {
    return state().scroll;
}

float Input::getAxis(std::string_view name) {
    if (name == "Mouse ScrollWheel") {
        return state().scroll.y * 0.1f;
    }
    return 0.0f;
}

bool Input::multiTouchEnabled() {
    return state().multiTouch;
}

void Input::setMultiTouchEnabled(bool enabled) {
    state().multiTouch = enabled;
}

void Input::beginFrame() {
    State& s = state();
    s.scroll = {};
    // Ended touches stay listed until the next frame starts, so readers can see the end. They must
    // go before the loop below, which would turn them into Stationary touches that nothing
    // removes.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::mouseDown(Vec2 p) {
    State& s = state();
    s.mouse = p;
    s.mouseDown = true;
    s.pointerQueue.push_back({PointerInput::Kind::Down, -1, p, {}});
}

void Input::mouseMove(Vec2 p) {
    State& s = state();
    s.mouse = p;
    s.pointerQueue.push_back({PointerInput::Kind::Move, -1, p, {}});
}

void Input::mouseUp(Vec2 p) {
    State& s = state();
    s.mouse = p;
    s.mouseDown = false;
    s.pointerQueue.push_back({PointerInput::Kind::Up, -1, p, {}});
}

void Input::wheel(Vec2 p, Vec2 steps) {
    State& s = state();
    s.mouse = p;
    s.scroll += steps;
    s.pointerQueue.push_back({PointerInput::Kind::Wheel, -1, p, steps});
}

void Input::fingerDown(int fingerId, Vec2 p) {
    State& s = state();
    // With multi-touch off, a new finger is ignored while any touch is listed, even one that ended
    // this frame. Its later moves and its release are dropped too, since findTouch does not know
    // it.
    if (!s.multiTouch && !s.touches.empty() && findTouch(fingerId) == nullptr) {
        return;
    }
    if (Touch* t = findTouch(fingerId)) {
        t->position = p;
        t->phase = TouchPhase::Began;
    } else {
        s.touches.push_back({fingerId, p, {}, TouchPhase::Began});
    }
    s.pointerQueue.push_back({PointerInput::Kind::Down, fingerId, p, {}});
}

void Input::fingerMove(int fingerId, Vec2 p) {
    Touch* t = findTouch(fingerId);
    if (t == nullptr) {
        return;
    }
    // Adds up over several moves in one frame: from x 10 to 14 to 20 gives 4 + 6 = 10. The old
    // position is needed here, so it is overwritten afterwards.
    t->deltaPosition += p - t->position;
    t->position = p;
    // A finger that landed this frame stays Began, so a reader does not miss the start.
    if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
    }
    state().pointerQueue.push_back({PointerInput::Kind::Move, fingerId, p, {}});
}

void Input::fingerUp(int fingerId, Vec2 p) {
    Touch* t = findTouch(fingerId);
    if (t == nullptr) {
        return;
    }
    t->deltaPosition += p - t->position;
    t->position = p;
    // Replaces even Began, so a tap within one frame polls as Ended only, while the queue holds
    // both its Down and its Up.
    t->phase = TouchPhase::Ended;
    state().pointerQueue.push_back({PointerInput::Kind::Up, fingerId, p, {}});
}

void Input::text(std::string text) {
    state().textQueue.push_back({TextInput::Kind::Text, std::move(text)});
}

void Input::key(TextInput::Kind kind) {
    state().textQueue.push_back({kind, {}});
}

void Input::reset() {
    State& s = state();
    // The multi-touch setting is a choice of the program and not input, so it survives the reset.
    bool multi = s.multiTouch;
    s = State();
    s.multiTouch = multi;
}

std::vector<PointerInput> Input::takePointerInputs() {
    std::vector<PointerInput> out;
    // The swap leaves the queue empty, so each change is handed out once.
    out.swap(state().pointerQueue);
    return out;
}

std::vector<TextInput> Input::takeTextInputs() {
    std::vector<TextInput> out;
    out.swap(state().textQueue);
    return out;
}

} // namespace zv
