#pragma once

#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class Collider;
class Rigidbody2D;
}  // namespace Platform

namespace Zelkor {
class SkeletonAnimationPlayer;
}  // namespace Zelkor

namespace Product::Gameplay {

// The run's pursuer: a body behind the player that moves at a fixed velocity once
// released, kills the player and destroys every obstacle that enters its trigger. It
// stops when the level end is reached (it listens to LevelEnd::OnVictoryTriggered).
class SunCollider : public Platform::Component {
public:
    // World x at which every run puts the sun.
    static constexpr float RESET_X = -10;

    // Scene value: the velocity once released.
    Platform::Vector2 velocity{4, 0};
    // Its skeleton and body; found on the object when created if not set.
    Zelkor::SkeletonAnimationPlayer* animationPlayer = nullptr;
    Platform::Rigidbody2D* body = nullptr;

    // At every run reset and on save-me: the current level's temple skin in its setup
    // pose, "Awake" looping, world x RESET_X (y and z kept), and the object deactivated.
    void Reset();
    // Releases the sun: activates it and sets its velocity.
    void Activate();
    // The level end was reached: the sun stops where it is and plays "Die" once.
    void OnVictory();

    void Awake() override;
    void OnDestroy() override;
    // The player (tag "Player") is killed; any other obstacle is destroyed by the sun.
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    void FindParts();

    Platform::EventToken victoryToken_ = 0;
};

}  // namespace Product::Gameplay
