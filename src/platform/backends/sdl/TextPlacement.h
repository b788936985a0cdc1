#pragma once

#include <cmath>

#include "platform/backends/Letterbox.h"
#include "platform/render/DrawList.h"

namespace Platform {

// Where the rasterised block of a text run goes: the run's anchor is its left edge, centre
// or right edge (horizontal alignment) and its top, middle or bottom (vertical alignment),
// in screen pixels (y up). The block is placed on whole viewport pixels, so text is drawn
// one to one and stays sharp.
class TextPlacement {
public:
    static Letterbox::Rect Place(const TextRun& run, int blockWidth, int blockHeight,
                                 int screenHeight) {
        float left = run.position.x;
        if (run.align == TextAlign::Center) left -= static_cast<float>(blockWidth) / 2;
        if (run.align == TextAlign::Right) left -= static_cast<float>(blockWidth);
        float top = static_cast<float>(screenHeight) - run.position.y;  // y down from here on
        if (run.verticalAlign == TextVerticalAlign::Middle)
            top -= static_cast<float>(blockHeight) / 2;
        if (run.verticalAlign == TextVerticalAlign::Bottom) top -= static_cast<float>(blockHeight);
        return {static_cast<int>(std::lround(Finite(left))),
                static_cast<int>(std::lround(Finite(top))), blockWidth, blockHeight};
    }

private:
    static float Finite(float v) {
        if (!std::isfinite(v)) return 0;
        return v < -1e9f ? -1e9f : (v > 1e9f ? 1e9f : v);
    }
};

}  // namespace Platform
