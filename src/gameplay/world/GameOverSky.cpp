/*
 * Hands the camera over on activation, moving the target's parent first; a target without a parent
 * stays where it is.
 */
#include "gameplay/world/GameOverSky.h"

#include "gameplay/world/SmoothCameraFollow.h"
#include "platform/scene/Transform.h"

namespace Product::Gameplay {

void GameOverSky::OnEnable() {
    if (cameraTarget == nullptr) return;
    if (Platform::Transform* holder = cameraTarget->parent()) {
        holder->SetPosition(transform().position());
    }
    if (mainCamera != nullptr) mainCamera->SetTarget(cameraTarget);
}

}  // namespace Product::Gameplay
