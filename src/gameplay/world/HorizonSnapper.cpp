/*
 * Bends a decoration along a parabola around the target, recomputed each frame from the world x
 * distance between them. With a slope of -0.01, a dx of 10 lowers it by 1.
 */
#include "gameplay/world/HorizonSnapper.h"

#include <cmath>

#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Gameplay {

void HorizonSnapper::Awake() {
    yAtZero += transform().position().y - transform().localPosition().y;
}

void HorizonSnapper::Update() {
    if (target == nullptr) return;
    const float dx = target->position().x - transform().position().x;
    Platform::Vector3 local = transform().localPosition();
    local.y = yAtZero + dx * dx * slope;
    transform().SetLocalPosition(local);
    // fmod keeps the angle within one turn and keeps its sign: 400 becomes 40, and -400 becomes
    // -40.
    transform().SetLocalRotation(std::fmod(dx * rotationSlope, 360.0f));
}

}  // namespace Zelkor::Gameplay
