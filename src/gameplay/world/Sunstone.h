#pragma once

#include <any>
#include <span>

#include "gameplay/world/BoxColliderConfig.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/ObstaclesConfigBase.h"
#include "gameplay/world/RigidBodyConfig.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"

namespace Platform {
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace Platform

namespace Zelkor {
class SkeletonAnimationPlayer;
}  // namespace Zelkor

namespace Product::Gameplay {

// The collectable gem. Running into it pays its value once (the run controller credits
// the coins on OnCollectedEvent); shooting it or the sun destroys it without paying. It
// returns to its pool when its "Taken" animation ends; a destroyed one stays until its
// pool takes it back (the run's reset, or the kill zone behind the camera).
//
// Its object holds the skeleton (skeletons/sunstone.json, skins "Diamond" and
// "BigDiamond") with a SkeletonAnimationPlayer, a Rigidbody2D and a BoxCollider2D.
class Sunstone : public ObstacleBase {
public:
    // The settings of the Sunstone and BigSunstone types.
    struct Config : ObstaclesConfigBase {
        RigidBodyConfig body;
        BoxColliderConfig boxCollider1;
        // Coins paid when collected.
        int value = 1;
    };

    static constexpr const char* STAND_ANIMATION = "Stand";
    static constexpr const char* TAKEN_ANIMATION = "Taken";
    static constexpr const char* DIE_ANIMATION = "Die";
    static constexpr const char* SKIN = "Diamond";
    static constexpr const char* BIG_SKIN = "BigDiamond";

    // Raised when the player collects a sunstone, with the coins it pays.
    static Platform::Event<int> OnCollectedEvent;

    // Scene value: the impulse when collected.
    Platform::Vector2 COLLECTED_IMPULSE{0, 3};
    // Coins this one pays (from its settings at activation).
    int value = 0;
    Zelkor::SkeletonAnimationPlayer* animationPlayer = nullptr;
    Platform::Rigidbody2D* body = nullptr;

    // Layer numbers, the skeleton and the body.
    void Awake() override;
    // Listens for the end of "Taken".
    void Start() override;
    void OnDestroy() override;
    // Position, scale, type, then an optional angle in degrees (float): the body and the
    // box collider from the settings, the value, the skin of its type, "Stand" looping.
    int Activate(std::span<const std::any> activateParams) override;
    // Ignored once destroyed; a hit that destroys it plays "Die".
    void OnHit(int damage, Platform::GameObject* offender) override;
    // Ignored once destroyed: marked destroyed, OnKilledFromSunEvent, "Die".
    void OnKilledFromSun() override;

    // The player ran into it: destroyed (no more collecting), pushed by COLLECTED_IMPULSE,
    // "Taken" once, and OnCollectedEvent with its value. Ignored once destroyed, so a
    // sunstone pays once.
    void OnCollected();

    // The settings as a sunstone's; an InvalidCastException when they are of another kind.
    const Config& sunstoneConfig() const;

private:
    void FindParts();

    Platform::BoxCollider2D* boxCollider_ = nullptr;
    Platform::EventToken completeToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Product::Gameplay
