#pragma once

#include "platform/scene/Component.h"

namespace Content {

// Drives the wheel motors of its object's wheel joints, or brakes them, and keeps the
// `follower` (the camera) a little ahead of the car.
class DemoCar : public Platform::Component {
public:
    static constexpr float kMotorSpeed = -360;  // degrees a second; negative turns forward
    static constexpr float kMaxTorque = 200;

    Platform::GameObject* follower = nullptr;
    float lead = 3.0f;

    bool driving() const { return driving_; }
    void SetDriving(bool driving);
    float distance() const;

    void Start() override;
    void FixedUpdate() override;

private:
    bool driving_ = true;
    float startX_ = 0;
};

}  // namespace Content
