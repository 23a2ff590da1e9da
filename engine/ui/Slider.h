#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace zv {

// A value between a minimum and a maximum (whole numbers only when `wholeNumbers`), set by
// pressing or dragging along the slider from left to right. Setting the value (by code or by
// the pointer) runs the value-change actions only when the value changes; lifting the pointer
// runs the pointer-up actions. The fill's right anchor and the handle's anchors follow the
// value; the handle's parent (else the fill's parent, else the slider) is the track.
class Slider : public Selectable,
               public InitializePotentialDragHandler,
               public BeginDragHandler,
               public DragHandler {
public:
    UiEvent<float> onValueChanged;
    UiEvent<> onPointerUpActions;
    ObjectRef fillRect;
    ObjectRef handleRect;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    bool wholeNumbers() const { return m_wholeNumbers; }
    float value() const { return m_value; }
    float normalizedValue() const;
    // Each keeps the value inside the range (running the change actions if it moves).
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);
    void setValue(float v);
    void setValueWithoutNotify(float v);
    void setNormalizedValue(float v);

    void onEnable() override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onInitializePotentialDrag(PointerEvent& event) override;
    void onBeginDrag(PointerEvent&) override {}
    void onDrag(PointerEvent& event) override;

    // The slider's value for a screen point on its track (before rounding to whole numbers).
    float valueAtScreenPoint(Vec2 screenPoint) const;
    // The screen point on the track's middle line that stands for `value`.
    Vec2 screenPointForValue(float value) const;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    const GameObject& track() const;

    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
};

} // namespace zv
