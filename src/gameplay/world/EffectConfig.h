#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace Product::Gameplay {

// The look of one particle burst (ParticleEffector::EffectConfig): how long its particles
// live, how far they fly, how many there are, how they fall and what they look like.
struct EffectConfig {
    // Seconds each particle lives; above 0.
    float lifetime = 0.1f;
    // How far the particles fly in their lifetime (world units).
    float radius = 0.5f;
    // Particles per unit of radius, times 10.
    float density = 2;
    float gravity = 0;
    // The particles' picture; null draws small white discs.
    std::shared_ptr<const Platform::Sprite> material;
    Platform::Color color = Platform::Color::White();
    std::string sortingLayer = "Default";
    int orderInLayer = 0;

    // The JSON fields of an effect config: "lifetime", "radius", "density", "gravity",
    // "material" (an inline procedural shape, Platform::Shape::FromJson, or null), "color",
    // "sortingLayer", "orderInLayer"; each optional with the defaults above.
    static bool IsJsonField(std::string_view key);
    // Reads those fields of `json` (an object) into `into`, leaving other members alone so
    // configs that add fields can read theirs. Failures are Platform::FormatExceptions
    // naming the field under `where`.
    static void ReadJson(EffectConfig& into, const nlohmann::json& json, const std::string& where);
    // An effect config from an object holding only those fields.
    static EffectConfig FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace Product::Gameplay
