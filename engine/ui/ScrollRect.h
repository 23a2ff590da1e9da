#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/UiEvent.h"

namespace zv {

// A scroll view: its content moves inside the viewport (clipped to it) when dragged or scrolled
// with the wheel, vertically and/or horizontally. Released, the content glides on with its
// velocity, slowing down (inertia), and springs back inside the viewport's bounds (elastic);
// while dragged past the bounds it follows less and less. Every change of the content's
// position goes through setContentAnchoredPosition(), which a subclass may replace (a zooming
// view holds the content still while pinching).
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public LayoutInput {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ObjectRef content;
    // The clipping area; unset: the scroll view's own object.
    ObjectRef viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 60.0f;
    // Puts a clipping mask on the viewport when the view wakes up.
    bool clipViewport = true;
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return m_velocity; }
    void setVelocity(Vec2 v) { m_velocity = v; }
    void stopMovement() { m_velocity = {}; }
    bool isDragging() const { return m_dragging; }

    // 0..1 along each axis: 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 position);
    void setVerticalNormalizedPosition(float value) { setNormalizedAxis(value, 1); }
    void setHorizontalNormalizedPosition(float value) { setNormalizedAxis(value, 0); }

    void awake() override;
    void update() override;
    // Released and still gliding or springing back inside the bounds.
    bool inMotion() const override { return m_moving; }
    void onInitializePotentialDrag(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;

    // Steps the glide and spring for `deltaTime` seconds (update() calls it each frame).
    void step(float deltaTime);

protected:
    // Moves the content; axes the view does not scroll along are left alone.
    virtual void setContentAnchoredPosition(Vec2 position);
    GameObject& viewObject() const;

    // A view that scrolls sideways only is as tall as its content (a table as its rows).
    float layoutPreferredHeight() const override;

private:
    // The scroll view around this one, or nullptr.
    ScrollRect* enclosingScroll() const;
    // `movement` runs across the one axis this view moves along.
    bool crossesAxis(Vec2 movement) const;
    // The enclosing view that takes the drag in progress.
    Ref<ScrollRect> m_forward;
    void updateBounds();
    Vec2 calculateOffset(Vec2 delta) const;
    void setNormalizedAxis(float value, int axis);

    Vec2 m_velocity;
    bool m_moving = false;
    bool m_dragging = false;
    Vec2 m_pointerStartLocal;
    Vec2 m_contentStartPosition;
    Rect m_viewBounds;
    Rect m_contentBounds;
    Vec2 m_prevPosition;
    Rect m_prevViewBounds;
    Rect m_prevContentBounds;
    bool m_hasPrev = false;
};

// Whether `object` lies inside the content of a scroll view above it (such content may lie
// outside the view and the canvas on purpose).
bool inScrollContent(const GameObject& object);

} // namespace zv
