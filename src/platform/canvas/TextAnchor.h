#pragma once

namespace Platform {

// Where a text sits in its rectangle: the vertical place, then the horizontal one.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace Platform
