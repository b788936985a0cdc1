/*
 * Drives an animation by position instead of by time: each update works out how far along the
 * approach is and replays the state at that point.
 */
#include "gameplay/world/AnimatedSun.h"

#include <algorithm>

#include "platform/render/Animator.h"
#include "platform/scene/Transform.h"

namespace Product::Gameplay {

void AnimatedSun::Awake() {
    if (animatorComponent == nullptr) animatorComponent = GetComponent<Platform::Animator>();
    stateHash = Platform::Animator::StringToHash(PROGRESS_STATE);
    if (animatorComponent != nullptr && animatorComponent->HasState(PROGRESS_STATE)) {
        animatorComponent->Play(stateHash, 0);
    }
    if (mainCamera != nullptr) {
        // With the camera at 10, this object at 4 and an offset of 1, the range is (10 - 4 - 1) *
        // 2 = 10.
        maxDistance = (mainCamera->position().x - transform().position().x - offset) * 2;
    }
}

float AnimatedSun::Progress() const {
    if (mainCamera == nullptr || sunCollider == nullptr || maxDistance == 0) return 0;
    const float closing = mainCamera->position().x - sunCollider->position().x - offset;
    // For a range of 10, closing distances of 5, 0 and -5 give 0, 0.5 and 1; anything beyond is
    // clamped.
    return std::clamp(0.5f - closing / maxDistance, 0.0f, 1.0f);
}

void AnimatedSun::Update() {
    if (animatorComponent == nullptr || !animatorComponent->HasState(PROGRESS_STATE)) return;
    animatorComponent->Play(stateHash, Progress());
}

}  // namespace Product::Gameplay
