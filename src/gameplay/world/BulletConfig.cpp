/*
 * Turns one JSON object into a bullet config, checking as it reads. FromJson first rejects unknown
 * keys, then reads field by field, with small helpers for the type names and the number ranges.
 * Optional fields fall back to the struct's own defaults, and each check passes on the field's
 * path so that an error can point to it. The first problem ends the read, so a caller gets either
 * a complete config or an exception.
 */
#include "gameplay/world/BulletConfig.h"

#include <nlohmann/json.hpp>

#include "platform/render/RenderJson.h"
#include "platform/render/Shape.h"

namespace Product {

using Platform::RenderJson;
using Type = Gameplay::Bullet::Type;

namespace {

// Maps the exact, case-sensitive name to the enum; a missing key gives Bullet, the same as the
// struct's default. Nothing is returned after the last line, so Fail must not come back.
Type TypeOf(const nlohmann::json& object, std::string_view key, const std::string& where) {
    const nlohmann::json* value = RenderJson::Find(object, key, where);
    if (value == nullptr) return Type::Bullet;
    const std::string at = RenderJson::Path(where, key);
    const std::string name = RenderJson::String(*value, at);
    if (name == "Bullet") return Type::Bullet;
    if (name == "Laser") return Type::Laser;
    if (name == "Projectile") return Type::Projectile;
    RenderJson::Fail(at, "\"" + name + "\" is not Bullet, Laser or Projectile");
}

float Positive(const nlohmann::json& object, std::string_view key, float fallback,
               const std::string& where) {
    const float value = RenderJson::NumberOr(object, key, fallback, where);
    // Written as a negation so that NaN, for which every comparison is false, is rejected too.
    if (!(value > 0)) RenderJson::Fail(RenderJson::Path(where, key), "must be above 0");
    return value;
}

float NonNegative(const nlohmann::json& object, std::string_view key, float fallback,
                  const std::string& where) {
    const float value = RenderJson::NumberOr(object, key, fallback, where);
    // Zero passes, unlike in Positive, because a zero cooldown or explosion delay has a meaning of
    // its own.
    if (!(value >= 0)) RenderJson::Fail(RenderJson::Path(where, key), "must not be negative");
    return value;
}

}  // namespace

BulletConfig BulletConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    RenderJson::RequireObject(json, where);
    // A new field has to be added to this list as well as read below, or configs that use it are
    // refused.
    RenderJson::CheckKeys(
        json,
        {"name", "image", "physicsType", "flyingType", "velocity", "selectRandomVelocity",
         "angularVelocity", "cooldownTime", "holdToShoot", "bulletRadius", "scale",
         "explodeTimeAfterHit", "timeToLive", "color", "explosion"},
        where);
    // Starts with the struct's defaults, which the optional reads below pass as their fallbacks;
    // changing a default in the header is enough to change it here.
    BulletConfig config;
    const std::string nameAt = RenderJson::Path(where, "name");
    // Read before the image because the sprite is created with this name.
    config.name = RenderJson::String(RenderJson::Require(json, "name", where), nameAt);
    if (config.name.empty()) RenderJson::Fail(nameAt, "must not be empty");
    config.image = Platform::Sprite::FromShape(
        Platform::Shape::FromJson(RenderJson::Require(json, "image", where),
                                  RenderJson::Path(where, "image")),
        config.name);
    config.physicsType = TypeOf(json, "physicsType", where);
    config.flyingType = TypeOf(json, "flyingType", where);

    const std::string velocityAt = RenderJson::Path(where, "velocity");
    const nlohmann::json& velocities = RenderJson::Require(json, "velocity", where);
    RenderJson::RequireArray(velocities, velocityAt);
    // SpawnBullets launches one bullet per entry or picks one of them, so an empty list would
    // leave it nothing to fire.
    if (velocities.empty()) RenderJson::Fail(velocityAt, "needs at least one velocity");
    for (std::size_t i = 0; i < velocities.size(); ++i) {
        config.velocity.push_back(
            RenderJson::Vector(velocities[i], RenderJson::Path(velocityAt, i)));
    }
    config.selectRandomVelocity =
        RenderJson::BooleanOr(json, "selectRandomVelocity", config.selectRandomVelocity, where);
    // Any sign is accepted. A value other than 0 also matters to Bullet::Activate, where a
    // spinning shot gives up facing its velocity.
    config.angularVelocity =
        RenderJson::NumberOr(json, "angularVelocity", config.angularVelocity, where);
    config.cooldownTime = NonNegative(json, "cooldownTime", config.cooldownTime, where);
    config.holdToShoot = RenderJson::BooleanOr(json, "holdToShoot", config.holdToShoot, where);
    config.bulletRadius = Positive(json, "bulletRadius", config.bulletRadius, where);
    config.scale = Positive(json, "scale", config.scale, where);
    config.explodeTimeAfterHit =
        NonNegative(json, "explodeTimeAfterHit", config.explodeTimeAfterHit, where);
    // Not range checked, since 0 and negative values are how a config asks for no time limit.
    config.timeToLive = RenderJson::NumberOr(json, "timeToLive", config.timeToLive, where);
    config.color = RenderJson::ColorOr(json, "color", config.color, where);
    config.explosion = Gameplay::ExplosionConfig::FromJson(
        RenderJson::Require(json, "explosion", where), RenderJson::Path(where, "explosion"));
    return config;
}

}  // namespace Product
