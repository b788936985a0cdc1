/*
 * Assembles a complete player in the scene for a test and hands back a Rig of pointers to the
 * parts a test drives or inspects. BuildPlayer puts everything on an inactive object, gives it the
 * shared RunnerSkeleton and the Tuning values, and activates it last. Its two probes are either
 * circle checkers with a radius and a layer mask, or HeldCheckers whose state stays as the test
 * leaves it. Touch makes the pointer events, with or without a drag.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "WorldTestSupport.h"
#include "gameplay/world/OverlapChecker.h"
#include "gameplay/world/OverlapCircleChecker.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "platform/canvas/PointerEventData.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Assets.h"

// The player as the main scene builds it: the runner's skeleton from the assets, a body
// box above a motorised wheel, a ground probe under the feet and a push probe in front of
// the chest, the bullets' spawn point at the gun's muzzle, and the proposed tuning.
namespace PlayerTesting {

// Layer numbers are bit positions: a mask for layer n is 1 << n, so ground is 256 and obstacle
// 1024.
constexpr int kGroundLayer = 8;
constexpr int kPlayerLayer = 9;
constexpr int kObstacleLayer = 10;

// The tuning proposed for the main scene (assets/scene/player.json).
inline nlohmann::json Tuning() {
    // Parsed anew on each call, so a test can change its copy without affecting other rigs.
    return nlohmann::json::parse(R"({
      "PLAYER_STARTING_POSITION": [0, 0, 0],
      "JUMP_IMPULSE": [0, 0],
      "JUMP_VELOCITY": [4.5, 5.4],
      "JUMP_FORCE": [0, 2],
      "ACTIVE_JUMP_FORCE": [0, 8],
      "CLIMB_IMPULSE": [0, 0],
      "CLIMB_VELOCITY": [0.5, 3],
      "CLIMB_FORCE": [0, 15],
      "AFTER_CLIMB_FORCE": [5, 1],
      "ACTIVE_CLIMB_FORCE": [0, 4],
      "MAX_ACTIVE_JUMP_TIME": 0.3,
      "FALLING_FORCE": [0, -4],
      "MAX_JUMPING_SPEED": 5,
      "MAX_RUNNING_SPEED": 4.5,
      "WHEEL_MOTOR": {"motorSpeed": -900, "maxMotorTorque": 40}
    })");
}

inline std::shared_ptr<const Platform::SkeletonData> RunnerSkeleton() {
    // A function-local static: the asset is read and parsed on the first call only, and later rigs
    // share the same const data. If loading throws, the next call tries again.
    static const auto data = Platform::SkeletonLoader::FromText(
        Platform::Assets::Read("skeletons/player.json"), "skeletons/player.json");
    return data;
}

// An overlap checker the test sets by hand (its per-frame check does nothing).
class HeldChecker : public Zelkor::Gameplay::OverlapChecker {
public:
    void Update() override {}
    int CheckHits() override { return 0; }
};

// Plain pointers that own nothing; they are good only while the player object and its wheel exist.
struct Rig {
    Platform::GameObject* object = nullptr;
    Product::Gameplay::Player* player = nullptr;
    Platform::Rigidbody2D* body = nullptr;
    Platform::Rigidbody2D* wheelBody = nullptr;
    Platform::WheelJoint2D* joint = nullptr;
    Zelkor::Gameplay::OverlapChecker* ground = nullptr;
    Zelkor::Gameplay::OverlapChecker* push = nullptr;
    Platform::SkeletonAnimation* skeleton = nullptr;
};

// Builds the player at `position`; with `heldCheckers` its probes are set by the test.
inline Rig BuildPlayer(Platform::Vector3 position, bool heldCheckers) {
    using Platform::GameObject;
    Rig rig;
    rig.object = GameObject::Create("Player");
    // Kept inactive until the probes, muzzle and tuning are set, so that components do not start
    // up half configured.
    rig.object->SetActive(false);
    rig.object->SetTag("Player");
    rig.object->SetLayer(kPlayerLayer);
    rig.object->transform().SetPosition(position);

    rig.skeleton = &rig.object->AddComponent<Platform::SkeletonAnimation>();
    rig.skeleton->SetSkeletonData(RunnerSkeleton(), "Player1");
    rig.object->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();

    rig.body = &rig.object->AddComponent<Platform::Rigidbody2D>();
    rig.body->SetMass(1);
    // The torso must stay upright while the separate wheel body turns beneath it.
    rig.body->SetFreezeRotation(true);
    auto& torso = rig.object->AddComponent<Platform::BoxCollider2D>();
    // Height 1.3 centred at 1.1 spans y 0.45 to 1.75, so the box clears the ground and the wheel
    // carries the player.
    torso.SetSize({0.5f, 1.3f});
    torso.SetOffset({0, 1.1f});
    // No friction and no bounce, so the torso does not stick to walls; grip comes from the tyre,
    // whose friction is 1.
    torso.SetSharedMaterial({"player", 0, 0});

    GameObject* wheel = GameObject::Create("Wheel", rig.object);
    wheel->SetLayer(kPlayerLayer);
    // The height equals the tyre's radius, which puts the bottom of the wheel at y = 0, level with
    // the player's own position.
    wheel->transform().SetLocalPosition({0, 0.3f, 0});
    rig.wheelBody = &wheel->AddComponent<Platform::Rigidbody2D>();
    rig.wheelBody->SetMass(0.2f);
    auto& tyre = wheel->AddComponent<Platform::CircleCollider2D>();
    tyre.SetRadius(0.3f);
    tyre.SetSharedMaterial({"tyre", 1, 0});

    rig.joint = &rig.object->AddComponent<Platform::WheelJoint2D>();
    rig.joint->SetConnectedBody(rig.wheelBody);
    // The same point as the wheel's local position, so the joint starts with the wheel in place.
    rig.joint->SetAnchor({0, 0.3f});
    rig.joint->SetSuspension({0.7f, 0, 90});

    // 256 | 1024 = 1280: obstacles count as ground too. The player's layer is left out, or the
    // ground probe would find the player's own wheel.
    const int groundMask = (1 << kGroundLayer) | (1 << kObstacleLayer);
    GameObject* feet = GameObject::Create("GroundCheck", rig.object);
    feet->transform().SetLocalPosition({0, -0.02f, 0});
    GameObject* chest = GameObject::Create("PushCheck", rig.object);
    // With radius 0.2 this probe covers x 0.22 to 0.62, while the torso ends at 0.25, so it
    // reaches 0.37 past the chest.
    chest->transform().SetLocalPosition({0.42f, 0.7f, 0});
    if (heldCheckers) {
        rig.ground = &rig.object->AddComponent<HeldChecker>();
        rig.push = &rig.object->AddComponent<HeldChecker>();
    } else {
        auto& ground = rig.object->AddComponent<Zelkor::Gameplay::OverlapCircleChecker>();
        ground.radius = 0.15f;
        ground.layerMask = groundMask;
        auto& push = rig.object->AddComponent<Zelkor::Gameplay::OverlapCircleChecker>();
        push.radius = 0.2f;
        push.layerMask = 1 << kObstacleLayer;
        rig.ground = &ground;
        rig.push = &push;
    }
    // Both kinds of checker get their position here, through the base class, so a test can treat
    // them alike.
    rig.ground->checkerPosition = &feet->transform();
    rig.push->checkerPosition = &chest->transform();

    GameObject* muzzle = GameObject::Create("BulletsSpawn", rig.object);
    muzzle->transform().SetLocalPosition({1.0f, 1.4f, 0});

    rig.player = &rig.object->AddComponent<Product::Gameplay::Player>();
    rig.player->bulletsSpawn = &muzzle->transform();
    rig.player->ApplyTuning(Tuning(), "scene/player.json");
    rig.object->SetActive(true);
    return rig;
}

// A touch event: where the pointer is and where it went down (screen pixels).
inline Platform::PointerEventData Touch(Platform::Vector2 position, Platform::Vector2 pressedAt) {
    Platform::PointerEventData touch;
    touch.position = position;
    touch.pressPosition = pressedAt;
    return touch;
}
inline Platform::PointerEventData Touch(Platform::Vector2 position) {
    // Pressed where it is now: a touch that has not moved.
    return Touch(position, position);
}

}  // namespace PlayerTesting
