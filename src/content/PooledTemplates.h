#pragma once

#include <memory>

#include "content/SceneValues.h"
#include "platform/render/SkeletonData.h"

namespace Platform {
class GameObject;
class Runtime;
}  // namespace Platform

namespace Content {

// The object templates of the pooled obstacles: what each pooled copy is made of before its
// type's settings (from the obstacle table) configure it at activation.
//
// - Obstacle: a picture, a body, a box, a circle and a polygon collider; alive on the
//   Obstacle layer, destroyed (or always destroyed) on Destroyed.
// - Creature: the creature skeleton (hands on track 1), a body, a box and two circle
//   colliders, and three circle checkers (ground, push, carry) on probe children placed by
//   the settings; it runs when it lands on the Ground layer. Drawn on Creatures while
//   alive, on DeadCreatures while dying; destroyed on Spent.
// - Sunstone: the sunstone skeleton, a body and a box collider, tagged "SunStone" for the
//   player; alive on Collectable, destroyed (taken or shot) on Spent.
// - Bullet: a dynamic body, its hit circle (bouncy, for the bullets that bounce before
//   they burst) and its picture, on the Bullet layer.
// - Explosion: a dynamic body that cannot move (so its circles meet fixed obstacles too)
//   with the damage circle and then the push circle, on the Explosion layer.
class PooledTemplates {
public:
    static constexpr const char* kObstacle = "Pool/Obstacle";
    static constexpr const char* kCreature = "Pool/Creature";
    static constexpr const char* kSunstone = "Pool/Sunstone";
    static constexpr const char* kBullet = "Pool/Bullet";
    static constexpr const char* kExplosion = "Pool/Explosion";

    // What the checkers of a creature meet: the ground and obstacles for its feet; other
    // obstacles (and creatures) in front and on its head.
    static int CreatureGroundMask();
    static int CreatureBodyMask();

    static void BuildObstacle(Platform::GameObject& root);
    static void BuildCreature(Platform::GameObject& root, const SceneValues::Pooled& values,
                              std::shared_ptr<const Platform::SkeletonData> skeleton);
    static void BuildSunstone(Platform::GameObject& root, const SceneValues::Pooled& values,
                              std::shared_ptr<const Platform::SkeletonData> skeleton);

    static void BuildBullet(Platform::GameObject& root);
    static void BuildExplosion(Platform::GameObject& root);

    // Registers the five templates in `runtime`.
    static void Register(Platform::Runtime& runtime, const SceneValues::Pooled& values,
                         std::shared_ptr<const Platform::SkeletonData> creature,
                         std::shared_ptr<const Platform::SkeletonData> sunstone);
};

}  // namespace Content
