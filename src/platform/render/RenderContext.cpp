/*
 * Tests local boxes against the screen and writes meshes into the draw list as screen-space
 * vertices.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>

namespace Platform {

bool RenderContext::Visible(Vector2 min, Vector2 max, const Matrix2D& m) const {
    // All four corners are mapped, since under rotation any of them can become the extreme one.
    Vector2 c[4] = {m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max), m.Apply({min.x, max.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Touching an edge counts as visible; a rotated box may pass on its bounds alone.
    return x1 >= 0 && y1 >= 0 && x0 <= screenWidth_ && y0 <= screenHeight_;
}

void RenderContext::DrawMesh(const Mesh& mesh, const Matrix2D& m, Color tint,
                             std::uint32_t picture) {
    // Local copies, so the loop keeps them in registers while it writes the vertices.
    const Matrix2D map = m;
    const MeshVertex* in = mesh.vertices.data();
    drawList_.EmitTriangles(mesh.vertices.size(), picture, [map, in, tint](std::size_t i) {
        return DrawVertex{map.Apply(in[i].position), in[i].color * tint, in[i].uv};
    });
}

}  // namespace Platform
