/*
 * Runs the player by passing touches, frames, physics steps and contacts to the current shared
 * state, while handling shooting, tuning and speed limits itself. Awake collects the components,
 * Start enters the first state if nothing has moved the player on, and ResetPlayer prepares the
 * next run. A touch either sets the shoot wish, which Update turns into shots, or goes on to the
 * state. While destroyed is set, input, frames, physics steps and contacts are dropped;
 * ResetPlayer clears it.
 */
#include "gameplay/world/Player.h"

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/GameShop.h"
#include "gameplay/ui/GameInputCapture.h"
#include "gameplay/world/BulletsConfig.h"
#include "gameplay/world/OverlapChecker.h"
#include "gameplay/world/PlayerDying.h"
#include "gameplay/world/PlayerRunning.h"
#include "gameplay/world/PlayerSneaking.h"
#include "gameplay/world/PlayerStealing.h"
#include "gameplay/world/PlayerVictory.h"
#include "gameplay/world/SkeletonAnimationPlayer.h"
#include "gameplay/world/Sunstone.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/RenderJson.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Assets.h"
#include "platform/time/Time.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "utils/ScreenConfig.h"

namespace Product::Gameplay {

using Platform::RenderJson;
using Platform::Vector2;
using Platform::Vector3;

// These events belong to the class, not to one player, so listeners can subscribe before a player
// exists and stay subscribed after it is gone.
Platform::Event<Vector2, const Weapon&> Player::OnShoot;
Platform::Event<> Player::OnJump;
Platform::Event<> Player::OnKilled;

namespace {

constexpr const char* kDefaultSkin = "Player1";

Zelkor::GameState& CurrentState() {
    if (!Zelkor::GameState::instance) {
        throw Platform::NullValueException("There is no player state to dress the player from.");
    }
    return *Zelkor::GameState::instance;
}

// The file as a designer sees it: inside the --assets folder when one is set.
std::string AssetFileName(const std::string& assetPath) {
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

float NonNegative(const nlohmann::json& object, std::string_view key, const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const float value = RenderJson::Number(RenderJson::Require(object, key, where), at);
    // The negated comparison also rejects NaN, for which value >= 0 is false; value < 0 would let
    // it through.
    if (!(value >= 0)) RenderJson::Fail(at, "must not be negative");
    return value;
}

Vector2 VectorField(const nlohmann::json& object, std::string_view key, const std::string& where) {
    return RenderJson::Vector(RenderJson::Require(object, key, where),
                              RenderJson::Path(where, key));
}

Vector3 PointField(const nlohmann::json& object, std::string_view key, const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const nlohmann::json& value = RenderJson::Require(object, key, where);
    RenderJson::RequireArray(value, at);
    if (value.size() != 2 && value.size() != 3)
        RenderJson::Fail(at, "expected [x, y] or [x, y, z]");
    Vector3 point;
    point.x = RenderJson::Number(value[0], RenderJson::Path(at, 0));
    point.y = RenderJson::Number(value[1], RenderJson::Path(at, 1));
    // A point of two numbers lies at depth 0: [2, 1] becomes (2, 1, 0).
    point.z = value.size() == 3 ? RenderJson::Number(value[2], RenderJson::Path(at, 2)) : 0.0f;
    return point;
}

}  // namespace

// The answer is as old as the checker's last Update, since nothing is probed here. Without a
// checker the player counts as not grounded.
bool Player::isGrounded() const {
    return groundCheckComponent != nullptr && groundCheckComponent->isOverlapping;
}

bool Player::isPushing() const {
    return pushCheckComponent != nullptr && pushCheckComponent->isOverlapping;
}

const std::map<std::string, Platform::Skeleton::Slot*>& Player::weaponSlots() {
    if (!weaponSlotsBuilt_) {
        Platform::SkeletonAnimation* skeletonAnimation =
            animationPlayer != nullptr ? animationPlayer->FindSkeletonAnimation() : nullptr;
        Platform::Skeleton* skeleton =
            skeletonAnimation != nullptr ? skeletonAnimation->skeleton() : nullptr;
        if (skeleton == nullptr) {
            throw Platform::NullValueException("The player \"" + name() +
                                               "\" has no skeleton to find its weapons in");
        }
        _weaponSlots.clear();
        for (const std::string& slotName : WeaponsConfig::weaponSlotNames) {
            _weaponSlots[slotName] = skeleton->FindSlot(slotName);
        }
        // Set only after the map is filled, so a call that throws for want of a skeleton leaves
        // the next call free to try again.
        weaponSlotsBuilt_ = true;
    }
    return _weaponSlots;
}

const std::string& Player::name() const {
    return gameObject().name();
}

void Player::ResetPlayer() {
    destroyed = false;
    gameObject().SetActive(true);

    const Zelkor::GameState& record = CurrentState();
    const std::string suitId = record.CurrentSuit.value_or("");
    std::string skin = kDefaultSkin;
    // An unset or unknown suit is only reported and the default skin is worn, whereas an unknown
    // weapon further down ends the reset with an exception.
    if (GameShop::suitsConfig.Contains(suitId)) {
        skin = GameShop::suitsConfig.Get(suitId).skin;
    } else {
        Zelkor::Reporting::BI::Error("Suit", "Suit not defined " + suitId);
    }
    if (animationPlayer != nullptr) animationPlayer->SetSkin(skin, true);

    // The wishes are cleared before the state is entered, so a touch held over from the last run
    // cannot carry into the new one.
    wantsToShoot = false;
    wantsToJump = false;
    state = Sneaking::state().EnterState(*this);

    transform().SetPosition(PLAYER_STARTING_POSITION);
    if (body != nullptr) body->SetVelocity({0, 0});

    const std::string weaponId = record.CurrentWeapon.value_or("");
    // The state, skin and position have already been reset at this point; the exception leaves the
    // previous weapon in hand and the slots as they were.
    if (!GameShop::weaponsConfig.Contains(weaponId)) {
        throw Platform::KeyNotFoundException("The current weapon \"" + weaponId +
                                             "\" is not in the shop's weapon table");
    }
    // The lookup takes two steps: the weapon id finds the shop entry, and that entry's
    // weaponConfigName finds the settings used for shooting.
    weaponConfig = WeaponsConfig::GetWeapon(GameShop::weaponsConfig.Get(weaponId).weaponConfigName);

    for (const auto& [slotName, slot] : weaponSlots()) {
        // Only alpha changes, so the slot keeps its tint. Every known weapon slot is written,
        // which hides the weapon shown before; names the skeleton lacks have a null slot and are
        // skipped.
        if (slot != nullptr) slot->color.a = slotName == weaponConfig.slotName ? 1.0f : 0.0f;
    }
    // Drops any cooldown left from the previous run, so the first shot need not wait.
    nextShotTime = 0;
}

void Player::Play() {
    state = Stealing::state().EnterState(*this);
}

void Player::StartRunning() {
    state = Running::state().EnterState(*this);
}

void Player::Shoot() {
    const float now = static_cast<float>(Platform::Time::time());
    // A shot at time 10 with a cooldown of 0.25 sets nextShotTime to 10.25: a call at 10.1 returns
    // here, one at 10.25 fires.
    if (nextShotTime > now) return;
    if (animationPlayer != nullptr)
        animationPlayer->SetAnimation("Shoot", false, HANDS_TRACK_INDEX);
    const BulletConfig& bullet = BulletsConfig::GetBullet(weaponConfig.bullet);
    nextShotTime = now + bullet.cooldownTime;
    // Without holdToShoot the wish ends with this shot and a new touch is needed. Otherwise it
    // stays set, and Update calls again each frame until the cooldown lets the next shot out.
    if (!bullet.holdToShoot) wantsToShoot = false;
    if (bulletsSpawn == nullptr) {
        throw Platform::NullValueException("The player \"" + name() +
                                           "\" has no bullets spawn point");
    }
    OnShoot.Raise(bulletsSpawn->position().xy(), weaponConfig);
}

void Player::OnVictory() {
    if (destroyed) return;
    state = Victory::state().EnterState(*this);
}

void Player::OnKilledFromSun() {
    if (destroyed) return;
    state = Dying::state().EnterState(*this);
    // Raised after the state change, so listeners find the player already in the state that
    // Dying's EnterState returned.
    OnKilled.Raise();
}

void Player::OnTouchDown(const Platform::PointerEventData& touch) {
    if (destroyed) return;
    // With the centre at x 500, a touch at 500 sets the shoot wish and one at 499 goes to the
    // state. While stealing, touches on both halves go to the state.
    if (touch.position.x >= Zelkor::ScreenConfig::SCREEN_CENTER().x &&
        state != &Stealing::state()) {
        wantsToShoot = true;
        return;
    }
    ForwardTouchDown(touch);
}

void Player::OnTouchUp(const Platform::PointerEventData& touch) {
    if (destroyed) return;
    // The side is judged by where the press began, not where it ended: pressed at 600 and lifted
    // at 300, with the centre at 500, it still ends the shoot wish and leaves the jump wish alone.
    if (touch.pressPosition.x >= Zelkor::ScreenConfig::SCREEN_CENTER().x) {
        wantsToShoot = false;
    } else {
        wantsToJump = false;
    }
}

void Player::ApplyTuning(const nlohmann::json& json, const std::string& fileName) {
    if (!json.is_object()) RenderJson::Fail(fileName, "expected an object");
    const std::string where = fileName + ": ";
    RenderJson::CheckKeys(
        json,
        {"PLAYER_STARTING_POSITION", "JUMP_IMPULSE", "JUMP_VELOCITY", "JUMP_FORCE",
         "ACTIVE_JUMP_FORCE", "CLIMB_IMPULSE", "CLIMB_VELOCITY", "CLIMB_FORCE", "AFTER_CLIMB_FORCE",
         "ACTIVE_CLIMB_FORCE", "MAX_ACTIVE_JUMP_TIME", "FALLING_FORCE", "MAX_JUMPING_SPEED",
         "MAX_RUNNING_SPEED", "WHEEL_MOTOR"},
        where);
    // Every value is read into a local before the first member is assigned. Assigning while
    // reading would leave a mix of old and new tuning when a later field, such as the motor
    // torque, fails.
    const Vector3 start = PointField(json, "PLAYER_STARTING_POSITION", where);
    const Vector2 jumpImpulse = VectorField(json, "JUMP_IMPULSE", where);
    const Vector2 jumpVelocity = VectorField(json, "JUMP_VELOCITY", where);
    const Vector2 jumpForce = VectorField(json, "JUMP_FORCE", where);
    const Vector2 activeJumpForce = VectorField(json, "ACTIVE_JUMP_FORCE", where);
    const Vector2 climbImpulse = VectorField(json, "CLIMB_IMPULSE", where);
    const Vector2 climbVelocity = VectorField(json, "CLIMB_VELOCITY", where);
    const Vector2 climbForce = VectorField(json, "CLIMB_FORCE", where);
    const Vector2 afterClimbForce = VectorField(json, "AFTER_CLIMB_FORCE", where);
    const Vector2 activeClimbForce = VectorField(json, "ACTIVE_CLIMB_FORCE", where);
    const float maxActiveJumpTime = NonNegative(json, "MAX_ACTIVE_JUMP_TIME", where);
    const Vector2 fallingForce = VectorField(json, "FALLING_FORCE", where);
    const float maxJumpingSpeed = NonNegative(json, "MAX_JUMPING_SPEED", where);
    const float maxRunningSpeed = NonNegative(json, "MAX_RUNNING_SPEED", where);

    const std::string motorAt = RenderJson::Path(where, "WHEEL_MOTOR");
    const nlohmann::json& motorJson = RenderJson::Require(json, "WHEEL_MOTOR", where);
    RenderJson::CheckKeys(motorJson, {"motorSpeed", "maxMotorTorque"}, motorAt);
    Platform::JointMotor2D motor;
    motor.motorSpeed = RenderJson::Number(RenderJson::Require(motorJson, "motorSpeed", motorAt),
                                          RenderJson::Path(motorAt, "motorSpeed"));
    motor.maxMotorTorque = NonNegative(motorJson, "maxMotorTorque", motorAt);

    PLAYER_STARTING_POSITION = start;
    JUMP_IMPULSE = jumpImpulse;
    JUMP_VELOCITY = jumpVelocity;
    JUMP_FORCE = jumpForce;
    ACTIVE_JUMP_FORCE = activeJumpForce;
    CLIMB_IMPULSE = climbImpulse;
    CLIMB_VELOCITY = climbVelocity;
    CLIMB_FORCE = climbForce;
    AFTER_CLIMB_FORCE = afterClimbForce;
    ACTIVE_CLIMB_FORCE = activeClimbForce;
    MAX_ACTIVE_JUMP_TIME = maxActiveJumpTime;
    FALLING_FORCE = fallingForce;
    MAX_JUMPING_SPEED = maxJumpingSpeed;
    MAX_RUNNING_SPEED = maxRunningSpeed;
    WHEEL_MOTOR = motor;
    // If the tuning arrives before Awake has found the wheel, this is skipped and Awake applies
    // the stored motor instead.
    if (wheel != nullptr) wheel->SetMotor(motor);
}

void Player::LoadTuningAsset(const std::string& assetPath) {
    const std::string fileName = AssetFileName(assetPath);
    // The asset is read by its own path, while the errors carry the path that includes the assets
    // folder.
    ApplyTuning(RenderJson::Parse(Platform::Assets::Read(assetPath), fileName), fileName);
}

void Player::SetMotor(bool on) {
    if (wheel != nullptr) wheel->SetUseMotor(on);
}

void Player::FreezeWheel(bool freeze) {
    Platform::Rigidbody2D* wheelBody = wheel != nullptr ? wheel->connectedBody() : nullptr;
    if (wheelBody != nullptr) wheelBody->SetFreezeRotation(freeze);
}

void Player::StopForGood() {
    wantsToShoot = false;
    wantsToJump = false;
    SetMotor(false);
    Platform::Rigidbody2D* wheelBody = wheel != nullptr ? wheel->connectedBody() : nullptr;
    if (wheelBody != nullptr) {
        wheelBody->SetAngularVelocity(0);
        wheelBody->SetFreezeRotation(true);
    }
    // Only the horizontal speed is removed, so a player stopped in mid-air keeps falling: (6, -3)
    // becomes (0, -3).
    if (body != nullptr) body->SetVelocity({0, body->velocity().y});
}

void Player::Awake() {
    animationPlayer = GetComponent<Zelkor::SkeletonAnimationPlayer>();
    body = GetComponent<Platform::Rigidbody2D>();
    wheel = GetComponent<Platform::WheelJoint2D>();
    std::vector<Zelkor::Gameplay::OverlapChecker*> checkers;
    gameObject().GetComponents(checkers);
    // The roles follow the order in which GetComponents lists the checkers, so swapping the two on
    // the object swaps the ground and push probes.
    groundCheckComponent = checkers.size() > 0 ? checkers[0] : nullptr;
    pushCheckComponent = checkers.size() > 1 ? checkers[1] : nullptr;
    if (wheel != nullptr && WHEEL_MOTOR) wheel->SetMotor(*WHEEL_MOTOR);
    // Only points at the state without entering it. Start compares against this pointer to tell
    // whether it still has to call EnterState.
    state = &Sneaking::state();
}

void Player::Start() {
    SubscribeToAnimationComplete();
    // A run may already have moved the player on (reset, opening) in the frame it was
    // created in; that is kept.
    if (state == &Sneaking::state()) state = Sneaking::state().EnterState(*this);
}

void Player::OnEnable() {
    // Keeps to one subscription per event. Subscribing twice would overwrite the tokens, and the
    // first pair of handlers could no longer be removed.
    if (listening_) return;
    using Zelkor::Gameplay::UI::GameInputCapture;
    // The handlers capture this, so they must be removed before the player goes away; OnDestroy
    // makes sure of that through OnDisable.
    touchDownToken_ = GameInputCapture::OnTouchDown.Add(
        [this](Platform::PointerEventData& touch) { OnTouchDown(touch); });
    touchUpToken_ = GameInputCapture::OnTouchUp.Add(
        [this](Platform::PointerEventData& touch) { OnTouchUp(touch); });
    listening_ = true;
}

void Player::OnDisable() {
    if (!listening_) return;
    using Zelkor::Gameplay::UI::GameInputCapture;
    GameInputCapture::OnTouchDown.Remove(touchDownToken_);
    GameInputCapture::OnTouchUp.Remove(touchUpToken_);
    touchDownToken_ = 0;
    touchUpToken_ = 0;
    listening_ = false;
}

void Player::OnDestroy() {
    // Does nothing if the player was already disabled, because listening_ is false by then.
    OnDisable();
    UnsubscribeFromAnimationComplete();
}

void Player::Update() {
    if (destroyed) return;
    // Shooting comes before the state's frame, so the state sees the shoot wish as Shoot left it.
    if (wantsToShoot) Shoot();
    ForwardFrame();
}

void Player::FixedUpdate() {
    if (destroyed) return;
    // The state steps first, so the limits below also trim any velocity it has just set. With a
    // jumping cap of 7, (-2, 9) becomes (0, 7).
    ForwardPhysicsStep();
    if (body == nullptr) return;
    Vector2 velocity = body->velocity();
    if (velocity.x < 0) {
        velocity.x = 0;
        body->SetVelocity(velocity);
    }
    // Only upward speed is capped; falling is not limited here. The untuned cap is infinity, which
    // no speed exceeds.
    if (velocity.y > MAX_JUMPING_SPEED) {
        velocity.y = MAX_JUMPING_SPEED;
        body->SetVelocity(velocity);
    }
}

void Player::OnCollisionEnter(const Platform::Collision& collision) {
    if (destroyed) return;
    Platform::GameObject& other = collision.gameObject();
    // The state hears of every contact, sunstones included, before the sunstone is collected.
    ForwardContactEnter(other);
    if (!other.CompareTag("SunStone")) return;
    Sunstone* sunstone = other.GetComponent<Sunstone>();
    // The destroyed check keeps a sunstone already marked as destroyed from being collected again
    // by a further contact.
    if (sunstone != nullptr && !sunstone->destroyed) sunstone->OnCollected();
}

void Player::OnCollisionExit(const Platform::Collision& collision) {
    if (destroyed) return;
    ForwardContactExit(collision.gameObject());
}

}  // namespace Product::Gameplay
