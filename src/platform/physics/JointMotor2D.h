#pragma once

namespace Platform {

// A joint's motor: the speed it drives towards (degrees per second, counterclockwise
// positive) and the most torque it may use to get there.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

}  // namespace Platform
