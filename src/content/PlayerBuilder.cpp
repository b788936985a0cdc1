/*
 * Assembles the runner from two bodies under the stage, the figure and its wheel, and joins them
 * with a wheel joint. The wheel comes first because the joint needs its body, and the gameplay
 * component comes after the skeleton, colliders, joint and checkers it works with. That component
 * is then tuned from the scene values and dressed from the shop and weapon tables. Last, the leash
 * ties the wheel to the figure and the camera gets its target.
 */
#include "content/PlayerBuilder.h"

#include "content/DrawLayers.h"
#include "content/MainSceneParts.h"
#include "content/PhysicsLayers.h"
#include "content/WheelLeash.h"
#include "economy/GameShop.h"
#include "gameplay/world/OverlapCircleChecker.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/SmoothCameraFollow.h"
#include "gameplay/world/WeaponsConfig.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"

namespace Content {

namespace {

using namespace Platform;
using L = PhysicsLayers;

// The probe is an empty child that only marks a place, so it moves and scales with the player. The
// checker itself sits on the player, which therefore carries two components of the same type, told
// apart by the order they were added.
void Checker(GameObject& player, const char* probeName, Vector2 position, float radius, int mask) {
    GameObject* probe = GameObject::Create(probeName, &player);
    probe->transform().SetLocalPosition({position.x, position.y, 0});
    auto& checker = player.AddComponent<Zelkor::Gameplay::OverlapCircleChecker>();
    checker.checkerPosition = &probe->transform();
    checker.radius = radius;
    checker.layerMask = mask;
}

void Tune(Product::Gameplay::Player& player, const SceneValues::Player& v) {
    player.PLAYER_STARTING_POSITION = v.PLAYER_STARTING_POSITION;
    player.JUMP_IMPULSE = v.JUMP_IMPULSE;
    player.JUMP_VELOCITY = v.JUMP_VELOCITY;
    player.JUMP_FORCE = v.JUMP_FORCE;
    player.ACTIVE_JUMP_FORCE = v.ACTIVE_JUMP_FORCE;
    player.CLIMB_IMPULSE = v.CLIMB_IMPULSE;
    player.CLIMB_VELOCITY = v.CLIMB_VELOCITY;
    player.CLIMB_FORCE = v.CLIMB_FORCE;
    player.AFTER_CLIMB_FORCE = v.AFTER_CLIMB_FORCE;
    player.ACTIVE_CLIMB_FORCE = v.ACTIVE_CLIMB_FORCE;
    player.MAX_ACTIVE_JUMP_TIME = v.MAX_ACTIVE_JUMP_TIME;
    player.FALLING_FORCE = v.FALLING_FORCE;
    player.MAX_JUMPING_SPEED = v.MAX_JUMPING_SPEED;
    player.MAX_RUNNING_SPEED = v.MAX_RUNNING_SPEED;
    // The same speed and torque that Build gives the joint, so the component and the joint start
    // out in agreement.
    player.WHEEL_MOTOR = JointMotor2D{v.wheel.motorSpeed, v.wheel.motorTorque};
}

// The catalogue entry of the player's current item (a full product id), else the one every
// player owns from the start.
template <class Item>
const Item* Current(const std::vector<Item>& items, const std::optional<std::string>& current,
                    std::string_view starting) {
    // Stays null when the starting item is not in the list either, so callers must test the
    // result.
    const Item* fallback = nullptr;
    for (const Item& item : items) {
        // The two ids come in different forms: the current one is compared as a full product id,
        // the starting one as the bare catalogue name. A match here returns at once, while the
        // fallback only waits: with the starting item first and the current one third, the loop
        // passes the first and returns the third. A current id missing from the catalogue ends in
        // the starting item.
        if (current && Product::GameShop::ProductId(item.comZelkorGame) == *current) return &item;
        if (item.comZelkorGame == starting) fallback = &item;
    }
    return fallback;
}

// The outfit of the player's current suit and weapon, so the runner shows them before its
// first reset (which chooses them again).
void Outfit(Product::Gameplay::Player& player, SkeletonAnimation& skeleton,
            const MainSceneParts& parts) {
    const auto& state = Zelkor::GameState::instance;
    // Without the tables or a player state the figure keeps the "Player1" skin it was built with
    // and gets no weapon here.
    if (parts.shop == nullptr || parts.weapons == nullptr || !state) return;
    if (const auto* suit =
            Current(parts.shop->suits, state->CurrentSuit, Product::GameShop::STARTING_SUIT)) {
        // A suit whose skin the skeleton lacks leaves the present skin in place.
        if (skeleton.skeletonData()->FindSkin(suit->skin) != nullptr) {
            skeleton.skeleton()->SetSkin(suit->skin);
            // The pose is reset before the weapon step below writes its slot alphas, so the reset
            // cannot undo them.
            skeleton.skeleton()->SetToSetupPose();
        }
    }
    const auto* weapon =
        Current(parts.shop->weapons, state->CurrentWeapon, Product::GameShop::STARTING_WEAPON);
    if (weapon == nullptr) return;
    // The shop's item and the weapon table's entry are linked by weaponConfigName. The loop does
    // not stop at a match, so if two entries shared a name the later one would win.
    for (const Product::Weapon& entry : parts.weapons->_weaponTypes) {
        if (entry.name != weapon->weaponConfigName) continue;
        player.weaponConfig = entry;
        for (const std::string& slotName : parts.weapons->_weaponSlotNames) {
            if (Skeleton::Slot* slot = skeleton.skeleton()->FindSlot(slotName)) {
                // Exactly the held weapon's slot is made visible. With slots A, B and C and an
                // entry using B, the alphas become 0, 1 and 0. Slots the skeleton does not have
                // are passed over.
                slot->color.a = slotName == entry.slotName ? 1.0f : 0.0f;
            }
        }
    }
}

}  // namespace

int PlayerBuilder::GroundMask() {
    // Layers 8, 10 and 11 give 256 + 1024 + 2048 = 3328.
    return L::Mask(L::Ground) | L::Mask(L::Obstacle) | L::Mask(L::Destroyed);
}

int PlayerBuilder::PushMask() {
    // The ground is left out, so the floor the runner stands on never counts as something to push
    // against.
    return L::Mask(L::Obstacle) | L::Mask(L::Destroyed);
}

void PlayerBuilder::Build(MainSceneParts& parts) {
    const SceneValues::Player& v = parts.values.player;
    const float s = v.scale;

    GameObject* wheel = GameObject::Create(kWheelName, parts.stage);
    wheel->SetLayer(L::Player);
    const Vector3 start = v.PLAYER_STARTING_POSITION;
    // The wheel hangs under the stage, not under the scaled player, so its place and radius are
    // multiplied by the scale by hand. With a scale of 0.5 and an anchor y of -2, it starts 1
    // below the player's start.
    wheel->transform().SetPosition(
        {start.x + v.wheel.anchor.x * s, start.y + v.wheel.anchor.y * s, 0});
    auto& wheelBody = wheel->AddComponent<Rigidbody2D>();
    wheelBody.SetMass(v.wheel.mass);
    // The body's gravity scale, not one of its own, so that wheel and figure fall alike.
    wheelBody.SetGravityScale(v.body.gravityScale);
    auto& wheelCircle = wheel->AddComponent<CircleCollider2D>();
    wheelCircle.SetRadius(v.wheel.radius * s);
    wheelCircle.SetSharedMaterial({"wheel", v.wheel.friction, 0});

    GameObject* player = GameObject::Create(kPlayerName, parts.stage);
    player->SetTag("Player");
    player->SetLayer(L::Player);
    player->transform().SetPosition(start);
    player->transform().SetLocalScale({s, s, 1});
    auto& skeleton = player->AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(parts.skeletons.Get(SkeletonLibrary::kPlayer), "Player1");
    skeleton.SetSortingLayerName(DrawLayers::Player);
    player->AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
    auto& body = player->AddComponent<Rigidbody2D>();
    body.SetMass(v.body.mass);
    body.SetGravityScale(v.body.gravityScale);
    body.SetDrag(v.body.linearDrag);
    body.SetFreezeRotation(true);
    auto& box = player->AddComponent<BoxCollider2D>();
    // Size and offset stay unscaled, as does the joint's anchor below, because the player's
    // transform already carries the scale. Multiplying here would apply it twice.
    box.SetSize(v.body.size);
    box.SetOffset(v.body.center);
    box.SetSharedMaterial({"runner", v.body.friction, 0});
    auto& joint = player->AddComponent<WheelJoint2D>();
    joint.SetAnchor(v.wheel.anchor);
    joint.SetConnectedBody(&wheelBody);
    joint.SetSuspension({v.wheel.suspensionDamping, v.wheel.suspensionFrequency, 90});
    joint.SetMotor({v.wheel.motorSpeed, v.wheel.motorTorque});
    // The motor has its speed and torque but starts switched off.
    joint.SetUseMotor(false);
    // The ground checker first, then the push checker: the player takes them in that order.
    Checker(*player, "Ground Probe", v.groundCheckPosition, v.groundCheckRadius, GroundMask());
    Checker(*player, "Push Probe", v.pushCheckPosition, v.pushCheckRadius, PushMask());
    GameObject* muzzle = GameObject::Create(kBulletsSpawnName, player);
    muzzle->transform().SetLocalPosition({v.bulletsSpawn.x, v.bulletsSpawn.y, 0});

    auto& component = player->AddComponent<Product::Gameplay::Player>();
    Tune(component, v);
    component.bulletsSpawn = &muzzle->transform();
    Outfit(component, skeleton, parts);

    auto& leash = wheel->AddComponent<WheelLeash>();
    // The anchor is in the player's unscaled units, so the leash is given the player's transform
    // to go with it.
    leash.holder = &player->transform();
    leash.anchor = v.wheel.anchor;
    leash.body = &wheelBody;

    // A scene without a camera follower still gets its player; only the link is skipped.
    if (parts.cameraFollow != nullptr) parts.cameraFollow->target = &player->transform();
    parts.player = player;
}

}  // namespace Content
