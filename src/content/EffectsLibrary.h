#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"

namespace Platform {
class GameObject;
class Runtime;
}  // namespace Platform

namespace Content {

// The particle bursts of a run: the materials (small procedural pictures, registered in the
// sprite atlas MATERIALS_ATLAS by name, so effect configs can name them) and the effect
// templates, one per pool of the run controller's breakdownEffectPools and
// explosionEffectPools, in pool-index order. Read from effects/effects.json.
//
// A template is a one-shot burst on a circle or cone (a ParticleSystem with the
// ParticleEffector that pools it) that plays when its object is activated and switches the
// object off once its last particle is gone, which returns it to its pool. The effect configs of
// obstacles and explosions set the rest when they borrow one (lifetime, speed, count, gravity,
// colour, material, sorting).
class EffectsLibrary {
public:
    static constexpr const char* ASSET = "effects/effects.json";
    static constexpr const char* MATERIALS_ATLAS = "Effects";
    static constexpr const char* BREAKDOWN_FOLDER = "Effects/Breakdown/";
    static constexpr const char* EXPLOSION_FOLDER = "Effects/Explosion/";

    struct Effect {
        std::string name;
        std::string material;  // a name of `materials`
        float duration = 0.1f;
        int burst = 500;
        float startSize = 0.2f;
        Platform::ParticleSystem::ShapeType shape = Platform::ParticleSystem::ShapeType::Circle;
        float coneAngle = 25;
        float radius = 0;
        std::optional<Platform::Color> fadeTo;
        int poolSize = 8;
    };

    std::vector<std::shared_ptr<const Platform::Sprite>> materials;  // in name order
    std::vector<Effect> breakdown;                                   // index = breakdown pool index
    std::vector<Effect> explosion;                                   // index = explosion pool index

    // Reads the library; `fileName` names the file in the errors (FormatExceptions naming
    // the field). An effect naming a material that is not there, a repeated effect name,
    // and counts below 1 are errors.
    static EffectsLibrary Load(std::string_view text, const std::string& fileName);
    static EffectsLibrary LoadAsset();

    // The material of that name, or null.
    std::shared_ptr<const Platform::Sprite> FindMaterial(std::string_view name) const;

    // The template paths: BREAKDOWN_FOLDER / EXPLOSION_FOLDER followed by the effect's name.
    static std::string BreakdownPath(const Effect& effect);
    static std::string ExplosionPath(const Effect& effect);

    // Registers the materials atlas and every effect template in `runtime`. The templates
    // copy what they need, so the library may go.
    void Register(Platform::Runtime& runtime) const;

    // Sets up the burst of `effect` drawn with `material` on `object` (its particle system
    // and effector).
    static void BuildEffect(Platform::GameObject& object, const Effect& effect,
                            std::shared_ptr<const Platform::Sprite> material);
};

}  // namespace Content
