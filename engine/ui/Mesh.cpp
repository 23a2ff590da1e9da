/*
 * Collects quads in local space as corners and triangle indices, and maps the corners to pixels on
 * each draw.
 */
#include "engine/ui/Mesh.h"

#include "engine/render/Renderer.h"

namespace zv {

void Mesh::clear() {
    m_corners.clear();
    m_indices.clear();
}

void Mesh::addQuad(const Vec2 corners[4]) {
    const int first = static_cast<int>(m_corners.size());
    m_corners.insert(m_corners.end(), corners, corners + 4);
    // Two triangles share the diagonal from corner 0 to 2; a second quad gets 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        m_indices.push_back(first + i);
    }
}

void Mesh::draw(const DrawContext& ctx, const Rect&) {
    if (m_corners.empty()) {
        return;
    }
    m_pixels.resize(m_corners.size());
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        m_pixels[i] = ctx.localToPixels.apply(m_corners[i]);
    }
    ctx.renderer.drawMesh(m_pixels, m_indices, drawColor());
}

} // namespace zv
