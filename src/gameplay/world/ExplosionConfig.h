#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "audio/AdjustableAudioClip.h"
#include "gameplay/world/ExplosionEffectConfig.h"
#include "gameplay/world/ObstacleBaseTypeMapping.h"
#include "gameplay/world/ObstacleType.h"

namespace Product::Gameplay {

// What a blast does (Explosion::ExplosionConfig): a damage trigger that deals its damage
// once to every obstacle entering it, a solid push circle that knocks bodies away, the
// conversions of the obstacles it destroys, how long it lasts, its sound and its particle
// bursts. Made by bullets (BulletConfig::explosion) and by destroyed obstacles
// (ObstaclesConfigBase::explosion).
struct ExplosionConfig {
    // Radius of the damage trigger; 0 disables it.
    float damageRadius = 0;
    // Damage dealt to each obstacle entering the trigger.
    int damagePoints = 0;
    // Radius and strength of the push circle; it is enabled only when both are above 0.
    float pushRadius = 0;
    float pushForce = 0;
    // Which obstacle types can be damaged; obstacles of type None always can.
    ObstacleType canDamage = ObstacleType::None;
    // Conversions of the obstacles this explosion destroys, as authored.
    std::vector<ObstacleBaseTypeMapping> _convertDestroyedTo;
    // The same as a map (a later duplicate `from` wins); built from the array when an
    // explosion is activated with this config (RefreshConvertDestroyedTo).
    mutable std::map<ObstacleType, ObstacleType> convertDestroyedTo;
    // The explosion takes part in this many physics steps plus one.
    int timeToLiveInFrames = 2;
    // Played when the explosion is activated (no clip: silent).
    Zelkor::Audio::AdjustableAudioClip explosionSound;
    // Particle bursts shown when the explosion is activated.
    std::vector<ExplosionEffectConfig> effects;

    // Whether a blast is made at all: a push (force and radius above 0) or damage (points
    // and radius above 0).
    bool HasEffect() const;
    // Whether an obstacle of `type` can be damaged: type None, or a type in `canDamage`.
    bool CanDamage(ObstacleType type) const;
    // Refills `convertDestroyedTo` from `_convertDestroyedTo` when their sizes differ.
    void RefreshConvertDestroyedTo() const;

    // Reads an explosion config. Fields (all optional, defaults above): "damageRadius",
    // "damagePoints", "pushRadius", "pushForce" (numbers, 0 or more), "canDamage" (a type
    // name or an array of type names, combined), "convertDestroyedTo" (an array of
    // {"from", "to"}), "timeToLiveInFrames" (whole number, 0 or more), "explosionSound"
    // (a clip name of the audio assets, or {"clip": name, "volume": 0..1}), "effects" (an
    // array of explosion effect configs). Unknown fields and bad values are
    // Platform::FormatExceptions naming the field under `where`.
    static ExplosionConfig FromJson(const nlohmann::json& json, const std::string& where);
    // A sound of the audio assets (Zelkor::Audio::AudioClipLibrary): its clip name, or
    // {"clip": name, "volume": 0..1}. A missing clip or a bad volume is a FormatException
    // naming `where`.
    static Zelkor::Audio::AdjustableAudioClip SoundFromJson(const nlohmann::json& json,
                                                            const std::string& where);
};

}  // namespace Product::Gameplay
