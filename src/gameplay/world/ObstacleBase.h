#pragma once

#include <any>
#include <cstdint>
#include <span>

#include "collections/IPoolable.h"
#include "gameplay/world/ObstacleType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Product {
struct ObstaclesConfigBase;
}  // namespace Product

namespace Product::Gameplay {

// Everything the player meets on the way: a pooled object with the settings of its type
// from the obstacle table, hit points, and a physics layer while alive and another once
// destroyed (so shots and blasts no longer meet it). Hits and kills are reported through
// the three static events, which the run controller turns into sounds.
class ObstacleBase : public Platform::Component, public Zelkor::Collections::IPoolable {
public:
    using Type = ObstacleType;

    // Hit but not destroyed; destroyed by damage; destroyed by the sun. Each carries the
    // obstacle's type.
    static Platform::Event<Type> OnHitEvent;
    static Platform::Event<Type> OnKilledEvent;
    static Platform::Event<Type> OnKilledFromSunEvent;

    // Settings of the current type (owned by the obstacle table); null before the first
    // activation.
    ObstaclesConfigBase* config = nullptr;
    bool destroyed = false;
    // Remaining hit points.
    int hp = 10;
    // Layer masks (scene values): the physics layer while alive and after destruction.
    std::uint32_t activeLayer = 1u << 10;
    std::uint32_t destroyedLayer = 1u << 11;
    // Physics steps during which hits are ignored (set by an explosion's conversion).
    int framesForInvulnerability = 0;
    // Layer numbers of the two masks, derived when created.
    int activeLayerNumber = 10;
    int destroyedLayerNumber = 11;

    // The type of the current settings (None before the first activation).
    Type type() const;

    // Derives the layer numbers from the masks.
    void Awake() override;
    // Deactivates the object, which frees it in its pool.
    void ReturnSelf() override;
    // [0] position (Platform::Vector2, relative to the pool), [1] uniform scale (float; 0
    // means 1), [2] optional type (ObstacleType). Takes the type's settings, full hit
    // points and the active layer (or the destroyed one for an always-destroyed type).
    // Returns how many parameters it consumed (3 with a type, else 2). A type missing from
    // the obstacle table is a KeyNotFoundException.
    int Activate(std::span<const std::any> activateParams) override;
    // Takes `damage` hit points unless the obstacle has none left or is invulnerable;
    // reaching 0 destroys it, makes its blast (if its explosion has one) and raises
    // OnKilledEvent, otherwise OnHitEvent is raised. `offender` may be null.
    virtual void OnHit(int damage, Platform::GameObject* offender);
    // A blast pushed the obstacle with `force`. Nothing happens in the base.
    virtual void OnPushed(float force, Platform::GameObject* offender);
    // The sun touched the obstacle: raises OnKilledFromSunEvent.
    virtual void OnKilledFromSun();
    // Counts down `framesForInvulnerability`.
    void FixedUpdate() override;

    // Marks the obstacle destroyed and moves it to the destroyed layer.
    void SetDestroyed();

protected:
    // Activation parameter `index` as a float (float, double or int), and as an obstacle
    // type; an InvalidCastException naming `what` for another kind.
    static float FloatParam(std::span<const std::any> params, std::size_t index, const char* what);
    static Type TypeParam(std::span<const std::any> params, std::size_t index);
    // Whether the settings' explosion makes a blast (push force and radius, or damage
    // points and radius, both above 0).
    bool HasExplosion() const;
};

}  // namespace Product::Gameplay
