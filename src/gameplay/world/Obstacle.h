#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gameplay/world/BoxColliderConfig.h"
#include "gameplay/world/CircleColliderConfig.h"
#include "gameplay/world/EffectConfig.h"
#include "gameplay/world/ObstacleBase.h"
#include "gameplay/world/ObstaclesConfigBase.h"
#include "gameplay/world/PolygonColliderConfig.h"
#include "gameplay/world/RigidBodyConfig.h"

namespace Platform {
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class PolygonCollider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Product::Gameplay {

// An inert or physical obstacle (wheels, boxes, planks, pillars, block shapes). Its type's
// settings configure its body, its three colliders and its picture at activation; when
// damage or the sun destroys it, it leaves breakdown particles behind and returns to its
// pool at once.
//
// Its object holds a SpriteRenderer, a Rigidbody2D, a BoxCollider2D, a CircleCollider2D
// and a PolygonCollider2D (a type uses those whose settings are active).
class Obstacle : public ObstacleBase {
public:
    // One particle burst of the breakdown, from the run controller's
    // breakdownEffectPools[poolIndex].
    struct BreakdownEffectConfig : EffectConfig {
        int poolIndex = 0;
    };

    // One look of the type (for the levels' graphics variants).
    struct Graphics {
        std::shared_ptr<const Platform::Sprite> image;
        // Per breakdown effect: the particle material in this look; null keeps the
        // effect's own.
        std::vector<std::shared_ptr<const Platform::Sprite>> breakdownOverrides;
    };

    // The settings of one obstacle type.
    struct Config : ObstaclesConfigBase {
        RigidBodyConfig body;
        BoxColliderConfig boxCollider1;
        CircleColliderConfig circleCollider1;
        PolygonColliderConfig polygonCollider1;
        std::string sortingLayer = "Default";
        int orderInLayer = 0;
        std::vector<BreakdownEffectConfig> breakdownEffects;
        // In the order of the levels' graphics variants; at least one.
        std::vector<Graphics> graphics;
    };

    Platform::SpriteRenderer* spriteComponent = nullptr;
    Platform::Rigidbody2D* body = nullptr;
    Platform::BoxCollider2D* boxCollider = nullptr;
    Platform::CircleCollider2D* circleCollider = nullptr;
    Platform::PolygonCollider2D* polygonCollider = nullptr;
    // This obstacle's breakdown effects: the type's, with the chosen look's material
    // overrides applied.
    std::vector<BreakdownEffectConfig> breakdownEffects;
    // The chosen look.
    const Graphics* graphics = nullptr;

    // Position, scale, type, then an optional angle in degrees (float): the settings'
    // body, colliders (inactive ones stay disabled), sorting, breakdown effects and the
    // current level's look, turned by the angle.
    int Activate(std::span<const std::any> activateParams) override;
    // Ignored once destroyed; a hit that destroys it stops its body, turns its box and
    // circle into triggers and breaks it down.
    void OnHit(int damage, Platform::GameObject* offender) override;
    // Ignored once destroyed: destroyed, OnKilledFromSunEvent, broken down.
    void OnKilledFromSun() override;

    // Leaves the breakdown particles at its place and returns to its pool.
    void Breakdown();

    // The settings as an obstacle's; an InvalidCastException when they are of another kind.
    const Config& obstacleConfig() const;

private:
    void FindParts();
};

}  // namespace Product::Gameplay
