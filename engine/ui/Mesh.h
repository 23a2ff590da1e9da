#pragma once

#include "engine/ui/Graphic.h"

#include <cstddef>
#include <vector>

namespace zv {

// Quads of one colour (the graphic's colour) given in its object's local space, drawn all
// together as one mesh in one draw: the bars and dots of a line graph's line, however many,
// cost one object and one draw. It takes no part in layout, draws outside its rectangle as its
// quads ask, and catches no pointer events.
class Mesh : public Graphic {
public:
    Mesh() { raycastTarget = false; }

    void clear();
    // A quad by its corners in order around it (lower-left, upper-left, upper-right,
    // lower-right for an upright one).
    void addQuad(const Vec2 corners[4]);
    std::size_t quadCount() const { return m_corners.size() / 4; }
    // Four corners per quad, in the order they were added.
    const std::vector<Vec2>& corners() const { return m_corners; }

    void draw(const DrawContext& context, const Rect& rect) override;

private:
    std::vector<Vec2> m_corners;
    std::vector<int> m_indices;
    std::vector<Vec2> m_pixels; // the corners in output pixels, kept between draws
};

} // namespace zv
