/*
 * Turns a text element's settings into a single TextRun on the canvas's draw list, scaling sizes
 * and position from canvas units to pixels; empty or fully transparent text adds nothing.
 */
#include "platform/canvas/Text.h"

#include "platform/canvas/CanvasDrawContext.h"

namespace Platform {

void Text::Draw(CanvasDrawContext& context) {
    Color color = drawColor();
    color.a *= context.alpha();
    if (text_.empty() || color.a <= 0) return;
    int index = static_cast<int>(alignment_);
    // The enumerators run row by row: LowerCenter is 7, giving row 2 and column 1, hence the point
    // (0.5, 0).
    int row = index / 3, column = index % 3;
    static constexpr TextAlign kAligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    static constexpr TextVerticalAlign kVerticals[] = {
        TextVerticalAlign::Top, TextVerticalAlign::Middle, TextVerticalAlign::Bottom};
    const Rect& r = context.rect();
    Vector2 anchor =
        r.PointAt({0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)});

    TextRun run;
    run.text = text_;
    run.position = context.toScreen().Apply(anchor);
    run.fontSize = static_cast<float>(fontSize_) * context.pixelScaleY();
    run.color = color;
    run.align = kAligns[column];
    run.verticalAlign = kVerticals[row];
    // Stays 0 when wrapping is off or the rectangle has no width.
    run.wrapWidth = wrap_ && r.width > 0 ? r.width * context.pixelScaleX() : 0;
    run.bold = bold_;
    context.drawList().AddText(std::move(run));
}

}  // namespace Platform
