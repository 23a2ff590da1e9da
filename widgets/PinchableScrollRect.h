#pragma once

#include "engine/scene/Vec2.h"
#include "engine/ui/ScrollRect.h"

namespace zv {
class GameObject;
}

namespace zorvik {

// A scroll view that zooms its content: two fingers pinch it larger or smaller around the point
// between them, the mouse wheel over the view does the same around the pointer, and the
// content's scale follows the target zoom smoothly. The content does not pan while a pinch is in
// progress, nor afterwards until every finger is lifted.
class PinchableScrollRect : public zv::ScrollRect {
public:
    float _minZoom = 0.1f;
    float _maxZoom = 10.0f;
    float _zoomLerpSpeed = 10.0f;
    // The target zoom.
    float _currentZoom = 1.0f;
    bool _isPinching = false;
    float _startPinchDist = 0.0f;
    float _startPinchZoom = 1.0f;
    // The zoom centre in the content's local space and on the screen.
    zv::Vec2 _startPinchCenterPosition;
    zv::Vec2 _startPinchScreenPosition;
    // Zoom change per wheel unit (a tenth of a wheel step).
    float _mouseWheelSensitivity = 1.0f;
    bool blockPan = false;

    void awake() override;
    void update() override;
    // While the scale eases to the target zoom, or the content glides.
    bool inMotion() const override;
    // The wheel zooms about the pointer instead of scrolling.
    void onScroll(zv::PointerEvent& event) override;

    void OnPinchStart();
    void OnPinch();
    // The distance of two screen points in the content's local space.
    float Distance(zv::Vec2 pos1, zv::Vec2 pos2) const;
    // Gives `object` a new pivot without moving it on screen.
    static void SetPivot(zv::GameObject& object, zv::Vec2 pivot);

    // Changes the target zoom by a wheel amount (tenths of a step) about a screen point.
    void ZoomByWheel(float wheel, zv::Vec2 screenPoint);
    // Sets target and scale at once (a newly opened picture fitted to the view).
    void SetZoomNow(float zoom);
    // Steps the content's scale towards the target for `deltaTime` seconds.
    void StepZoom(float deltaTime);

protected:
    void setContentAnchoredPosition(zv::Vec2 position) override;

private:
    void moveContentPivotTo(zv::Vec2 screenPoint);
};

} // namespace zorvik
