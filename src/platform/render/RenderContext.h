#pragma once

#include <cstdint>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Matrix2D.h"
#include "platform/render/Mesh.h"

namespace Platform {

// What a renderer draws with during one BuildDrawList: the target list, the camera's
// world-to-screen map and the screen size.
class RenderContext {
public:
    RenderContext(DrawList& drawList, const Matrix2D& worldToScreen, float pixelsPerUnit,
                  float screenWidth, float screenHeight)
        : drawList_(drawList),
          worldToScreen_(worldToScreen),
          pixelsPerUnit_(pixelsPerUnit),
          screenWidth_(screenWidth),
          screenHeight_(screenHeight) {}

    DrawList& drawList() { return drawList_; }
    const Matrix2D& worldToScreen() const { return worldToScreen_; }
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    float screenWidth() const { return screenWidth_; }
    float screenHeight() const { return screenHeight_; }

    // Whether the box [min, max] of local space, mapped by `toScreen`, can touch the
    // screen (a conservative test on its corners' bounds).
    bool Visible(Vector2 min, Vector2 max, const Matrix2D& toScreen) const;
    // Appends the mesh mapped by `toScreen` (local to screen pixels), each vertex colour
    // multiplied by `tint`.
    void DrawMesh(const Mesh& mesh, const Matrix2D& toScreen, Color tint, std::uint32_t picture);

private:
    DrawList& drawList_;
    Matrix2D worldToScreen_;
    float pixelsPerUnit_;
    float screenWidth_;
    float screenHeight_;
};

}  // namespace Platform
