/*
 * Moves a content object inside a view in response to drags, wheel steps, a glide after release
 * and direct calls. Each path first measures view and content in the viewport's space with
 * updateBounds(), then works out a new anchored position and hands it to
 * setContentAnchoredPosition(). calculateOffset() reads those measured bounds, so they must be
 * fresh whenever it is called. The drag handlers only place the content, while step() samples the
 * drag's velocity, runs the glide and spring once released, and reports changes. A gesture across
 * a single-axis view's direction goes to the enclosing scroll view when there is one.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

namespace {

float& axisRef(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float axisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far past the edge the content is shown when the drag has run `overStretching` past it. The
// result grows ever more slowly and stays below the view's size: 100 past the edge of a 400 wide
// view gives about 48. An empty view gives 0, which also avoids dividing by its size.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           sign;
}

// A critically damped spring step: `e` approximates exp(-omega * dt), and `velocity` carries over
// from call to call. The floor on `smoothTime` keeps omega finite.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // The step reached or passed the target: land exactly on it with no velocity left, so the
    // spring does not swing to the other side.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0.0f ? (output - originalTo) / dt : 0.0f;
    }
    return output;
}

} // namespace

GameObject& ScrollRect::viewObject() const {
    GameObject* v = viewport.get();
    return v != nullptr ? *v : gameObject();
}

void ScrollRect::awake() {
    // A mask already on the viewport is kept and no second one is added.
    if (clipViewport && viewObject().getComponent<RectMask>() == nullptr) {
        viewObject().addComponent<RectMask>();
    }
}

void ScrollRect::updateBounds() {
    GameObject& view = viewObject();
    m_viewBounds = localRect(view);
    GameObject* c = content.get();
    if (c == nullptr) {
        m_contentBounds = {};
        return;
    }
    // The content's corners in the viewport's space.
    Affine2 toView = localToCanvas(view).inverse() * localToCanvas(*c);
    Rect b = transformedBounds(toView, localRect(*c));
    // A content smaller than the view counts as the view's size, kept around its pivot.
    Vec2 pivot = c->rect.pivot;
    // A 300 wide content in a 400 wide view with pivot 0.5 has an excess of 100, so its box starts
    // 50 further left and becomes 400 wide. With pivot.y at 1 the box grows downwards only, which
    // keeps a short list at the top of the view.
    float excessX = m_viewBounds.width - b.width;
    if (excessX > 0.0f) {
        b.x -= excessX * pivot.x;
        b.width = m_viewBounds.width;
    }
    float excessY = m_viewBounds.height - b.height;
    if (excessY > 0.0f) {
        b.y -= excessY * pivot.y;
        b.height = m_viewBounds.height;
    }
    m_contentBounds = b;
}

// The correction that brings the content back over the view's edges after a move by `delta`; zero
// while it covers them. With the view at 0..400 and the content at 0..1000, a delta of +30 opens a
// gap on the left and gives -30. updateBounds() makes the content at least as large as the view,
// so there cannot be a real gap at both ends of an axis.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Vec2 mn = m_contentBounds.min();
    Vec2 mx = m_contentBounds.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = m_viewBounds.max().x - mx.x;
        float minOffset = m_viewBounds.min().x - mn.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = m_viewBounds.max().y - mx.y;
        float minOffset = m_viewBounds.min().y - mn.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    if (!horizontal) {
        position.x = c->rect.anchoredPosition.x;
    }
    if (!vertical) {
        position.y = c->rect.anchoredPosition.y;
    }
    c->rect.anchoredPosition = position;
}

void ScrollRect::onInitializePotentialDrag(PointerEvent&) {
    // Pressing stops a glide before any drag begins. Content that is out of bounds still springs
    // back, because step() also acts on the offset alone.
    m_velocity = {};
}

float ScrollRect::layoutPreferredHeight() const {
    const GameObject* c = content.get();
    return c != nullptr && horizontal && !vertical ? LayoutUtility::preferredSize(*c, 1) : -1.0f;
}

ScrollRect* ScrollRect::enclosingScroll() const {
    // Starting at the parent keeps the view from finding itself.
    GameObject* parent = gameObject().parent();
    return parent != nullptr ? parent->getComponentInParent<ScrollRect>() : nullptr;
}

bool ScrollRect::crossesAxis(Vec2 movement) const {
    // An exact diagonal counts as sideways, so a vertical-only view passes it on and a
    // horizontal-only view keeps it. No movement crosses nothing, and neither does any movement in
    // a view that scrolls both ways.
    const bool mostlyVertical = std::fabs(movement.y) > std::fabs(movement.x);
    return (horizontal && !vertical && mostlyVertical) ||
           (vertical && !horizontal && !mostlyVertical && movement.x != 0.0f);
}

void ScrollRect::onBeginDrag(PointerEvent& event) {
    GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    // A drag across the one axis this view moves along belongs to the view it sits in (a
    // sideways table inside a page that scrolls down).
    m_forward.reset();
    if (crossesAxis(event.position - event.pressPosition)) {
        // The enclosing view applies the same test and may pass the drag further out. With no
        // enclosing view, the drag is handled here after all.
        if (ScrollRect* outer = enclosingScroll()) {
            m_forward = Ref<ScrollRect>(outer);
            outer->onBeginDrag(event);
            return;
        }
    }
    updateBounds();
    // From where the press began, so that the content keeps up with the whole drag.
    m_pointerStartLocal = screenPointToLocal(viewObject(), event.pressPosition);
    m_contentStartPosition = c->rect.anchoredPosition;
    m_dragging = true;
}

void ScrollRect::onDrag(PointerEvent& event) {
    if (ScrollRect* outer = m_forward.get()) {
        outer->onDrag(event);
        return;
    }
    GameObject* c = content.get();
    if (!m_dragging || c == nullptr) {
        return;
    }
    Vec2 local = screenPointToLocal(viewObject(), event.position);
    updateBounds();
    // Counted from the drag's start rather than added up per event, so distance held back at an
    // edge is not lost when the pointer returns.
    Vec2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    // The bounds were measured with the content where it is now, so only the remaining move is
    // passed, not the whole drag.
    Vec2 offset = calculateOffset(position - c->rect.anchoredPosition);
    position += offset;
    // The offset has already put the content on the edge; this lets part of the overshoot out
    // again. An offset of -100 in a 400 wide view leaves the content about 48 past its edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) {
            position.x -= rubberDelta(offset.x, m_viewBounds.width);
        }
        if (offset.y != 0.0f) {
            position.y -= rubberDelta(offset.y, m_viewBounds.height);
        }
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEvent& event) {
    if (ScrollRect* outer = m_forward.get()) {
        m_forward.reset();
        outer->onEndDrag(event);
        return;
    }
    // The velocity gathered by step() stays, and the glide starts from it.
    m_dragging = false;
}

void ScrollRect::onScroll(PointerEvent& event) {
    GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    if (crossesAxis(event.scrollDelta)) {
        if (ScrollRect* outer = enclosingScroll()) {
            outer->onScroll(event);
            return;
        }
    }
    updateBounds();
    Vec2 delta = event.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1.0f;
    // A single-axis view takes the stronger wheel direction for its own axis. A sideways step of 3
    // with no enclosing view becomes 3 along y, which is 180 units at a sensitivity of 60.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vec2 position = c->rect.anchoredPosition + delta * scrollSensitivity;
    if (movementType != MovementType::Unrestricted) {
        // Wheel scrolling never runs past the ends.
        position += calculateOffset(position - c->rect.anchoredPosition);
    }
    setContentAnchoredPosition(position);
    updateBounds();
}

void ScrollRect::update() {
    Runtime* rt = Runtime::currentOrNull();
    step(rt != nullptr ? rt->time().unscaledDeltaTime() : 1.0f / 60.0f);
}

// Runs in a fixed order: move the released content, sample the velocity of a drag, then compare
// with the previous step and notify. A `dt` of zero or less is refused because the velocity is a
// distance divided by it.
void ScrollRect::step(float dt) {
    GameObject* c = content.get();
    if (c == nullptr || dt <= 0.0f) {
        return;
    }
    updateBounds();
    Vec2 offset = calculateOffset({});
    if (!m_dragging && (offset != Vec2{} || m_velocity != Vec2{})) {
        Vec2 position = c->rect.anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            bool allowed = axis == 0 ? horizontal : vertical;
            float& v = axisRef(m_velocity, axis);
            if (!allowed) {
                v = 0.0f;
                continue;
            }
            // Out of bounds, the spring replaces the glide on this axis but takes over its
            // velocity, so the change is smooth.
            if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0.0f) {
                float current = axisOf(c->rect.anchoredPosition, axis);
                axisRef(position, axis) =
                    smoothDamp(current, current + axisOf(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
            } else if (inertia) {
                // Raising the rate to `dt` makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to about 367 after half a second, however it is
                // split into steps. Speeds below 1 unit per second are cut to zero so that the
                // glide ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                axisRef(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            updateBounds();
            position += calculateOffset(position - c->rect.anchoredPosition);
        }
        setContentAnchoredPosition(position);
    }
    if (m_dragging && inertia) {
        // Blends towards the speed since the last step, which evens out jerky pointer input. At 60
        // steps a second the share is 1/6, so a jump from 0 to 600 gives 100 at first. Holding the
        // pointer still lets the speed sink before release.
        Vec2 newVelocity = (c->rect.anchoredPosition - m_prevPosition) / dt;
        float t = std::min(dt * 10.0f, 1.0f);
        m_velocity = m_velocity + (newVelocity - m_velocity) * t;
    }
    updateBounds();
    // Half a canvas unit out of bounds is drawn as in bounds: the spring has come to rest.
    constexpr float kRestingOffset = 0.5f;
    const Vec2 rest = calculateOffset({});
    m_moving = !m_dragging && (m_velocity != Vec2{} || (movementType == MovementType::Elastic &&
                                                        (std::fabs(rest.x) >= kRestingOffset ||
                                                         std::fabs(rest.y) >= kRestingOffset)));
    // A resized view or content counts as a change too, since it shifts the normalized position.
    // The first step only records its values and notifies nobody.
    bool changed = !m_hasPrev || !(m_prevViewBounds == m_viewBounds) ||
                   !(m_prevContentBounds == m_contentBounds) ||
                   !(m_prevPosition == c->rect.anchoredPosition);
    if (changed && m_hasPrev) {
        onValueChanged.invoke(normalizedPosition());
    }
    // Recorded after the listeners ran, so a move one of them makes through
    // setNormalizedPosition() is not reported again by the next step.
    m_prevPosition = c->rect.anchoredPosition;
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
    m_hasPrev = true;
}

Vec2 ScrollRect::normalizedPosition() {
    updateBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = axisOf(m_contentBounds.size(), axis);
        float viewSize = axisOf(m_viewBounds.size(), axis);
        float contentMin = axisOf(m_contentBounds.min(), axis);
        float viewMin = axisOf(m_viewBounds.min(), axis);
        // Nothing is hidden on this axis, so there is no range to divide by and the answer is one
        // end or the other.
        if (contentSize <= viewSize) {
            axisRef(out, axis) = viewMin > contentMin ? 1.0f : 0.0f;
            continue;
        }
        // With a content of 1000 in a view of 400 and 150 hidden before the view's lower end, this
        // is 150 / 600 = 0.25. While stretched past an end, the result lies outside 0..1.
        axisRef(out, axis) = (viewMin - contentMin) / (contentSize - viewSize);
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedAxis(position.x, 0);
    setNormalizedAxis(position.y, 1);
}

void ScrollRect::setNormalizedAxis(float value, int axis) {
    GameObject* c = content.get();
    if (c == nullptr) {
        return;
    }
    updateBounds();
    float hidden = axisOf(m_contentBounds.size(), axis) - axisOf(m_viewBounds.size(), axis);
    float targetMin = axisOf(m_viewBounds.min(), axis) - value * hidden;
    float delta = targetMin - axisOf(m_contentBounds.min(), axis);
    Vec2 position = c->rect.anchoredPosition;
    axisRef(position, axis) += delta;
    if (std::fabs(delta) > 0.01f) {
        setContentAnchoredPosition(position);
        m_velocity = {};
    }
    updateBounds();
}

bool inScrollContent(const GameObject& object) {
    for (const GameObject* a = object.parent(); a != nullptr; a = a->parent()) {
        if (const auto* scroll = a->getComponent<ScrollRect>()) {
            const GameObject* content = scroll->content.get();
            // Being below a scroll view is not enough: an object beside its content, such as a
            // scrollbar, does not count for it, and the search goes on to the views further out.
            if (content != nullptr && object.isChildOf(*content)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace zv
