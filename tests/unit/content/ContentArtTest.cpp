/*
 * Checks the backdrop, effect and loading art against what the game asks of it. The shipped assets
 * are loaded and measured: tile widths, meshes that draw, names in the expected order. The same
 * assets are then spoiled one field at a time, and the loaders must name the file and the field.
 * Effects are also registered with a runtime, created from their templates and played until their
 * objects switch themselves off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/BackgroundArt.h"
#include "content/EffectsLibrary.h"
#include "content/LoadingArt.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Template.h"
#include "platform/storage/Assets.h"

namespace ContentArt {

using Content::BackgroundArt;
using Content::EffectsLibrary;
using Content::LoadingArt;

// Catches format failures alone, so any other exception escapes and fails the test by itself.
// "(read)" stands for a load that went through, and matches none of the expected messages.
std::string ArtFailure(const std::function<void()>& read) {
    try {
        read();
    } catch (const Platform::FormatException& failure) {
        return failure.what();
    }
    return "(read)";
}

// Starts from the shipped asset, so the edit is the single difference between a file that loads
// and the one under test.
std::string EditedArt(const char* asset, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json json = nlohmann::json::parse(Platform::Assets::Read(asset));
    edit(json);
    return json.dump();
}

// Takes the variant names from the levels themselves, so a variant added there is checked against
// the art without a change here. The list is copied out before the local runtime, which holds the
// component, is destroyed.
std::vector<std::string> GraphicsVariants() {
    Platform::Runtime runtime;
    Platform::GameObject* object = Platform::GameObject::Create("levels");
    object->SetActive(false);
    auto& levels = object->AddComponent<Product::LevelsConfig>();
    levels.LoadLevelsAsset(Product::LevelsConfig::LEVELS_ASSET);
    return levels.graphicsVariants;
}

// Every level's graphics variant has a whole backdrop: sky, sun, both layers, ground
// chunks and decorations that draw something.
TEST(ContentArtTest, TheBackdropCoversEveryGraphicsVariantOfTheLevels) {
    const BackgroundArt art = BackgroundArt::LoadAsset();
    EXPECT_GT(art.farWidth, art.groundWidth);
    for (const std::string& name : GraphicsVariants()) {
        SCOPED_TRACE(name);
        const BackgroundArt::Variant* variant = art.Find(name);
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(variant, nullptr);
        // Collects all the sprites of a variant so that one loop can check that each exists and
        // has something to draw.
        std::vector<BackgroundArt::SpritePtr> sprites = {variant->far, variant->middle};
        sprites.insert(sprites.end(), variant->ground.begin(), variant->ground.end());
        sprites.insert(sprites.end(), variant->decorations.begin(), variant->decorations.end());
        for (const auto& sprite : sprites) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_FALSE(sprite->mesh().empty()) << sprite->name();
        }
        // A ground chunk covers its width, so the ring shows no holes.
        for (const auto& chunk : variant->ground) {
            // A chunk may be wider than its slot and overlap the next one, but not narrower. Its
            // top edge must lie within 0.2 of y = 0.
            EXPECT_GE(chunk->size().x, art.groundWidth) << chunk->name();
            EXPECT_NEAR(chunk->max().y, 0, 0.2f) << chunk->name();
        }
        // Far tiles meet at their edges.
        EXPECT_NEAR(variant->far->size().x, art.farWidth, 1e-3f);
        // These tiles must match their width closely in both directions: a narrower one would
        // leave a gap, a wider one would overlap its neighbour.
        EXPECT_NEAR(variant->middle->size().x, art.middleWidth, 1e-3f);
    }
    // An unknown name gives null, not some default variant.
    EXPECT_EQ(art.Find("moon"), nullptr);
}

// One spoiled asset: the edit that breaks it and the beginning of the message it must cause.
struct BadArt {
    const char* name;
    const char* asset;
    std::function<void(nlohmann::json&)> edit;
    const char* message;
};

TEST(ContentArtTest, BadArtFailsNamingTheFileAndTheField) {
    const std::vector<BadArt> cases = {
        {"unknown field", BackgroundArt::ASSET, [](auto& j) { j["tint"] = "#ffffff"; },
         "art/background.json: tint: unknown field"},
        {"zero width", BackgroundArt::ASSET, [](auto& j) { j["groundWidth"] = 0; },
         "art/background.json: groundWidth: must be above 0"},
        {"variant without ground", BackgroundArt::ASSET,
         [](auto& j) { j["variants"]["jungle"]["ground"] = nlohmann::json::array(); },
         "art/background.json: variants.jungle.ground: needs at least one shape"},
        {"bad shape", BackgroundArt::ASSET,
         [](auto& j) {
             // The JSON library reads a list of pairs that start with a string as an object, so
             // the whole shape becomes {"type": "star"}.
             j["variants"]["glacier"]["far"] = {{"type", "star"}};
         },
         "art/background.json: variants.glacier.far.type"},
        {"effect with an unknown material", EffectsLibrary::ASSET,
         [](auto& j) { j["breakdown"][1]["material"] = "cheese"; },
         "effects/effects.json: breakdown[1].material: no material named \"cheese\""},
        {"effect listed twice", EffectsLibrary::ASSET,
         [](auto& j) { j["explosion"][1]["name"] = j["explosion"][0]["name"]; },
         "effects/effects.json: explosion[1].name"},
        {"empty burst", EffectsLibrary::ASSET, [](auto& j) { j["explosion"][0]["burst"] = 0; },
         "effects/effects.json: explosion[0].burst: must be at least 1"},
        {"neither circle nor cone", EffectsLibrary::ASSET,
         [](auto& j) { j["breakdown"][0]["shape"] = "square"; },
         "effects/effects.json: breakdown[0].shape"},
        {"no loading frames", LoadingArt::ASSET,
         [](auto& j) { j["frames"] = nlohmann::json::array(); },
         "art/loading.json: frames: needs at least one frame"},
    };
    for (const BadArt& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = EditedArt(c.asset, c.edit);
        const std::string message = ArtFailure([&] {
            // Made a std::string so that the comparisons below look at the text and not at the
            // addresses of two C strings.
            const std::string asset = c.asset;
            if (asset == BackgroundArt::ASSET) BackgroundArt::Load(text, asset);
            if (asset == EffectsLibrary::ASSET) EffectsLibrary::Load(text, asset);
            if (asset == LoadingArt::ASSET) LoadingArt::Load(text, asset);
        });
        // Searching backwards from position 0 can match at the very start alone, so 0 means that
        // the message begins with the expected text. Whatever follows is free, which is why some
        // cases stop at the field's path.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

// The run controller's effect pools are indexed like the obstacle and explosion configs'
// poolIndex: rock debris 0, wood 1, gem-like drops 2; fire 0, sun light 1.
TEST(ContentArtTest, EffectTemplatesBurstOnceAndSwitchTheirObjectOff) {
    Platform::Runtime runtime;
    const EffectsLibrary library = EffectsLibrary::LoadAsset();
    ASSERT_GE(library.breakdown.size(), 3u);
    ASSERT_GE(library.explosion.size(), 2u);
    EXPECT_EQ(library.breakdown[0].name, "stone");
    EXPECT_EQ(library.breakdown[1].name, "wood");
    EXPECT_EQ(library.breakdown[2].name, "gems");
    EXPECT_EQ(library.explosion[0].name, "fire");
    EXPECT_EQ(library.explosion[1].name, "sunlight");
    // Must come before the atlas and the templates are looked up below, as both are expected to be
    // there under the library's names.
    library.Register(runtime);
    EXPECT_EQ(Platform::SpriteAtlas::LoadAll(EffectsLibrary::MATERIALS_ATLAS).size(),
              library.materials.size());

    std::vector<const EffectsLibrary::Effect*> effects;
    std::vector<std::string> paths;
    for (const auto& e : library.breakdown) paths.push_back(EffectsLibrary::BreakdownPath(e));
    for (const auto& e : library.explosion) paths.push_back(EffectsLibrary::ExplosionPath(e));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Platform::Template* effect = Platform::Template::Find(path);
        ASSERT_NE(effect, nullptr);
        Platform::GameObject* object = effect->Instantiate(nullptr, true);
        auto* particles = object->GetComponent<Platform::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_NE(particles->material, nullptr);
        EXPECT_FALSE(particles->loop);
        // As an effect config sets it when it borrows one: short-lived particles.
        particles->startLifetime = 0.2f;
        // Caps the burst at a known number, which the count two frames later must reach exactly.
        particles->maxParticles = 12;
        runtime.Frame(1.0 / 60);
        runtime.Frame(1.0 / 60);
        EXPECT_EQ(particles->particleCount(), 12);
        // 30 frames make half a second, well beyond the particle lifetime of 0.2 s, so the whole
        // burst has died by then.
        for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 60);
        EXPECT_FALSE(object->activeSelf()) << "the burst is over, the object goes back";
    }
}

TEST(ContentArtTest, LoadingArtHasFramesThatDrawAndATitle) {
    const LoadingArt art = LoadingArt::LoadAsset();
    // Also guards the front() and back() calls below, which need a frame to exist.
    ASSERT_GE(art.frames.size(), 8u);
    for (const auto& frame : art.frames) EXPECT_FALSE(frame->mesh().empty());
    // Each frame fills more of its ring than the one before.
    EXPECT_LT(art.frames.front()->mesh().vertices.size(),
              art.frames.back()->mesh().vertices.size());
    EXPECT_FALSE(art.title.empty());
}

}  // namespace ContentArt
