/*
 * Turns a JSON text into checked effect descriptions, and those into object templates held by the
 * runtime. Load fills the materials first and then reads the two effect lists, because each effect
 * is checked against the materials already there. Register later resolves each material name to
 * its sprite and stores it, with a copy of the effect, in a template callback that calls
 * BuildEffect on the object it is given. Bad input ends in RenderJson::Fail with the path of the
 * field, so loading stops at the first bad value instead of giving a partial library.
 */
#include "content/EffectsLibrary.h"

#include <set>

#include <nlohmann/json.hpp>

#include "content/AssetText.h"
#include "gameplay/world/ParticleEffector.h"
#include "platform/render/RenderJson.h"
#include "platform/render/Shape.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Content {

namespace {

using Platform::RenderJson;

// The check covers the fallback as well, so a default below 1 would fail just like a written 0.
int AtLeastOne(const nlohmann::json& object, std::string_view key, int fallback,
               const std::string& where) {
    const int value = RenderJson::IntegerOr(object, key, fallback, where);
    if (value < 1) RenderJson::Fail(RenderJson::Path(where, key), "must be at least 1");
    return value;
}

float Positive(const nlohmann::json& object, std::string_view key, float fallback,
               const std::string& where) {
    const float value = RenderJson::NumberOr(object, key, fallback, where);
    // Written as a negation so that NaN, for which value > 0 is false, is refused along with zero
    // and negative numbers.
    if (!(value > 0)) RenderJson::Fail(RenderJson::Path(where, key), "must be above 0");
    return value;
}

// Reads one effect list in file order, since an entry's position becomes its pool index. The set
// of names starts empty on each call, so names must be unique within one list only; breakdown and
// explosion may share a name because their folders keep the template paths apart.
std::vector<EffectsLibrary::Effect> Effects(const nlohmann::json& root, std::string_view key,
                                            const std::string& where,
                                            const EffectsLibrary& library) {
    const std::string at = RenderJson::Path(where, key);
    const nlohmann::json& list = RenderJson::Require(root, key, where);
    RenderJson::RequireArray(list, at);
    if (list.empty()) RenderJson::Fail(at, "needs at least one effect");
    std::vector<EffectsLibrary::Effect> effects;
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entryAt = RenderJson::Path(at, i);
        const nlohmann::json& entry = list[i];
        RenderJson::RequireObject(entry, entryAt);
        // These are the keys read below; a new field has to be added here as well.
        RenderJson::CheckKeys(entry,
                              {"name", "material", "duration", "burst", "startSize", "shape",
                               "coneAngle", "radius", "fadeTo", "poolSize"},
                              entryAt);
        // The struct's defaults double as the fallbacks below: an entry without burst keeps 500,
        // one without duration keeps 0.1.
        EffectsLibrary::Effect effect;
        effect.name = RenderJson::String(RenderJson::Require(entry, "name", entryAt),
                                         RenderJson::Path(entryAt, "name"));
        // One insert both records the name and detects a repeat, as second is false when the name
        // was already in the set.
        if (effect.name.empty() || !names.insert(effect.name).second) {
            RenderJson::Fail(RenderJson::Path(entryAt, "name"),
                             "\"" + effect.name + "\" is empty or listed twice");
        }
        effect.material = RenderJson::String(RenderJson::Require(entry, "material", entryAt),
                                             RenderJson::Path(entryAt, "material"));
        // Only the presence of the material is checked here; the effect keeps the name, and
        // Register turns it into a sprite.
        if (library.FindMaterial(effect.material) == nullptr) {
            RenderJson::Fail(RenderJson::Path(entryAt, "material"),
                             "no material named \"" + effect.material + "\"");
        }
        effect.duration = Positive(entry, "duration", effect.duration, entryAt);
        effect.burst = AtLeastOne(entry, "burst", effect.burst, entryAt);
        effect.startSize = Positive(entry, "startSize", effect.startSize, entryAt);
        // A missing shape counts as circle; any text but the two exact words fails.
        const std::string shape = RenderJson::StringOr(entry, "shape", "circle", entryAt);
        if (shape == "circle") {
            effect.shape = Platform::ParticleSystem::ShapeType::Circle;
        } else if (shape == "cone") {
            effect.shape = Platform::ParticleSystem::ShapeType::Cone;
        } else {
            RenderJson::Fail(RenderJson::Path(entryAt, "shape"),
                             "\"" + shape + "\" is neither circle nor cone");
        }
        effect.coneAngle = RenderJson::NumberOr(entry, "coneAngle", effect.coneAngle, entryAt);
        effect.radius = RenderJson::NumberOr(entry, "radius", effect.radius, entryAt);
        // Zero passes here, unlike for duration and startSize, and is also the default.
        if (effect.radius < 0) RenderJson::Fail(RenderJson::Path(entryAt, "radius"), "is negative");
        // Without this member fadeTo stays empty, and BuildEffect hands the empty value on to
        // colorOverLifetime.
        if (const nlohmann::json* fade = RenderJson::Find(entry, "fadeTo", entryAt)) {
            effect.fadeTo = RenderJson::ColorOf(*fade, RenderJson::Path(entryAt, "fadeTo"));
        }
        effect.poolSize = AtLeastOne(entry, "poolSize", effect.poolSize, entryAt);
        effects.push_back(std::move(effect));
    }
    return effects;
}

}  // namespace

