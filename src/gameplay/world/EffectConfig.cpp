/*
 * Reads the settings of a particle burst from JSON and checks their ranges. FromJson is the strict
 * way in: it rejects unknown keys, then lets ReadJson fill a default config. ReadJson itself
 * ignores keys it does not know, so a larger config can share the same object. IsJsonField and
 * ReadJson have to agree on the field names.
 */
#include "gameplay/world/EffectConfig.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/render/RenderJson.h"
#include "platform/render/Shape.h"

namespace Product::Gameplay {

using Platform::RenderJson;

namespace {

// A field added to ReadJson also has to be added here, with the array size raised, or FromJson
// rejects it as unknown.
constexpr std::array<std::string_view, 8> kFields = {"lifetime",     "radius",      "density",
                                                     "gravity",      "material",    "color",
                                                     "sortingLayer", "orderInLayer"};

float Positive(const nlohmann::json& object, std::string_view key, float fallback,
               const std::string& where) {
    const float value = RenderJson::NumberOr(object, key, fallback, where);
    // Written as a negated comparison so that NaN fails too; `value <= 0` would let it through.
    // The fallback passes through the same check.
    if (!(value > 0)) RenderJson::Fail(RenderJson::Path(where, key), "must be above 0");
    return value;
}

float NonNegative(const nlohmann::json& object, std::string_view key, float fallback,
                  const std::string& where) {
    const float value = RenderJson::NumberOr(object, key, fallback, where);
    if (!(value >= 0)) RenderJson::Fail(RenderJson::Path(where, key), "must not be negative");
    return value;
}

}  // namespace

bool EffectConfig::IsJsonField(std::string_view key) {
    for (std::string_view field : kFields) {
        if (field == key) return true;
    }
    return false;
}

void EffectConfig::ReadJson(EffectConfig& into, const nlohmann::json& json,
                            const std::string& where) {
    RenderJson::RequireObject(json, where);
    // All fields go into a copy, so an exception at a later field leaves `into` as it was.
    EffectConfig read = into;
    read.lifetime = Positive(json, "lifetime", into.lifetime, where);
    read.radius = NonNegative(json, "radius", into.radius, where);
    read.density = NonNegative(json, "density", into.density, where);
    // Gravity has no range check, so negative values are accepted.
    read.gravity = RenderJson::NumberOr(json, "gravity", into.gravity, where);
    if (const nlohmann::json* material = RenderJson::Find(json, "material", where)) {
        // An explicit null clears the picture, while a missing field keeps the one `into` already
        // has.
        if (material->is_null()) {
            read.material = nullptr;
        } else {
            read.material = Platform::Sprite::FromShape(
                Platform::Shape::FromJson(*material, RenderJson::Path(where, "material")));
        }
    }
    read.color = RenderJson::ColorOr(json, "color", into.color, where);
    read.sortingLayer = RenderJson::StringOr(json, "sortingLayer", into.sortingLayer, where);
    // Checked after the fallback is applied, so an empty layer already in `into` fails as well.
    if (read.sortingLayer.empty()) {
        RenderJson::Fail(RenderJson::Path(where, "sortingLayer"), "must not be empty");
    }
    read.orderInLayer = RenderJson::IntegerOr(json, "orderInLayer", into.orderInLayer, where);
    into = std::move(read);
}

EffectConfig EffectConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    // ReadJson checks this again, but the loop below needs it first: `key()` on an iterator of a
    // JSON array throws the library's own exception, without the field path.
    RenderJson::RequireObject(json, where);
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!IsJsonField(it.key()))
            RenderJson::Fail(RenderJson::Path(where, it.key()), "unknown field");
    }
    EffectConfig config;
    ReadJson(config, json, where);
    return config;
}

}  // namespace Product::Gameplay
