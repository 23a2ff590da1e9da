/*
 * Scales graph points to the plotting area and draws them as bars and dots, either as quads of one
 * mesh or as template instances. Initialize has to run before DrawLine, because the scale comes
 * from the axis maxima and rectangle it stores. DrawLine converts the points once and hands the
 * results to AddLine and AddPoint, which expect converted points and scale nothing themselves.
 */
#include "screens/compare/GraphLine.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"

#include <cmath>

namespace zorvik {

namespace {

void colour(zv::GameObject& object, zv::Color color) {
    if (auto* image = object.getComponent<zv::Image>()) {
        image->color = color;
    }
}

} // namespace

void GraphLine::Initialize(float newXMax, float newYMax, zv::Rect newParentRect) {
    xMax = newXMax;
    yMax = newYMax;
    parentRect = newParentRect;
}

// With xMax 100 and a width of 500, x = 25 lands at 125. Nothing is clamped, so a point beyond a
// maximum falls outside the rectangle. A zero maximum gives infinity or NaN, which AddLine and
// AddPoint skip.
zv::Vec2 GraphLine::graphPointToPixelPoint(zv::Vec2 point) const {
    return {point.x / xMax * parentRect.width, point.y / yMax * parentRect.height};
}

// Degrees from -180 to 180, counter-clockwise from the x axis: (0, 0) to (10, 10) gives 45.
float GraphLine::angle(zv::Vec2 a, zv::Vec2 b) {
    return std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
}

void GraphLine::DrawLine(const std::vector<zv::Vec2>& points, zv::Color lineColor, int lineWidth) {
    graphPoints = points;
    pixelPoints.clear();
    for (zv::Vec2 p : points) {
        pixelPoints.push_back(graphPointToPixelPoint(p));
    }
    color = lineColor;
    if (zv::Mesh* m = mesh.get()) {
        m->clear();
        m->color = color;
    }
    // Starting at 1 pairs each point with the one before it, so a single point or an empty list
    // makes no bar.
    for (std::size_t k = 1; k < pixelPoints.size(); ++k) {
        AddLine(pixelPoints[k - 1], pixelPoints[k], lineWidth);
    }
    for (zv::Vec2 p : pixelPoints) {
        AddPoint(p);
    }
}

void GraphLine::AddLine(zv::Vec2 a, zv::Vec2 b, int lineWidth) {
    const zv::Vec2 d = b - a;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // Two equal points make no segment (its direction is no number); the drawing goes on.
    if (!(distance > 0.0f) || !std::isfinite(distance)) {
        return;
    }
    const zv::Vec2 direction = d / distance;
    const float degrees = angle(a, b);
    zv::Log::debug([&] {
        return "[ZV] heading: (" + std::to_string(d.x) + ", " + std::to_string(d.y) +
               "), distance: " + std::to_string(distance) + ", direction: (" +
               std::to_string(direction.x) + ", " + std::to_string(direction.y) +
               "), angle: " + std::to_string(degrees);
    });
    if (zv::Mesh* m = mesh.get()) {
        // The bar from A to B, `lineWidth` across: its left edge's middle at A.
        const zv::Vec2 across = zv::Vec2{-direction.y, direction.x} * (lineWidth * 0.5f);
        // From (0, 0) to (10, 0) with width 4, across is (0, 2) and the corners are (0, -2), (0,
        // 2), (10, 2), (10, -2), the same winding as the dots in AddPoint.
        const zv::Vec2 corners[4] = {a - across, a + across, b + across, b - across};
        m->addQuad(corners);
        return;
    }
    zv::GameObject& bar = lineTemplate.instantiate(gameObject());
    bar.rect.anchoredPosition = a;
    colour(bar, color);
    bar.rect.sizeDelta = {distance, static_cast<float>(lineWidth)};
    bar.rect.localRotation = degrees;
}

bool GraphLine::AddPoint(zv::Vec2 point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    if (zv::Mesh* m = mesh.get()) {
        const float half = dotSize * 0.5f;
        const zv::Vec2 corners[4] = {{point.x - half, point.y - half},
                                     {point.x - half, point.y + half},
                                     {point.x + half, point.y + half},
                                     {point.x + half, point.y - half}};
        m->addQuad(corners);
        return true;
    }
    zv::GameObject& dot = pointTemplate.instantiate(gameObject());
    dot.rect.anchoredPosition = point;
    colour(dot, color);
    return true;
}

} // namespace zorvik
