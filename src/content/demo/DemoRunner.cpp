/*
 * Sets its x from the car's every frame and keeps its own y and z: a car at 10 gives 7.4.
 */
#include "content/demo/DemoRunner.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Content {

using namespace Platform;

void DemoRunner::Update() {
    if (car == nullptr) return;
    Vector3 at = transform().position();
    transform().SetPosition({car->transform().position().x - behind, at.y, at.z});
}

}  // namespace Content
