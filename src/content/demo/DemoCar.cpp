/*
 * Keeps one driving flag and writes it to the motors of all wheel joints on its object, while each
 * physics step places the follower by the car's x.
 */
#include "content/demo/DemoCar.h"

#include <vector>

#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Content {

using namespace Platform;

void DemoCar::Start() {
    startX_ = transform().position().x;
    // Applies the flag to joints added after this component, as the demo scene does.
    SetDriving(driving_);
}

void DemoCar::SetDriving(bool driving) {
    driving_ = driving;
    std::vector<WheelJoint2D*> joints;
    gameObject().GetComponents<WheelJoint2D>(joints);
    for (WheelJoint2D* joint : joints) {
        // Braking is a motor held at speed 0 with a strong torque.
        joint->SetMotor({driving ? kMotorSpeed : 0.0f, driving ? kMaxTorque : 1000.0f});
        joint->SetUseMotor(true);
    }
}

float DemoCar::distance() const {
    return transform().position().x - startX_;
}

void DemoCar::FixedUpdate() {
    if (follower == nullptr) return;
    // Only x follows, so bumps don't shake the view: with lead 3, a car at x = 10 puts the
    // follower at 13.
    Vector3 at = follower->transform().position();
    follower->transform().SetPosition({transform().position().x + lead, at.y, at.z});
}

}  // namespace Content
