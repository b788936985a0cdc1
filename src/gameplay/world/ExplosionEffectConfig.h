#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/world/EffectConfig.h"

namespace Product::Gameplay {

// A particle burst of an explosion (Explosion::ExplosionEffectConfig): an effect config
// and the run controller's explosion effect pool it is borrowed from.
struct ExplosionEffectConfig : EffectConfig {
    // Index into GameImpl::explosionEffectPools.
    int poolIndex = 0;

    // The effect config's JSON fields and "poolIndex" (a whole number, 0 or more; 0 when
    // absent). Other fields are errors naming the field under `where`.
    static ExplosionEffectConfig FromJson(const nlohmann::json& json, const std::string& where);
};

}  // namespace Product::Gameplay
