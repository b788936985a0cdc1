#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/world/IStateHolder.h"
#include "gameplay/world/Weapon.h"
#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/JointMotor2D.h"
#include "platform/render/Skeleton.h"
#include "platform/scene/Component.h"

namespace Platform {
class Collision;
class PointerEventData;
class Rigidbody2D;
class Transform;
class WheelJoint2D;
}  // namespace Platform

namespace Zelkor::Gameplay {
class OverlapChecker;
}  // namespace Zelkor::Gameplay

namespace Product::Gameplay {

class PlayerSneaking;
class PlayerStealing;
class PlayerRunning;
class PlayerJumping;
class PlayerClimbing;
class PlayerFalling;
class PlayerDying;
class PlayerVictory;

// The character the user runs with: a body carried right by a motorised wheel (a
// WheelJoint2D whose connected body is the wheel). A touch going down on the left half of
// the screen jumps, or climbs when something blocks the way; holding it lengthens the
// jump. A touch on the right half fires the weapon in hand, again and again while held if
// its bullet allows. Dies when the sun reaches it, celebrates at the level end. Driven by
// eight shared states (PlayerSneaking ... PlayerVictory).
//
// On its object: a SkeletonAnimationPlayer (with its SkeletonAnimation), a Rigidbody2D, a
// WheelJoint2D and two OverlapCheckers, the first probing the ground, the second the way
// ahead. Listens to Zelkor::Gameplay::UI::GameInputCapture's touches while enabled.
class Player : public Platform::Component, public IStateHolder<Player> {
public:
    using Sneaking = PlayerSneaking;
    using Stealing = PlayerStealing;
    using Running = PlayerRunning;
    using Jumping = PlayerJumping;
    using Climbing = PlayerClimbing;
    using Falling = PlayerFalling;
    using Dying = PlayerDying;
    using Victory = PlayerVictory;

    // The track of the shooting and pushing animations (track 0 carries the body's).
    static constexpr int HANDS_TRACK_INDEX = 1;

    // Tuning (scene values; see ApplyTuning).
    Platform::Vector3 PLAYER_STARTING_POSITION{};
    Platform::Vector2 JUMP_IMPULSE;
    // Set as the velocity at the start of a jump unless zero.
    Platform::Vector2 JUMP_VELOCITY;
    Platform::Vector2 JUMP_FORCE;
    Platform::Vector2 ACTIVE_JUMP_FORCE;
    Platform::Vector2 CLIMB_IMPULSE;
    Platform::Vector2 CLIMB_VELOCITY;
    Platform::Vector2 CLIMB_FORCE;
    Platform::Vector2 AFTER_CLIMB_FORCE;
    Platform::Vector2 ACTIVE_CLIMB_FORCE;
    // Seconds during which a held touch adds force.
    float MAX_ACTIVE_JUMP_TIME = 0;
    Platform::Vector2 FALLING_FORCE;
    // Caps on upward and (while running) rightward speed; none until tuned.
    float MAX_JUMPING_SPEED = std::numeric_limits<float>::infinity();
    float MAX_RUNNING_SPEED = std::numeric_limits<float>::infinity();
    // The wheel's motor (speed and torque), set on `wheel` when the player is created and
    // whenever the tuning is applied; absent: the wheel keeps the motor it has.
    std::optional<Platform::JointMotor2D> WHEEL_MOTOR;
    // Where bullets leave the weapon (scene reference).
    Platform::Transform* bulletsSpawn = nullptr;

    // Run-time state.
    // Dead or victorious: input, frames and physics steps are ignored.
    bool destroyed = false;
    // The weapon in hand.
    Weapon weaponConfig;
    // Earliest game time of the next shot.
    float nextShotTime = 0;
    // The shoot touch is down.
    bool wantsToShoot = false;
    // The jump touch is held and may still add force.
    bool wantsToJump = false;
    // Game time at which the current jump or climb began.
    float jumpStartTime = 0;
    // The first and second overlap checkers on the object.
    Zelkor::Gameplay::OverlapChecker* groundCheckComponent = nullptr;
    Zelkor::Gameplay::OverlapChecker* pushCheckComponent = nullptr;
    Platform::Rigidbody2D* body = nullptr;
    Platform::WheelJoint2D* wheel = nullptr;

    // Raised with the bullets' start position and the weapon when the player fires (the
    // run controller spawns the bullets), at the start of every jump or climb, and when
    // the sun has killed the player.
    static Platform::Event<Platform::Vector2, const Weapon&> OnShoot;
    static Platform::Event<> OnJump;
    static Platform::Event<> OnKilled;

    // The ground checker overlaps something.
    bool isGrounded() const;
    // The push checker overlaps something.
    bool isPushing() const;
    // The skeleton's slot of every name in WeaponsConfig::weaponSlotNames (null for a name
    // the skeleton lacks), looked up on first use.
    const std::map<std::string, Platform::Skeleton::Slot*>& weaponSlots();

    const std::string& name() const override;

    // Back to the start: alive, the current suit's skin (or "Player1"), no wishes,
    // sneaking, at PLAYER_STARTING_POSITION standing still, the current weapon in hand and
    // visible, ready to fire.
    void ResetPlayer();
    // The run's opening move (Stealing).
    void Play();
    // Straight into running (after save-me).
    void StartRunning();
    // Fires once if the cooldown allows.
    void Shoot();
    // The level end was reached: Victory, unless already dead or victorious.
    void OnVictory();
    // The sun reached the player: Dying and OnKilled, unless already dead or victorious.
    void OnKilledFromSun();
    // Touch handlers (positions in screen pixels).
    void OnTouchDown(const Platform::PointerEventData& touch);
    void OnTouchUp(const Platform::PointerEventData& touch);

    // Sets the tuning fields from a JSON object; `fileName` names the file in the errors.
    // Every field is required: "PLAYER_STARTING_POSITION" ([x, y, z]), "JUMP_IMPULSE",
    // "JUMP_VELOCITY", "JUMP_FORCE", "ACTIVE_JUMP_FORCE", "CLIMB_IMPULSE",
    // "CLIMB_VELOCITY", "CLIMB_FORCE", "AFTER_CLIMB_FORCE", "ACTIVE_CLIMB_FORCE",
    // "FALLING_FORCE" ([x, y]), "MAX_ACTIVE_JUMP_TIME", "MAX_JUMPING_SPEED",
    // "MAX_RUNNING_SPEED" (numbers, 0 or more), and "WHEEL_MOTOR" ({"motorSpeed": degrees
    // per second, negative drives right; "maxMotorTorque": 0 or more}, WHEEL_MOTOR). Unknown fields
    // and bad values are Platform::FormatExceptions naming the file and the field; nothing is
    // changed then.
    void ApplyTuning(const nlohmann::json& json, const std::string& fileName);
    // The same from an asset (Platform::Assets); an IOException when it is missing.
    void LoadTuningAsset(const std::string& assetPath);

    // Helpers of the states.
    // Turns the wheel's motor on or off.
    void SetMotor(bool on);
    // Freezes or frees the wheel body's rotation (its other constraints kept).
    void FreezeWheel(bool freeze);
    // Motor off, the wheel stopped and frozen, no horizontal speed, no wishes: the end of
    // a run (Dying, Victory).
    void StopForGood();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionExit(const Platform::Collision& collision) override;

private:
    std::map<std::string, Platform::Skeleton::Slot*> _weaponSlots;
    bool weaponSlotsBuilt_ = false;
    Platform::EventToken touchDownToken_ = 0;
    Platform::EventToken touchUpToken_ = 0;
    bool listening_ = false;
};

}  // namespace Product::Gameplay
