/*
 * Reads one particle burst of a blast: the inherited effect fields go through ReadJson, and the
 * pool index is read on top of them.
 */
#include "gameplay/world/ExplosionEffectConfig.h"

#include <nlohmann/json.hpp>

#include "platform/render/RenderJson.h"

namespace Product::Gameplay {

using Platform::RenderJson;

ExplosionEffectConfig ExplosionEffectConfig::FromJson(const nlohmann::json& json,
                                                      const std::string& where) {
    RenderJson::RequireObject(json, where);
    // The allowed names are the base's own fields plus "poolIndex", so a field added to the base
    // is accepted here once IsJsonField knows it.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!IsJsonField(it.key()) && it.key() != "poolIndex") {
            RenderJson::Fail(RenderJson::Path(where, it.key()), "unknown field");
        }
    }
    ExplosionEffectConfig config;
    ReadJson(config, json, where);
    config.poolIndex = RenderJson::IntegerOr(json, "poolIndex", 0, where);
    if (config.poolIndex < 0) {
        RenderJson::Fail(RenderJson::Path(where, "poolIndex"), "must not be negative");
    }
    return config;
}

}  // namespace Product::Gameplay
