/*
 * Supplies the recipes from which pooled objects are made: one function per kind adds layer,
 * picture, body, colliders and finally the gameplay component to an empty root. Register hands
 * these recipes to the runtime under their pool names. Shapes and sizes are mostly left open here,
 * since an object's settings fill them in later. Where a root carries several components of one
 * type, the order of adding them is what tells them apart.
 */
#include "content/PooledTemplates.h"

#include <string>

#include "content/DrawLayers.h"
#include "content/PhysicsLayers.h"
#include "gameplay/world/Bullet.h"
#include "gameplay/world/Creature.h"
#include "gameplay/world/Explosion.h"
#include "gameplay/world/Obstacle.h"
#include "gameplay/world/OverlapCircleChecker.h"
#include "gameplay/world/SkeletonMultiAnimationPlayer.h"
#include "gameplay/world/Sunstone.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/RigidbodyConstraints2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Content {

namespace {

using namespace Platform;
using L = PhysicsLayers;

// Shared by the three probes of a creature.
constexpr float kProbeRadius = 0.08f;

// Turns layer numbers into the bit masks these fields hold: Obstacle, 10, becomes 1024 and
// Destroyed, 11, becomes 2048. SetLayer takes the plain number, so the two forms must not be
// mixed.
void Layers(Product::Gameplay::ObstacleBase& obstacle, int activeLayer, int destroyedLayer) {
    obstacle.activeLayer = static_cast<std::uint32_t>(L::Mask(activeLayer));
    obstacle.destroyedLayer = static_cast<std::uint32_t>(L::Mask(destroyedLayer));
}

// The probe is left at the root's origin, because its place depends on the creature's settings.
// The checker goes on the root and only points to the probe.
void Checker(GameObject& root, const char* probeName, int mask) {
    GameObject* probe = GameObject::Create(probeName, &root);
    auto& checker = root.AddComponent<Zelkor::Gameplay::OverlapCircleChecker>();
    checker.checkerPosition = &probe->transform();
    checker.radius = kProbeRadius;
    checker.layerMask = mask;
}

}  // namespace

int PooledTemplates::CreatureGroundMask() {
    // Spent is not included, so a dying creature gives no footing to a living one.
    return L::Mask(L::Ground) | L::Mask(L::Obstacle) | L::Mask(L::Destroyed);
}

int PooledTemplates::CreatureBodyMask() {
    return L::Mask(L::Obstacle) | L::Mask(L::Destroyed);
}

void PooledTemplates::BuildObstacle(GameObject& root) {
    root.SetLayer(L::Obstacle);
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSortingLayerName(DrawLayers::Obstacles);
    root.AddComponent<Rigidbody2D>();
    // All three shapes are present but switched off, so one pooled object can serve for an
    // obstacle of any of these shapes and touches nothing until one is enabled.
    root.AddComponent<BoxCollider2D>().SetEnabled(false);
    root.AddComponent<CircleCollider2D>().SetEnabled(false);
    root.AddComponent<PolygonCollider2D>().SetEnabled(false);
    Layers(root.AddComponent<Product::Gameplay::Obstacle>(), L::Obstacle, L::Destroyed);
}

void PooledTemplates::BuildCreature(GameObject& root, const SceneValues::Pooled& values,
                                    std::shared_ptr<const SkeletonData> skeleton) {
    root.SetLayer(L::Obstacle);
    auto& figure = root.AddComponent<SkeletonAnimation>();
    // The pointer was passed by value, so this move empties only the local copy and the registered
    // template keeps its own.
    figure.SetSkeletonData(std::move(skeleton), "Creature");
    figure.SetSortingLayerName(DrawLayers::Creatures);
    root.AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
    auto& body = root.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    root.AddComponent<BoxCollider2D>();
    root.AddComponent<CircleCollider2D>();
    root.AddComponent<CircleCollider2D>();
    // Ground, push and carry, in the order the creature takes them.
    Checker(root, "Ground Probe", CreatureGroundMask());
    Checker(root, "Push Probe", CreatureBodyMask());
    Checker(root, "Carry Probe", CreatureBodyMask());
    auto& creature = root.AddComponent<Product::Gameplay::Creature>();
    // Unlike an obstacle, a destroyed creature goes to Spent, where the runner, bullets and other
    // creatures no longer meet it.
    Layers(creature, L::Obstacle, L::Spent);
    creature.START_RUNNING_IMPULSE = values.START_RUNNING_IMPULSE;
    creature.FALLING_FORCE = values.FALLING_FORCE;
    creature.SITTING_FORCE = values.SITTING_FORCE;
    // Narrower than the ground checker's mask: a creature can stand on an obstacle, but only the
    // Ground layer counts as runnable.
    creature.runnableLayer = static_cast<std::uint32_t>(L::Mask(L::Ground));
    // Kept as ids, whereas the renderer above was given the layer's name. The living layer here
    // must be the one set there.
    creature.aliveCreatureSortingLayer = SortingLayers::IdOf(DrawLayers::Creatures);
    creature.deadCreatureSortingLayer = SortingLayers::IdOf(DrawLayers::DeadCreatures);
}

