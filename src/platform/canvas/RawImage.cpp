/*
 * Draws a picture, or a plain rectangle without one, as a single quad over the layout rectangle.
 */
#include "platform/canvas/RawImage.h"

#include "platform/canvas/CanvasDrawContext.h"
#include "platform/canvas/RectTransform.h"

namespace Platform {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = rectTransform();
    // Scaled by the shown part: half the width of a 256 pixel picture gives 128.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                 static_cast<float>(texture_->width()) * uvRect_.width);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                 static_cast<float>(texture_->height()) * uvRect_.height);
}

void RawImage::Draw(CanvasDrawContext& context) {
    Color color = drawColor();
    const Rect& r = context.rect();
    // The group alpha is used here just to skip invisible quads; DrawQuad gets the colour without
    // it.
    if (color.a * context.alpha() <= 0 || r.width <= 0 || r.height <= 0) return;
    context.DrawQuad(r, color, texture_ ? texture_->id() : 0, uvRect_);
}

}  // namespace Platform
