/*
 * Draws a sprite's prebuilt mesh, skipping empty, fully transparent and off-screen ones.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderContext.h"
#include "platform/scene/Transform.h"

namespace Platform {

void SpriteRenderer::Render(RenderContext& context) {
    if (!sprite_ || sprite_->mesh().empty() || color_.a <= 0) return;
    // Applied right to left: flips, then the object's transform, then the camera mapping.
    Matrix2D m = context.worldToScreen() * Matrix2D::WorldOf(transform()) * LocalMatrix();
    if (!context.Visible(sprite_->min(), sprite_->max(), m)) return;
    context.DrawMesh(sprite_->mesh(), m, color_, sprite_->pictureId());
}

}  // namespace Platform
