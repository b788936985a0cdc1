#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Zelkor::Gameplay {

// Sets a far decoration on a curved horizon: its height drops with the square of its
// horizontal distance dx from the target, and it leans by dx x `rotationSlope` degrees.
class HorizonSnapper : public Platform::Component {
public:
    Platform::Transform* target = nullptr;
    // The height at dx = 0; when created it takes in the object's world y minus its local y.
    float yAtZero = 0;
    float slope = 0;
    float rotationSlope = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace Zelkor::Gameplay
