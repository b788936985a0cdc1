/*
 * Builds a small physics scene for zone tests: a pool of gravity-free balls, and a helper that
 * places a trigger box carrying the zone component under test. A test can place a zone, spawn a
 * ball with a velocity towards it, run frames, and then ask whether the ball went back to the
 * pool.
 */
#pragma once

#include <any>
#include <string>

#include "WorldTestSupport.h"
#include "collections/GameObjectPool.h"
#include "collections/PoolableTransform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace ZoneTesting {

// A pool of weightless balls and trigger zones for them to cross.
class ZoneTest : public WorldTesting::WorldTest {
protected:
    ZoneTest() {
        runtime.RegisterTemplate("Pooled/Rock", [](Platform::GameObject& root) {
            root.AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
            root.AddComponent<Platform::CircleCollider2D>().SetRadius(0.25f);
            root.AddComponent<Zelkor::Collections::PoolableTransform>();
        });
        // The owner stays inactive until the prefab and the size are set, so that the pool is
        // created with its fields in place. The template must be registered before it is looked
        // up.
        Platform::GameObject* owner = Inactive("Rocks");
        pool = &owner->AddComponent<Zelkor::Collections::GameObjectPool>();
        pool->pooledObjectPrefab = runtime.FindTemplate("Pooled/Rock");
        pool->poolSize = 4;
        owner->SetActive(true);
    }

    // A trigger box with the zone component Z.
    template <class Z>
    Z& Zone(Platform::Vector2 position, Platform::Vector2 size) {
        Platform::GameObject* zone = Thing("Zone", position);
        auto& box = zone->AddComponent<Platform::BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        return zone->AddComponent<Z>();
    }
    // A pooled ball at `position` moving at `velocity`.
    Platform::GameObject* Spawn(Platform::Vector2 position, Platform::Vector2 velocity,
                                const std::string& tag = "Untagged") {
        auto* placed = pool->Borrow<Zelkor::Collections::PoolableTransform>({std::any(position)});
        Platform::GameObject& ball = placed->gameObject();
        ball.SetTag(tag);
        ball.GetComponent<Platform::Rigidbody2D>()->SetVelocity(velocity);
        return &ball;
    }

    // Whether taking every free copy of the pool hands out `ball` again.
    bool IsHandedOutAgain(const Platform::GameObject* ball) {
        // Drains the pool: the loop ends when Borrow returns null, and the copies stay borrowed.
        // Ask this last in a test, since it leaves no free copy for a later Spawn.
        bool found = false;
        while (auto* placed = pool->Borrow<Zelkor::Collections::PoolableTransform>(
                   {std::any(Platform::Vector2{-50, -50})})) {
            found = found || &placed->gameObject() == ball;
        }
        return found;
    }

    Zelkor::Collections::GameObjectPool* pool = nullptr;
};

}  // namespace ZoneTesting
