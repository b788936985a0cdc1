/*
 * Drives the sun through a run: Reset parks it inactive at its starting x, Activate sets it
 * moving, and the victory event stops it. What enters its trigger is passed on to the player or
 * obstacle found on the object or its parents, which handles its own death. The animation player
 * and body are looked up lazily, so these methods do not depend on Awake having found them.
 */
#include "gameplay/world/SunCollider.h"

#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/LevelsConfig.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Product::Gameplay {

void SunCollider::FindParts() {
    // Fills only empty pointers, so references set in the scene win and repeated calls cost
    // little.
    if (animationPlayer == nullptr) {
        animationPlayer = GetComponentInChildren<Zelkor::SkeletonAnimationPlayer>(true);
    }
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
}

void SunCollider::Awake() {
    FindParts();
    // A token of 0 stands for no subscription, which keeps the handler from being added twice.
    if (victoryToken_ == 0) {
        victoryToken_ = LevelEnd::OnVictoryTriggered.Add([this] { OnVictory(); });
    }
}

void SunCollider::OnDestroy() {
    // The event is reached through LevelEnd rather than this object, so a handler left behind
    // would call into a destroyed sun.
    if (victoryToken_ != 0) LevelEnd::OnVictoryTriggered.Remove(victoryToken_);
    victoryToken_ = 0;
}

void SunCollider::Reset() {
    FindParts();
    if (animationPlayer != nullptr) {
        animationPlayer->SetSkin(LevelsConfig::GetCurrentLevel().templeSkin, true);
        animationPlayer->SetAnimation("Awake", true, 0);
    }
    Platform::Vector3 position = transform().position();
    position.x = RESET_X;
    transform().SetPosition(position);
    if (body != nullptr) body->SetVelocity({});
    gameObject().SetActive(false);
}

void SunCollider::Activate() {
    gameObject().SetActive(true);
    FindParts();
    // At the default 4 units per second a sun starting at x -10 covers the 20 units to x 10 in 5
    // seconds.
    if (body != nullptr) body->SetVelocity(velocity);
}

void SunCollider::OnVictory() {
    FindParts();
    if (body != nullptr) body->SetVelocity({});
    if (animationPlayer != nullptr) animationPlayer->SetAnimation("Die", false, 0);
}

void SunCollider::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject& object = other.gameObject();
    if (object.CompareTag("Player")) {
        if (Player* player = object.GetComponentInParent<Player>(true)) player->OnKilledFromSun();
        // An object tagged as the player ends here even if no Player is found, so it is never
        // treated as an obstacle.
        return;
    }
    if (ObstacleBase* obstacle = object.GetComponentInParent<ObstacleBase>(true)) {
        obstacle->OnKilledFromSun();
    }
}

}  // namespace Product::Gameplay
