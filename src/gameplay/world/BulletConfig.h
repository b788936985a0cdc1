#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/world/Bullet.h"
#include "gameplay/world/ExplosionConfig.h"
#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace Product {

// One bullet type (BulletsConfig::BulletConfig): how it looks, flies and hits, how often
// the weapon may fire it, and the explosion it turns into.
struct BulletConfig {
    using Type = Gameplay::Bullet::Type;

    // Key in BulletsConfig::bulletTypes.
    std::string name;
    std::shared_ptr<const Platform::Sprite> image;
    // Projectile: falls under gravity and is solid; otherwise flies straight.
    Type physicsType = Type::Bullet;
    // Projectile: turns to face its velocity while flying.
    Type flyingType = Type::Bullet;
    // Launch velocities.
    std::vector<Platform::Vector2> velocity;
    // True: one bullet with one random velocity; false: one bullet per velocity.
    bool selectRandomVelocity = false;
    // Spin in degrees per second.
    float angularVelocity = 0;
    // Minimum seconds between shots.
    float cooldownTime = 0;
    // Keep firing while the touch is held.
    bool holdToShoot = false;
    float bulletRadius = 0.1f;
    float scale = 1;
    // 0: explode on the first hit; otherwise bounce, fall and explode this many seconds
    // after it.
    float explodeTimeAfterHit = 0;
    // Seconds after which a bullet that hit nothing returns itself; 0 or less: never.
    float timeToLive = 1;
    Platform::Color color = Platform::Color::White();
    Gameplay::ExplosionConfig explosion;

    // Reads a bullet config. "name" (non-empty text), "image" (an inline procedural shape,
    // Platform::Shape::FromJson), "velocity" (a non-empty array of [x, y]) and "explosion"
    // (an explosion config) are required; "physicsType" and "flyingType" ("Bullet",
    // "Laser" or "Projectile"), "selectRandomVelocity", "angularVelocity",
    // "cooldownTime" (0 or more), "holdToShoot", "bulletRadius" and "scale" (above 0),
    // "explodeTimeAfterHit" (0 or more), "timeToLive" and "color" are optional with the
    // defaults above. Unknown fields and bad values are Platform::FormatExceptions naming
    // the field under `where`.
    static BulletConfig FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace Product
