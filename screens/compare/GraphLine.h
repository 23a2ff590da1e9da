#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Vec2.h"

#include <vector>

namespace zv {
class Mesh;
}

namespace zorvik {

// One polyline of the line graph: a bar for every segment and a dot at every point, in the
// plotting area's units with the origin at its lower-left corner. With a mesh, the bars and
// dots are its quads (the whole line one object and one draw); without one, each is an
// instance of its template.
class GraphLine : public zv::Component {
public:
    zv::Template pointTemplate;
    zv::Template lineTemplate;
    zv::Ref<zv::Mesh> mesh;
    // The side of a dot drawn into the mesh.
    float dotSize = 12.0f;
    std::vector<zv::Vec2> pixelPoints;
    std::vector<zv::Vec2> graphPoints;
    zv::Color color;
    zv::Rect parentRect;
    float xMax = 1.0f;
    float yMax = 1.0f;

    void Initialize(float xMax, float yMax, zv::Rect parentRect);
    void DrawLine(const std::vector<zv::Vec2>& points, zv::Color color, int lineWidth);
    void AddLine(zv::Vec2 pointA, zv::Vec2 pointB, int lineWidth);
    // Whether a dot was drawn (a point that is no number is not).
    bool AddPoint(zv::Vec2 point);
    static float angle(zv::Vec2 pointA, zv::Vec2 pointB);
    zv::Vec2 graphPointToPixelPoint(zv::Vec2 point) const;
};

} // namespace zorvik