void PooledTemplates::BuildSunstone(GameObject& root, const SceneValues::Pooled& values,
                                    std::shared_ptr<const SkeletonData> skeleton) {
    root.SetLayer(L::Collectable);
    root.SetTag("SunStone");
    auto& figure = root.AddComponent<SkeletonAnimation>();
    figure.SetSkeletonData(std::move(skeleton), Product::Gameplay::Sunstone::SKIN);
    figure.SetSortingLayerName(DrawLayers::Sunstones);
    root.AddComponent<Zelkor::SkeletonMultiAnimationPlayer>();
    root.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    root.AddComponent<BoxCollider2D>();
    auto& sunstone = root.AddComponent<Product::Gameplay::Sunstone>();
    // Taken or shot, the stone moves to Spent and can no longer be collected by contact.
    Layers(sunstone, L::Collectable, L::Spent);
    sunstone.COLLECTED_IMPULSE = values.COLLECTED_IMPULSE;
}

void PooledTemplates::BuildBullet(GameObject& root) {
    root.SetLayer(L::Bullet);
    root.AddComponent<Rigidbody2D>();
    // The last number gives the circle its bounce; the player's wheel and box have 0 in that
    // place.
    root.AddComponent<CircleCollider2D>().SetSharedMaterial({"bullet", 0.3f, 0.55f});
    root.AddComponent<SpriteRenderer>().SetSortingLayerName(DrawLayers::Bullets);
    root.AddComponent<Product::Gameplay::Bullet>();
}

void PooledTemplates::BuildExplosion(GameObject& root) {
    root.SetLayer(L::Explosion);
    auto& body = root.AddComponent<Rigidbody2D>();
    // No gravity and every axis frozen: the blast stays where it is put while still counting as a
    // dynamic body.
    body.SetGravityScale(0);
    body.SetMass(1000);
    body.SetConstraints(RigidbodyConstraints2D::FreezeAll);
    // The damage trigger first, then the push circle.
    root.AddComponent<CircleCollider2D>();
    root.AddComponent<CircleCollider2D>();
    // Added after both circles, so they are already on the root when it arrives.
    root.AddComponent<Product::Gameplay::Explosion>();
}

void PooledTemplates::Register(Runtime& runtime, const SceneValues::Pooled& values,
                               std::shared_ptr<const SkeletonData> creature,
                               std::shared_ptr<const SkeletonData> sunstone) {
    runtime.RegisterTemplate(kObstacle, [](GameObject& root) { BuildObstacle(root); });
    // The settings and the skeleton pointer are captured by copy, because the template is run long
    // after the arguments of Register may be gone. The captured pointer also keeps the skeleton
    // data alive as long as the template exists.
    runtime.RegisterTemplate(
        kCreature, [values, creature](GameObject& root) { BuildCreature(root, values, creature); });
    runtime.RegisterTemplate(
        kSunstone, [values, sunstone](GameObject& root) { BuildSunstone(root, values, sunstone); });
    runtime.RegisterTemplate(kBullet, [](GameObject& root) { BuildBullet(root); });
    runtime.RegisterTemplate(kExplosion, [](GameObject& root) { BuildExplosion(root); });
}

}  // namespace Content
