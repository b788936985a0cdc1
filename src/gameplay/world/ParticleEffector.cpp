/*
 * Sets up a pooled particle burst from a list of untyped parameters. The pooled base consumes the
 * first ones and reports how many, and the config is taken from the next position, checked and
 * copied into the particle system. Awake has to run before Activate, which works on the system
 * found there.
 */
#include "gameplay/world/ParticleEffector.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Product::Gameplay {

namespace {

const EffectConfig& ConfigParam(std::span<const std::any> params, std::size_t index) {
    if (index >= params.size()) {
        throw Platform::IndexOutOfRangeException(
            "A particle effect is activated without an effect config (parameter " +
            std::to_string(index) + ")");
    }
    const std::any& value = params[index];
    const EffectConfig* config = nullptr;
    // any_cast matches the exact stored type, so const and non-const pointers are tried
    // separately. A pointer to a derived config matches neither and ends in the
    // InvalidCastException.
    if (const auto* constConfig = std::any_cast<const EffectConfig*>(&value)) {
        config = *constConfig;
    } else if (const auto* mutableConfig = std::any_cast<EffectConfig*>(&value)) {
        config = *mutableConfig;
    } else {
        throw Platform::InvalidCastException("Particle effect parameter " + std::to_string(index) +
                                             " is not an effect config");
    }
    if (config == nullptr) {
        throw Platform::NullValueException("A particle effect is activated without a config");
    }
    return *config;
}

}  // namespace

void ParticleEffector::Awake() {
    particleSystemComponent = GetComponent<Platform::ParticleSystem>();
    particleSystemRenderer = particleSystemComponent;
    if (particleSystemComponent == nullptr) {
        throw Platform::NullValueException("The particle effect \"" + gameObject().name() +
                                           "\" has no particle system");
    }
}

int ParticleEffector::Activate(std::span<const std::any> activateParams) {
    const int used = PoolableTransform::Activate(activateParams);
    const EffectConfig& config = ConfigParam(activateParams, static_cast<std::size_t>(used));
    Platform::ParticleSystem& particles = *particleSystemComponent;
    particles.startLifetime = config.lifetime;
    // Without gravity a particle covers the radius just as its life ends: radius 3 over 0.5
    // seconds gives speed 6.
    particles.SetStartSpeed(config.radius / config.lifetime);
    // The cast drops the fraction: radius 1.5 with density 0.5 gives 7.5, so 7 particles.
    particles.maxParticles = static_cast<int>(config.radius * config.density * 10);
    particles.gravityModifier = config.gravity;
    particles.startColor = config.color;
    particleSystemRenderer->material = config.material;
    particleSystemRenderer->SetSortingLayerName(config.sortingLayer);
    particleSystemRenderer->SetSortingOrder(config.orderInLayer);
    return used + 1;
}

}  // namespace Product::Gameplay
