/*
 * Zooms a scroll view's content in two stages: pinch and wheel set the target _currentZoom,
 * clamped to the limits, and StepZoom eases the content's scale towards it on each update. The
 * content's pivot is first moved under the fingers or pointer, so that scaling leaves that point
 * in place. SetZoomNow skips the easing.
 */
#include "widgets/PinchableScrollRect.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvik {

void PinchableScrollRect::awake() {
    zv::ScrollRect::awake();
    zv::Input::setMultiTouchEnabled(true);
}

void PinchableScrollRect::update() {
    // Exactly two touches make a pinch: a third finger ends it, and a return to two starts a new
    // one with fresh start values.
    if (zv::Input::touchCount() == 2) {
        if (!_isPinching) {
            _isPinching = true;
            OnPinchStart();
        }
        OnPinch();
    } else {
        _isPinching = false;
        // Lifting one of two fingers leaves blockPan set, so the finger still down does not drag
        // the content.
        if (zv::Input::touchCount() == 0) {
            blockPan = false;
        }
    }
    zv::Runtime* rt = zv::Runtime::currentOrNull();
    StepZoom(rt != nullptr ? rt->time().unscaledDeltaTime() : 1.0f / 60.0f);
    zv::ScrollRect::update();
}

bool PinchableScrollRect::inMotion() const {
    const zv::GameObject* c = content.get();
    return zv::ScrollRect::inMotion() ||
           (c != nullptr && std::fabs(c->rect.localScale.x - _currentZoom) > 0.001f);
}

void PinchableScrollRect::onScroll(zv::PointerEvent& event) {
    // Wheel steps read as the "Mouse ScrollWheel" axis does: a tenth of a step each.
    ZoomByWheel(event.scrollDelta.y * 0.1f, event.position);
}

void PinchableScrollRect::ZoomByWheel(float wheel, zv::Vec2 screenPoint) {
    if (std::fabs(wheel) <= std::numeric_limits<float>::min()) {
        return;
    }
    // One wheel step arrives as 0.1: at sensitivity 1 a zoom of 2 becomes 2.2.
    _currentZoom =
        std::clamp(_currentZoom * (1.0f + wheel * _mouseWheelSensitivity), _minZoom, _maxZoom);
    moveContentPivotTo(screenPoint);
}

void PinchableScrollRect::SetZoomNow(float zoom) {
    _currentZoom = std::clamp(zoom, _minZoom, _maxZoom);
    if (zv::GameObject* c = content.get()) {
        c->rect.localScale = {_currentZoom, _currentZoom};
    }
}

void PinchableScrollRect::StepZoom(float deltaTime) {
    zv::GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    const float scale = c->rect.localScale.x;
    if (std::fabs(scale - _currentZoom) <= 0.001f) {
        return;
    }
    // At speed 10 and a frame of 1/60 s, t is about 0.167, a sixth of the remaining gap. The upper
    // bound of 1 keeps a long frame from overshooting the target.
    const float t = std::clamp(_zoomLerpSpeed * deltaTime, 0.0f, 1.0f);
    float next = scale + (_currentZoom - scale) * t;
    if (std::fabs(next - _currentZoom) <= 0.001f) {
        next = _currentZoom;
    }
    c->rect.localScale = {next, next};
}

void PinchableScrollRect::OnPinchStart() {
    zv::GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    const zv::Vec2 p1 = zv::Input::touch(0).position;
    const zv::Vec2 p2 = zv::Input::touch(1).position;
    // Local distances shrink as the content's scale grows; multiplying by the scale cancels this,
    // so the easing during a pinch does not feed back into the zoom.
    _startPinchDist = Distance(p1, p2) * c->rect.localScale.x;
    _startPinchZoom = _currentZoom;
    moveContentPivotTo((p1 + p2) * 0.5f);
    blockPan = true;
}

void PinchableScrollRect::OnPinch() {
    zv::GameObject* c = content.get();
    // A start distance of 0, with both fingers on one point, cannot serve as the divisor below.
    if (c == nullptr || _startPinchDist <= 0.0f) {
        return;
    }
    const float d =
        Distance(zv::Input::touch(0).position, zv::Input::touch(1).position) * c->rect.localScale.x;
    // Fingers moving from 200 to 300 apart with a start zoom of 1.5 give 2.25.
    _currentZoom = std::clamp(_startPinchZoom * d / _startPinchDist, _minZoom, _maxZoom);
}

float PinchableScrollRect::Distance(zv::Vec2 pos1, zv::Vec2 pos2) const {
    zv::GameObject* c = content.get();
    if (c == nullptr) {
        return 0.0f;
    }
    const zv::Vec2 a = zv::screenPointToLocal(*c, pos1);
    const zv::Vec2 b = zv::screenPointToLocal(*c, pos2);
    return std::hypot(a.x - b.x, a.y - b.y);
}

void PinchableScrollRect::SetPivot(zv::GameObject& object, zv::Vec2 pivot) {
    const zv::Vec2 size = zv::rectSize(object);
    const float scale = object.rect.localScale.x;
    // Pivot x from 0.5 to 0.75 at width 400 and scale 2 gives a delta of -200, so the position
    // moves by +200. The x scale serves both axes, which relies on uniform scaling.
    const zv::Vec2 delta{(object.rect.pivot.x - pivot.x) * size.x * scale,
                         (object.rect.pivot.y - pivot.y) * size.y * scale};
    object.rect.pivot = pivot;
    object.rect.anchoredPosition = object.rect.anchoredPosition - delta;
}

void PinchableScrollRect::moveContentPivotTo(zv::Vec2 screenPoint) {
    zv::GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    const zv::Vec2 size = zv::rectSize(*c);
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    _startPinchScreenPosition = screenPoint;
    _startPinchCenterPosition = zv::screenPointToLocal(*c, screenPoint);
    // The local point counts from the pivot, the new pivot from the corner: pivot 0.5, width 400
    // and local x 100 give 300 / 400 = 0.75.
    const zv::Vec2 fromCorner{c->rect.pivot.x * size.x + _startPinchCenterPosition.x,
                              c->rect.pivot.y * size.y + _startPinchCenterPosition.y};
    SetPivot(*c, {fromCorner.x / size.x, fromCorner.y / size.y});
}

void PinchableScrollRect::setContentAnchoredPosition(zv::Vec2 position) {
    // SetPivot writes the rectangle directly, so its correction still gets through during a pinch.
    if (_isPinching || blockPan) {
        return;
    }
    zv::ScrollRect::setContentAnchoredPosition(position);
}

} // namespace zorvik
