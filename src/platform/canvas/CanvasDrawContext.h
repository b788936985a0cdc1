#pragma once

#include <cstdint>

#include "platform/canvas/Rect.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Matrix2D.h"

namespace Platform {

// What a graphic draws with: the draw list, its element's layout rectangle (in the
// element's own space), the map from that space to screen pixels, and the alpha of the
// canvas groups above it.
class CanvasDrawContext {
public:
    CanvasDrawContext(DrawList& drawList, const Rect& rect, const Matrix2D& toScreen, float alpha)
        : drawList_(drawList), rect_(rect), toScreen_(toScreen), alpha_(alpha) {}

    DrawList& drawList() { return drawList_; }
    const Rect& rect() const { return rect_; }
    const Matrix2D& toScreen() const { return toScreen_; }
    float alpha() const { return alpha_; }
    // Screen pixels per unit of the element's own space, along x and along y.
    float pixelScaleX() const;
    float pixelScaleY() const;

    // Appends a rectangle of own space as two triangles of one colour (alpha multiplied by
    // the groups' alpha). `uv` is the picture region, (0,0) its top left.
    void DrawQuad(const Rect& local, Color color, std::uint32_t picture = 0,
                  const Rect& uv = Rect{0, 0, 1, 1});

private:
    DrawList& drawList_;
    Rect rect_;
    Matrix2D toScreen_;
    float alpha_;
};

}  // namespace Platform
