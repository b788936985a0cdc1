#pragma once

#include <any>
#include <span>

#include "collections/PoolableTransform.h"
#include "gameplay/world/EffectConfig.h"

namespace Platform {
class ParticleSystem;
}  // namespace Platform

namespace Product::Gameplay {

// A pooled particle burst: placed and turned as a pooled transform, then its particle
// system is set up from an effect config. How the effect ends (its system stopping and
// deactivating the object) is a property of the effect's template.
//
// The template: a ParticleSystem (playing when enabled) and this component on one object.
class ParticleEffector : public Zelkor::Collections::PoolableTransform {
public:
    using EffectConfig = ::Product::Gameplay::EffectConfig;

    Platform::ParticleSystem* particleSystemComponent = nullptr;
    // The renderer that draws the particles (the particle system itself).
    Platform::ParticleSystem* particleSystemRenderer = nullptr;

    // Finds the particle system on the object.
    void Awake() override;
    // [0] local position (Platform::Vector2), [1] angle in degrees (float), [2] the config
    // (const EffectConfig* or EffectConfig*; configs derived from EffectConfig are passed
    // as a pointer to their EffectConfig part). Returns 3.
    int Activate(std::span<const std::any> activateParams) override;
};

}  // namespace Product::Gameplay
