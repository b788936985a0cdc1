/*
 * Turns rectangles in an element's own space into screen-space triangles in the draw list, with
 * the groups' alpha applied on the way.
 */
#include "platform/canvas/CanvasDrawContext.h"

namespace Platform {

float CanvasDrawContext::pixelScaleX() const {
    // Measures the mapped unit vector, so a rotation in the map leaves the scale unchanged.
    return toScreen_.ApplyVector({1, 0}).magnitude();
}

float CanvasDrawContext::pixelScaleY() const {
    return toScreen_.ApplyVector({0, 1}).magnitude();
}

void CanvasDrawContext::DrawQuad(const Rect& local, Color color, std::uint32_t picture,
                                 const Rect& uv) {
    DrawVertex* out = drawList_.AppendTriangles(6, picture);
    Color c = color.WithAlpha(color.a * alpha_);
    // uv v grows downwards (row 0 is the picture's top), own y upwards.
    DrawVertex bl{toScreen_.Apply({local.xMin(), local.yMin()}), c, {uv.xMin(), uv.yMax()}};
    DrawVertex br{toScreen_.Apply({local.xMax(), local.yMin()}), c, {uv.xMax(), uv.yMax()}};
    DrawVertex tr{toScreen_.Apply({local.xMax(), local.yMax()}), c, {uv.xMax(), uv.yMin()}};
    DrawVertex tl{toScreen_.Apply({local.xMin(), local.yMax()}), c, {uv.xMin(), uv.yMin()}};
    // Two triangles share the diagonal from bottom left to top right, so these two corners are
    // written twice to fill the six vertices.
    out[0] = bl;
    out[1] = br;
    out[2] = tr;
    out[3] = bl;
    out[4] = tr;
    out[5] = tl;
}

}  // namespace Platform
