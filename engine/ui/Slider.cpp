/*
 * Keeps a number inside a range and shows it by moving the anchors of a fill and a handle. Pointer
 * positions become a fraction of the track's width and then a value; set() clamps it, stores it,
 * updates the visuals and notifies, in that order, and does nothing when the clamped value is
 * unchanged.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace zv {

float Slider::clampValue(float v) const {
    // std::clamp would let NaN through, and NaN never equals m_value, so set() would notify on
    // each call.
    if (std::isnan(v)) {
        v = m_min;
    }
    // The minimum may be above the maximum, while std::clamp needs the lower bound first.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = std::clamp(v, lo, hi);
    if (m_wholeNumbers) {
        v = std::round(v);
        // Rounding can leave the range: in 0.5..3.5 the value 3.5 rounds to 4 and is brought back
        // to 3.
        v = std::clamp(v, std::ceil(lo), std::floor(hi) >= std::ceil(lo) ? std::floor(hi) : lo);
    }
    return v;
}

float Slider::normalizedValue() const {
    if (m_max == m_min) {
        return 0.0f;
    }
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::setMinValue(float v) {
    m_min = v;
    set(m_value, true);
    // set() skips the visuals when the value stays, but its fraction may have moved: the value 0
    // sits at 0 in the range 0..1 and at 0.5 in -1..1.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    m_max = v;
    set(m_value, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    set(m_value, true);
    updateVisuals();
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setNormalizedValue(float v) {
    setValue(m_min + (m_max - m_min) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::set(float v, bool notify) {
    float next = clampValue(v);
    if (next == m_value) {
        return;
    }
    m_value = next;
    updateVisuals();
    if (notify) {
        onValueChanged.invoke(m_value);
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    if (GameObject* fill = fillRect.get()) {
        fill->rect.anchorMin.x = 0.0f;
        fill->rect.anchorMax.x = n;
    }
    if (GameObject* handle = handleRect.get()) {
        handle->rect.anchorMin.x = n;
        handle->rect.anchorMax.x = n;
    }
}

const GameObject& Slider::track() const {
    if (const GameObject* h = handleRect.get(); h != nullptr && h->parent() != nullptr) {
        return *h->parent();
    }
    if (const GameObject* f = fillRect.get(); f != nullptr && f->parent() != nullptr) {
        return *f->parent();
    }
    return gameObject();
}

float Slider::valueAtScreenPoint(Vec2 screenPoint) const {
    const GameObject& t = track();
    Rect r = localRect(t);
    Vec2 local = screenPointToLocal(t, screenPoint);
    // For a track 200 wide starting at -100, a local x of 50 gives 150 / 200 = 0.75. A track
    // without width gives the minimum.
    float n = r.width > 0.0f ? std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
    return m_min + (m_max - m_min) * n;
}

Vec2 Slider::screenPointForValue(float value) const {
    const GameObject& t = track();
    Rect r = localRect(t);
    float n = m_max == m_min ? 0.0f : std::clamp((value - m_min) / (m_max - m_min), 0.0f, 1.0f);
    return localPointToScreen(t, {r.x + r.width * n, r.y + r.height * 0.5f});
}

void Slider::onPointerDown(PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (!isInteractable()) {
        return;
    }
    setValue(valueAtScreenPoint(event.position));
}

void Slider::onPointerUp(PointerEvent& event) {
    Selectable::onPointerUp(event);
    onPointerUpActions.invoke();
}

void Slider::onInitializePotentialDrag(PointerEvent&) {}

void Slider::onDrag(PointerEvent& event) {
    if (!isInteractable()) {
        return;
    }
    setValue(valueAtScreenPoint(event.position));
}

} // namespace zv
