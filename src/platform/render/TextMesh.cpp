/*
 * Turns a world-placed text into a screen-space run queued on the draw list.
 */
#include "platform/render/TextMesh.h"

#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/scene/Transform.h"

namespace Platform {

void TextMesh::Render(RenderContext& context) {
    if (text_.empty() || color_.a <= 0) return;
    // Size 0.5 at scale 1 and 100 pixels per unit gives 50 pixels; fabs keeps it positive for a
    // mirrored object.
    float pixels = fontSize_ * std::fabs(transform().lossyScale().y) * context.pixelsPerUnit();
    if (pixels < 0.5f) return;
    TextRun run;
    run.text = text_;
    run.position = context.worldToScreen().Apply(transform().position().xy());
    run.fontSize = pixels;
    run.color = color_;
    run.align = alignment_;
    run.verticalAlign = verticalAlignment_;
    run.bold = bold_;
    context.drawList().AddText(std::move(run));
}

}  // namespace Platform
