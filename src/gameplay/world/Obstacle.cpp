/*
 * Sets up a pooled obstacle from its type's settings and breaks it into particle effects when it
 * is destroyed. Activate lets the base fill `config` first, then applies the settings to the parts
 * on the object and picks a look. A killing hit and the sun both end in Breakdown, which borrows
 * the effects and then deactivates the object. The `destroyed` flag, cleared by the base
 * activation, makes later hits and sun contacts of the same life do nothing.
 */
#include "gameplay/world/Obstacle.h"

#include "collections/PoolCollection.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/DifficultyConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Vector3.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Product::Gameplay {

void Obstacle::FindParts() {
    // Only null pointers are looked up, so parts assigned beforehand are kept and a reused
    // obstacle does not search again for those it has found.
    if (spriteComponent == nullptr) spriteComponent = GetComponent<Platform::SpriteRenderer>();
    if (body == nullptr) body = GetComponent<Platform::Rigidbody2D>();
    if (boxCollider == nullptr) boxCollider = GetComponent<Platform::BoxCollider2D>();
    if (circleCollider == nullptr) circleCollider = GetComponent<Platform::CircleCollider2D>();
    if (polygonCollider == nullptr) {
        polygonCollider = GetComponent<Platform::PolygonCollider2D>();
    }
}

const Obstacle::Config& Obstacle::obstacleConfig() const {
    // The pointer form of the cast gives null both for a null `config` and for settings of another
    // kind, so one test covers both.
    const auto* settings = dynamic_cast<const Config*>(config);
    if (settings == nullptr) {
        throw Platform::InvalidCastException("The obstacle \"" + gameObject().name() +
                                             "\" has no obstacle settings");
    }
    return *settings;
}

int Obstacle::Activate(std::span<const std::any> activateParams) {
    // The base returns 3 when a type was passed, so the angle is read from index 3: four
    // parameters return 4, while three return 3 and leave the angle at 0.
    int consumed = ObstacleBase::Activate(activateParams);
    float angle = 0;
    if (activateParams.size() > static_cast<std::size_t>(consumed)) {
        angle = FloatParam(activateParams, static_cast<std::size_t>(consumed), "an angle");
        ++consumed;
    }
    const Config& settings = obstacleConfig();
    FindParts();
    if (body != nullptr) settings.body.Configure(*body);
    if (boxCollider != nullptr) settings.boxCollider1.Configure(*boxCollider);
    if (circleCollider != nullptr) settings.circleCollider1.Configure(*circleCollider);
    if (polygonCollider != nullptr) settings.polygonCollider1.Configure(*polygonCollider);

    if (spriteComponent != nullptr) {
        spriteComponent->SetSortingLayerName(settings.sortingLayer);
        spriteComponent->SetSortingOrder(settings.orderInLayer);
    }

    // Each obstacle keeps its own copy of the effects, so a look's material override
    // never leaks into another look of the type.
    breakdownEffects = settings.breakdownEffects;
    graphics = &DifficultyConfig::SelectGraphics(settings.graphics);
    // The shorter list bounds the loop: with three effects and two overrides, effects 0 and 1 can
    // change and effect 2 keeps its own material.
    const std::size_t overrides =
        std::min(graphics->breakdownOverrides.size(), breakdownEffects.size());
    for (std::size_t i = 0; i < overrides; ++i) {
        if (graphics->breakdownOverrides[i]) {
            breakdownEffects[i].material = graphics->breakdownOverrides[i];
        }
    }

    transform().SetLocalRotation(angle);
    if (body != nullptr) {
        // A reused body could still carry the motion of its last life; a killing hit clears only
        // the linear velocity, not the spin.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    if (spriteComponent != nullptr) spriteComponent->SetSprite(graphics->image);
    return consumed;
}

void Obstacle::OnHit(int damage, Platform::GameObject* offender) {
    if (destroyed) return;
    ObstacleBase::OnHit(damage, offender);
    // The base sets `destroyed` only on a killing hit, so hits that were survived or ignored leave
    // here.
    if (!destroyed) return;
    if (body != nullptr) body->SetVelocity({});
    if (boxCollider != nullptr) boxCollider->SetIsTrigger(true);
    if (circleCollider != nullptr) circleCollider->SetIsTrigger(true);
    Breakdown();
}

void Obstacle::OnKilledFromSun() {
    if (destroyed) return;
    // Set before the event is raised, so a handler that leads back to this obstacle finds it
    // already destroyed.
    destroyed = true;
    OnKilledFromSunEvent.Raise(type());
    Breakdown();
}

void Obstacle::Breakdown() {
    destroyed = true;
    GameImpl* game = GameImpl::instance;
    if (game != nullptr && game->breakdownEffectPools != nullptr) {
        const Platform::Vector3 at = transform().position();
        for (const BreakdownEffectConfig& effect : breakdownEffects) {
            // std::any matches the exact stored type only, so the pointer is converted to the base
            // settings type before it is passed.
            const EffectConfig* settings = &effect;
            game->breakdownEffectPools->BorrowNext<Zelkor::Collections::IPoolable>(
                effect.poolIndex, {Platform::Vector2{at.x, at.y}, 0.0f, settings});
        }
    }
    // Comes last, because a deactivated object is free for the next borrower.
    ReturnSelf();
}

}  // namespace Product::Gameplay
