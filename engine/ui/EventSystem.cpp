/*
 * Drains the queued input and routes it to handlers found by hit-testing and climbing the parents.
 * down() records per pointer id which object was pressed and which may be dragged; move() and up()
 * work from that record, not from a new search for the target. Handlers may destroy objects or
 * change state at any step, so targets are held as ObjectRef and looked up again after handlers
 * ran. Pointer input is handled before text, so a tap that moves the focus decides where the same
 * frame's text goes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycaster.h"

#include <cmath>

namespace zv {

namespace {

EventSystem*& currentSystem() {
    static EventSystem* s = nullptr;
    return s;
}

float distance(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

EventSystem::EventSystem() {
    currentSystem() = this;
}

EventSystem::~EventSystem() {
    // A newer system may have taken the slot already; only the registered one clears it.
    if (currentSystem() == this) {
        currentSystem() = nullptr;
    }
}

EventSystem* EventSystem::current() {
    return currentSystem();
}

void EventSystem::setSelected(GameObject* object) {
    GameObject* old = m_selected.get();
    if (old == object) {
        return;
    }
    // Stored before the handlers run, so selected() gives the new object inside both onDeselect
    // and onSelect.
    m_selected = ObjectRef(object);
    execute<SelectHandler>(old, [](SelectHandler& h) { h.onDeselect(); });
    execute<SelectHandler>(object, [](SelectHandler& h) { h.onSelect(); });
}

void EventSystem::process(Scene& scene) {
    for (const PointerInput& in : Input::takePointerInputs()) {
        switch (in.kind) {
        case PointerInput::Kind::Down:
            down(scene, in.pointerId, in.position);
            break;
        case PointerInput::Kind::Move:
            move(scene, in.pointerId, in.position);
            break;
        case PointerInput::Kind::Up:
            up(scene, in.pointerId, in.position);
            break;
        case PointerInput::Kind::Wheel:
            wheel(scene, in.position, in.wheel);
            break;
        }
    }
    for (const TextInput& t : Input::takeTextInputs()) {
        // Looked up for each input, since a Submit or Cancel earlier in the queue deactivates the
        // field and later text must not reach it.
        InputField* field = InputField::focused();
        if (field == nullptr) {
            continue;
        }
        switch (t.kind) {
        case TextInput::Kind::Text:
            field->appendText(t.text);
            break;
        case TextInput::Kind::Backspace:
            field->backspace();
            break;
        case TextInput::Kind::Submit:
        case TextInput::Kind::Cancel:
            field->deactivate();
            break;
        }
    }
}

void EventSystem::hover(GameObject* hit, Vec2 position) {
    // The target is chosen by its enter handler alone, so an object that implements only the exit
    // handler gets no exit event.
    GameObject* target = handlerObject<PointerEnterHandler>(hit);
    GameObject* old = m_hovered.get();
    if (target == old) {
        return;
    }
    PointerEvent e;
    e.position = position;
    execute<PointerExitHandler>(old, [&](PointerExitHandler& h) { h.onPointerExit(e); });
    m_hovered = ObjectRef(target);
    execute<PointerEnterHandler>(target, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
}

void EventSystem::down(Scene& scene, int id, Vec2 position) {
    // A second press of an id that is still down first ends the old press, so its handlers get
    // their release and drag end.
    if (m_pointers.count(id) != 0) {
        up(scene, id, position);
    }
    GameObject* hit = Raycaster::raycast(scene, position);
    // Only pointers with negative ids hover; the others cause no enter or exit events.
    if (id < 0) {
        hover(hit, position);
    }
    Pointer& p = m_pointers[id];
    p.event = PointerEvent();
    p.event.pointerId = id;
    p.event.position = position;
    p.event.pressPosition = position;
    p.eligibleForClick = true;
    p.rawPressed = ObjectRef(hit);

    // A tap selects the selectable under it (or clears the selection).
    setSelected(handlerObject<SelectHandler>(hit));

    GameObject* pressed = handlerObject<PointerDownHandler>(hit);
    execute<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.onPointerDown(p.event); });
    // The nearest press handler wins; the click handler is only the fallback. As up() compares
    // this object with the nearest click handler, a press handler on a child keeps a click handler
    // on its parent from being clicked.
    if (pressed == nullptr) {
        pressed = handlerObject<PointerClickHandler>(hit);
    }
    p.event.pressed = ObjectRef(pressed);
    // Searched separately from the pressed object, so a button inside a scrolling area can be
    // pressed while the area is the one to drag.
    GameObject* drag = handlerObject<DragHandler>(hit);
    p.event.dragged = ObjectRef(drag);
    execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(p.event); });
}

void EventSystem::move(Scene& scene, int id, Vec2 position) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end()) {
        if (id < 0) {
            hover(Raycaster::raycast(scene, position), position);
        }
        return;
    }
    Pointer& p = it->second;
    p.event.delta = position - p.event.position;
    p.event.position = position;
    GameObject* drag = p.event.dragged.get();
    // The distance is measured from the press position, not the last one, so slow movement adds
    // up. With the default threshold of 10, a press at (100, 100) moved to (106, 108) is exactly
    // 10 away and begins the drag.
    if (drag != nullptr && !p.event.dragging &&
        distance(p.event.pressPosition, position) >= dragThreshold) {
        p.event.dragging = true;
        execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.onBeginDrag(p.event); });
        GameObject* pressed = p.event.pressed.get();
        // When another object takes over the drag, the pressed one is released early and loses its
        // click. If both are the same object, it keeps the press and can still be clicked at the
        // end.
        if (pressed != nullptr && pressed != drag) {
            execute<PointerUpHandler>(pressed,
                                      [&](PointerUpHandler& h) { h.onPointerUp(p.event); });
            p.eligibleForClick = false;
            p.event.pressed.reset();
        }
    }
    if (p.event.dragging) {
        // Read again because onBeginDrag may have destroyed the object.
        drag = p.event.dragged.get();
        execute<DragHandler>(drag, [&](DragHandler& h) { h.onDrag(p.event); });
    }
}

void EventSystem::up(Scene& scene, int id, Vec2 position) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end()) {
        return;
    }
    // A release at a new position counts as a move first, so the drag gets its final position and
    // the threshold is checked once more. Handlers run inside move(), hence the second lookup.
    if (!(it->second.event.position == position)) {
        move(scene, id, position);
        it = m_pointers.find(id);
        if (it == m_pointers.end()) {
            return;
        }
    }
    // Copied and removed before any handler runs, so handlers see the pointer as no longer down
    // and cannot invalidate the data used here.
    Pointer p = it->second;
    m_pointers.erase(it);
    GameObject* pressed = p.event.pressed.get();
    execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(p.event); });
    GameObject* hit = Raycaster::raycast(scene, position);
    GameObject* clickTarget = handlerObject<PointerClickHandler>(hit);
    // The last condition tests the reference again, because onPointerUp may have destroyed the
    // object. The drag end follows after the click.
    if (pressed != nullptr && pressed == clickTarget && p.eligibleForClick && p.event.pressed) {
        execute<PointerClickHandler>(pressed,
                                     [&](PointerClickHandler& h) { h.onPointerClick(p.event); });
    }
    if (p.event.dragging) {
        execute<EndDragHandler>(p.event.dragged.get(),
                                [&](EndDragHandler& h) { h.onEndDrag(p.event); });
    }
}

void EventSystem::wheel(Scene& scene, Vec2 position, Vec2 steps) {
    GameObject* hit = Raycaster::raycast(scene, position);
    GameObject* target = handlerObject<ScrollHandler>(hit);
    PointerEvent e;
    e.position = position;
    e.scrollDelta = steps;
    execute<ScrollHandler>(target, [&](ScrollHandler& h) { h.onScroll(e); });
}

} // namespace zv
