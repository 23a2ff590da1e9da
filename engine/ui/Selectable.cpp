/*
 * Tracks a control's pressed, hovered and selected flags and tints its graphic to match. The event
 * handlers and setters change their data and then call applyState(), which asks currentState() for
 * the one state to show and fades the graphic to its colour; enabling, disabling and replacing the
 * colours skip the fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace zv {

void Selectable::setColors(const ColorBlock& block) {
    colors = block;
    applyState(true);
}

void Selectable::setInteractable(bool interactable) {
    if (m_interactable == interactable) {
        return;
    }
    m_interactable = interactable;
    if (!interactable) {
        // Otherwise the control could show as pressed when it is switched on again.
        m_pressed = false;
    }
    applyState(false);
}

bool Selectable::isInteractable() const {
    return m_interactable && !isDestroyed() && gameObject().activeInHierarchy();
}

// The first match wins, so a selected control under the mouse shows the selected colour, not the
// highlighted one.
Selectable::State Selectable::currentState() const {
    if (!m_interactable) {
        return State::Disabled;
    }
    if (m_pressed) {
        return State::Pressed;
    }
    if (m_selected) {
        return State::Selected;
    }
    if (m_hovered) {
        return State::Highlighted;
    }
    return State::Normal;
}

void Selectable::awake() {
    if (!targetGraphic) {
        targetGraphic = gameObject().getComponent<Graphic>();
    }
}

void Selectable::onEnable() {
    applyState(true);
}

void Selectable::onDisable() {
    // The pointer events that would clear these may not arrive while the control is off;
    // m_selected is kept.
    m_pressed = false;
    m_hovered = false;
    applyState(true);
}

void Selectable::applyState(bool instant) {
    // Looked up here as well because setColors() or setInteractable() can run before awake().
    if (!targetGraphic && !isDestroyed()) {
        targetGraphic = gameObject().getComponent<Graphic>();
    }
    Graphic* g = targetGraphic.get();
    if (g == nullptr) {
        return;
    }
    Color c;
    switch (currentState()) {
    case State::Normal:
        c = colors.normalColor;
        break;
    case State::Highlighted:
        c = colors.highlightedColor;
        break;
    case State::Pressed:
        c = colors.pressedColor;
        break;
    case State::Selected:
        c = colors.selectedColor;
        break;
    case State::Disabled:
        c = colors.disabledColor;
        break;
    }
    g->crossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration);
}

void Selectable::onPointerDown(PointerEvent&) {
    if (!isInteractable()) {
        return;
    }
    m_pressed = true;
    applyState(false);
}

void Selectable::onPointerUp(PointerEvent&) {
    // Cleared without asking isInteractable(), so a control switched off during a press still lets
    // go.
    m_pressed = false;
    applyState(false);
}

void Selectable::onPointerEnter(PointerEvent&) {
    m_hovered = true;
    applyState(false);
}

void Selectable::onPointerExit(PointerEvent&) {
    m_hovered = false;
    applyState(false);
}

void Selectable::onSelect() {
    m_selected = true;
    applyState(false);
}

void Selectable::onDeselect() {
    m_selected = false;
    applyState(false);
}

} // namespace zv
