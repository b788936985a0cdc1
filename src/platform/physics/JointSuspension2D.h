#pragma once

namespace Platform {

// A wheel's spring: oscillation frequency in hertz (0 = rigid), damping ratio (0 = none,
// 1 = critical) and the world angle in degrees of the axis it moves along (90 = up).
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90.0f;
};

}  // namespace Platform