EffectsLibrary EffectsLibrary::Load(std::string_view text, const std::string& fileName) {
    const nlohmann::json root = RenderJson::Parse(text, fileName);
    const std::string where = fileName + ": ";
    RenderJson::RequireObject(root, fileName);
    RenderJson::CheckKeys(root, {"materials", "breakdown", "explosion"}, where);
    EffectsLibrary library;
    const std::string materialsAt = RenderJson::Path(where, "materials");
    const nlohmann::json& materials = RenderJson::Require(root, "materials", where);
    RenderJson::RequireObject(materials, materialsAt);
    // The member's key becomes the sprite's name, which is what FindMaterial compares. The JSON
    // library's default object type keeps its keys sorted, hence the name order of the vector.
    for (const auto& [name, shape] : materials.items()) {
        library.materials.push_back(Platform::Sprite::FromShape(
            Platform::Shape::FromJson(shape, RenderJson::Path(materialsAt, name)), name));
    }
    // Both calls need the finished materials; run any earlier, they would refuse each effect for
    // naming an unknown material.
    library.breakdown = Effects(root, "breakdown", where, library);
    library.explosion = Effects(root, "explosion", where, library);
    return library;
}

EffectsLibrary EffectsLibrary::LoadAsset() {
    return Load(AssetText::Read(ASSET), AssetText::FileName(ASSET));
}

// Compares exact names one by one; the returned pointer shares ownership, so the sprite can
// outlive the library.
std::shared_ptr<const Platform::Sprite> EffectsLibrary::FindMaterial(std::string_view name) const {
    for (const auto& material : materials) {
        if (material->name() == name) return material;
    }
    return nullptr;
}

// An effect named "Dust" gives "Effects/Breakdown/Dust".
std::string EffectsLibrary::BreakdownPath(const Effect& effect) {
    return BREAKDOWN_FOLDER + effect.name;
}

std::string EffectsLibrary::ExplosionPath(const Effect& effect) {
    return EXPLOSION_FOLDER + effect.name;
}

void EffectsLibrary::BuildEffect(Platform::GameObject& object, const Effect& effect,
                                 std::shared_ptr<const Platform::Sprite> material) {
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    particles.duration = effect.duration;
    particles.loop = false;
    particles.playOnAwake = true;
    // With no steady rate and no loop, the burst at time 0 is the only emission: a burst of 500
    // asks for 500 particles once per play.
    particles.rateOverTime = 0;
    particles.bursts = {Platform::ParticleSystem::Burst{0, effect.burst}};
    particles.startSize = effect.startSize;
    particles.colorOverLifetime = effect.fadeTo;
    particles.shape = effect.shape;
    particles.shapeAngle = effect.coneAngle;
    particles.shapeRadius = effect.radius;
    particles.material = std::move(material);
    particles.stopAction = Platform::ParticleSystem::StopAction::Disable;
    object.AddComponent<Product::Gameplay::ParticleEffector>();
}

void EffectsLibrary::Register(Platform::Runtime& runtime) const {
    Platform::SpriteAtlas::Register(MATERIALS_ATLAS, materials);
    // This helper refers to the library and the runtime but is called only inside Register. The
    // inner callback stays behind in the runtime, so it owns its effect and material and must not
    // capture this.
    auto add = [this, &runtime](const std::string& path, const Effect& effect) {
        runtime.RegisterTemplate(
            path, [effect, material = FindMaterial(effect.material)](Platform::GameObject& root) {
                BuildEffect(root, effect, material);
            });
    };
    for (const Effect& effect : breakdown) add(BreakdownPath(effect), effect);
    for (const Effect& effect : explosion) add(ExplosionPath(effect), effect);
}

}  // namespace Content
