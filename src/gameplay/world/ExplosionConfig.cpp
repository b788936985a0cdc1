/*
 * Reads a blast's settings from JSON and answers what that blast can do. FromJson checks the field
 * names first, then fills a config that starts from the struct's defaults, so an absent field
 * keeps its default. The helpers get the path of the value they read and report a bad value under
 * it. Conversions are read into an array, from which RefreshConvertDestroyedTo derives the map.
 */
#include "gameplay/world/ExplosionConfig.h"

#include <nlohmann/json.hpp>

#include "audio/AudioClipLibrary.h"
#include "platform/core/Exceptions.h"
#include "platform/render/RenderJson.h"
#include "utils/EnumUtils.h"

namespace Product::Gameplay {

using Platform::RenderJson;

namespace {

float NonNegative(const nlohmann::json& object, std::string_view key, float fallback,
                  const std::string& where) {
    const float value = RenderJson::NumberOr(object, key, fallback, where);
    // The negated test also refuses NaN, for which value < 0 would be false.
    if (!(value >= 0)) RenderJson::Fail(RenderJson::Path(where, key), "must not be negative");
    return value;
}

int NonNegativeInteger(const nlohmann::json& object, std::string_view key, int fallback,
                       const std::string& where) {
    const int value = RenderJson::IntegerOr(object, key, fallback, where);
    if (value < 0) RenderJson::Fail(RenderJson::Path(where, key), "must not be negative");
    return value;
}

ObstacleType TypeNamed(const nlohmann::json& value, const std::string& where) {
    const std::string name = RenderJson::String(value, where);
    // Checked before parsing, so that an unknown name is reported with the path of its field.
    if (!Zelkor::Utils::EnumUtils::Contains<ObstacleType>(name)) {
        RenderJson::Fail(where, "\"" + name + "\" is not an obstacle type");
    }
    return Zelkor::Utils::EnumUtils::ParseEnum<ObstacleType>(name);
}

// Combines the flags of an array, or takes a single name as the whole mask. An empty array gives
// None, with which CanDamage accepts only obstacles of type None.
ObstacleType MaskOf(const nlohmann::json& value, const std::string& where) {
    if (!value.is_array()) return TypeNamed(value, where);
    ObstacleType mask = ObstacleType::None;
    for (std::size_t i = 0; i < value.size(); ++i) {
        mask = mask | TypeNamed(value[i], RenderJson::Path(where, i));
    }
    return mask;
}

}  // namespace

// Strength and radius count only as a pair: a pushForce of 5 with a pushRadius of 0, and 3
// damagePoints with a damageRadius of 0, together give false.
bool ExplosionConfig::HasEffect() const {
    return (pushForce > 0 && pushRadius > 0) || (damagePoints > 0 && damageRadius > 0);
}

bool ExplosionConfig::CanDamage(ObstacleType type) const {
    return type == ObstacleType::None || HasFlag(canDamage, type);
}

// Const because the map is a mutable cache, so a config reached through a const pointer can still
// be refreshed.
void ExplosionConfig::RefreshConvertDestroyedTo() const {
    // Only the sizes are compared. Two entries with the same `from` share one key, so the map
    // holds 1 against the array's 2 and is rebuilt on each call, with the same result.
    if (convertDestroyedTo.size() == _convertDestroyedTo.size()) return;
    convertDestroyedTo.clear();
    for (const ObstacleBaseTypeMapping& mapping : _convertDestroyedTo) {
        convertDestroyedTo[mapping.from] = mapping.to;
    }
}

ExplosionConfig ExplosionConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    RenderJson::RequireObject(json, where);
    RenderJson::CheckKeys(json,
                          {"damageRadius", "damagePoints", "pushRadius", "pushForce", "canDamage",
                           "convertDestroyedTo", "timeToLiveInFrames", "explosionSound", "effects"},
                          where);
    ExplosionConfig config;
    config.damageRadius = NonNegative(json, "damageRadius", config.damageRadius, where);
    config.damagePoints = NonNegativeInteger(json, "damagePoints", config.damagePoints, where);
    config.pushRadius = NonNegative(json, "pushRadius", config.pushRadius, where);
    config.pushForce = NonNegative(json, "pushForce", config.pushForce, where);
    if (const nlohmann::json* mask = RenderJson::Find(json, "canDamage", where)) {
        config.canDamage = MaskOf(*mask, RenderJson::Path(where, "canDamage"));
    }
    if (const nlohmann::json* conversions = RenderJson::Find(json, "convertDestroyedTo", where)) {
        const std::string at = RenderJson::Path(where, "convertDestroyedTo");
        RenderJson::RequireArray(*conversions, at);
        for (std::size_t i = 0; i < conversions->size(); ++i) {
            config._convertDestroyedTo.push_back(
                ObstacleBaseTypeMapping::FromJson((*conversions)[i], RenderJson::Path(at, i)));
        }
    }
    config.timeToLiveInFrames =
        NonNegativeInteger(json, "timeToLiveInFrames", config.timeToLiveInFrames, where);
    if (const nlohmann::json* sound = RenderJson::Find(json, "explosionSound", where)) {
        config.explosionSound = SoundFromJson(*sound, RenderJson::Path(where, "explosionSound"));
    }
    if (const nlohmann::json* effects = RenderJson::Find(json, "effects", where)) {
        const std::string at = RenderJson::Path(where, "effects");
        RenderJson::RequireArray(*effects, at);
        for (std::size_t i = 0; i < effects->size(); ++i) {
            config.effects.push_back(
                ExplosionEffectConfig::FromJson((*effects)[i], RenderJson::Path(at, i)));
        }
    }
    // Has to follow the reading of the array; later calls then return at once unless the sizes
    // differ.
    config.RefreshConvertDestroyedTo();
    return config;
}

// A plain string is a clip at volume 1. `clipAt` follows the form used, so an error points at the
// string itself or at the "clip" field inside the object.
Zelkor::Audio::AdjustableAudioClip ExplosionConfig::SoundFromJson(const nlohmann::json& json,
                                                                  const std::string& where) {
    std::string clip;
    float volume = 1;
    std::string clipAt = where;
    if (json.is_object()) {
        RenderJson::CheckKeys(json, {"clip", "volume"}, where);
        clipAt = RenderJson::Path(where, "clip");
        clip = RenderJson::String(RenderJson::Require(json, "clip", where), clipAt);
        volume = RenderJson::NumberOr(json, "volume", 1, where);
        if (!(volume >= 0 && volume <= 1)) {
            RenderJson::Fail(RenderJson::Path(where, "volume"), "must be from 0 to 1");
        }
    } else {
        clip = RenderJson::String(json, where);
    }
    if (clip.empty()) RenderJson::Fail(clipAt, "must name a sound clip");
    // A library failure is reported again at the clip's path with its message in brackets. Fail
    // must not return here, since no value follows it.
    try {
        return Zelkor::Audio::AudioClipLibrary::Adjustable(clip, volume);
    } catch (const Platform::Exception& failure) {
        RenderJson::Fail(clipAt, "no usable sound clip \"" + clip + "\" (" + failure.what() + ")");
    }
}

}  // namespace Product::Gameplay
