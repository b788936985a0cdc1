/*
 * Tests how explosion settings are read from JSON and what the resulting object answers. FromJson
 * takes a value and a path such as blast; absent fields keep their defaults, while wrong types,
 * bad ranges and unknown fields raise a FormatException that names the path of the field.
 * Conversions are held twice, as an array in the order given and as a map built from it, and code
 * that edits the array by hand calls RefreshConvertDestroyedTo to bring the map up to date.
 * CanDamage and HasEffect depend on the fields alone and are tested without JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "gameplay/world/EffectConfig.h"
#include "gameplay/world/ExplosionConfig.h"
#include "gameplay/world/ExplosionEffectConfig.h"
#include "gameplay/world/ObstacleBaseTypeMapping.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Runtime.h"

using nlohmann::json;
using Product::Gameplay::EffectConfig;
using Product::Gameplay::ExplosionConfig;
using Product::Gameplay::ExplosionEffectConfig;
using Product::Gameplay::ObstacleBaseTypeMapping;
using Product::Gameplay::ObstacleType;

namespace {

// The message of the FormatException that `read` throws, or a failure.
template <class Read>
std::string FailureOf(Read read) {
    // Only FormatException is caught; another type escapes and fails the calling test. When
    // nothing is thrown, a failure is recorded but the caller carries on, since ADD_FAILURE does
    // not end the test.
    try {
        read();
    } catch (const Platform::FormatException& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "no FormatException";
    return {};
}

TEST(ExplosionConfigTest, AnEmptyObjectGivesTheDefaults) {
    const ExplosionConfig config = ExplosionConfig::FromJson(json::object(), "blast");
    EXPECT_EQ(config.damageRadius, 0);
    EXPECT_EQ(config.damagePoints, 0);
    EXPECT_EQ(config.pushRadius, 0);
    EXPECT_EQ(config.pushForce, 0);
    EXPECT_EQ(config.canDamage, ObstacleType::None);
    EXPECT_TRUE(config._convertDestroyedTo.empty());
    // The default is 2, not 0, because 0 is a valid setting of its own, which the next test reads.
    EXPECT_EQ(config.timeToLiveInFrames, 2);
    EXPECT_EQ(config.explosionSound.clip, nullptr);
    EXPECT_TRUE(config.effects.empty());
    EXPECT_FALSE(config.HasEffect());
}

TEST(ExplosionConfigTest, ReadsEveryField) {
    Platform::Runtime runtime;
    // Two conversions start from Box, and the time to live is 0 where the default is 2. A reader
    // that kept the first of two equal sources, or took 0 for an absent field, would fail below.
    const ExplosionConfig config = ExplosionConfig::FromJson(json::parse(R"({
        "damageRadius": 1.5, "damagePoints": 30, "pushRadius": 2, "pushForce": 8,
        "canDamage": ["Creature", "Box", "FixedLargePlank"],
        "convertDestroyedTo": [{"from": "Box", "to": "Sunstone"}, {"from": "Box", "to": "Creature"},
                               {"from": "Plank", "to": "BigSunstone"}],
        "timeToLiveInFrames": 0,
        "explosionSound": {"clip": "explosion", "volume": 0.5},
        "effects": [{"poolIndex": 1, "lifetime": 0.3, "radius": 2, "density": 4, "gravity": -1,
                     "material": {"type": "circle", "center": [0, 0], "radius": 0.5, "color": "#ffffff"},
                     "color": "#ff8000", "sortingLayer": "Effects", "orderInLayer": 3}]
    })"),
                                                             "blast");
    EXPECT_EQ(config.damageRadius, 1.5f);
    EXPECT_EQ(config.damagePoints, 30);
    EXPECT_EQ(config.pushRadius, 2);
    EXPECT_EQ(config.pushForce, 8);
    // The names are joined into one mask. FixedLargePlank has to be named by itself, because
    // Everything does not include it, as the mask cases in ExplosionTest show.
    EXPECT_EQ(config.canDamage,
              ObstacleType::Creature | ObstacleType::Box | ObstacleType::FixedLargePlank);
    // The array keeps both Box entries, three in all, while the map holds one entry for each
    // source type, two in all.
    ASSERT_EQ(config._convertDestroyedTo.size(), 3u);
    EXPECT_EQ(config._convertDestroyedTo[1].to, ObstacleType::Creature);
    // The map: the later Box entry wins.
    ASSERT_EQ(config.convertDestroyedTo.size(), 2u);
    EXPECT_EQ(config.convertDestroyedTo.at(ObstacleType::Box), ObstacleType::Creature);
    EXPECT_EQ(config.convertDestroyedTo.at(ObstacleType::Plank), ObstacleType::BigSunstone);
    EXPECT_EQ(config.timeToLiveInFrames, 0);
    ASSERT_NE(config.explosionSound.clip, nullptr);
    EXPECT_EQ(config.explosionSound.volume, 0.5f);
    ASSERT_EQ(config.effects.size(), 1u);
    const ExplosionEffectConfig& effect = config.effects[0];
    EXPECT_EQ(effect.poolIndex, 1);
    // 0.3 has no exact binary form, but the double read from the JSON rounds to the same float as
    // the literal 0.3f, so an exact comparison holds.
    EXPECT_EQ(effect.lifetime, 0.3f);
    EXPECT_EQ(effect.radius, 2);
    EXPECT_EQ(effect.density, 4);
    EXPECT_EQ(effect.gravity, -1);
    ASSERT_NE(effect.material, nullptr);
    EXPECT_NE(effect.material->shape(), nullptr);
    EXPECT_EQ(effect.color, Platform::Color::Hex(0xff8000));
    EXPECT_EQ(effect.sortingLayer, "Effects");
    EXPECT_EQ(effect.orderInLayer, 3);
    EXPECT_TRUE(config.HasEffect());

    // A single name is a mask too.
    EXPECT_EQ(ExplosionConfig::FromJson(json{{"canDamage", "Everything"}}, "b").canDamage,
              ObstacleType::Everything);
}

TEST(ExplosionConfigTest, WhatIsDamagedAndWhetherThereIsABlast) {
    ExplosionConfig config;
    config.canDamage = ObstacleType::Creature | ObstacleType::Box;
    // None shares no bit with any mask, so a plain bit test would answer no. CanDamage has to
    // treat it as a special case and answer yes, even for the empty mask further down.
    EXPECT_TRUE(config.CanDamage(ObstacleType::None));
    EXPECT_TRUE(config.CanDamage(ObstacleType::Creature));
    EXPECT_TRUE(config.CanDamage(ObstacleType::Box));
    // BigBox is a type of its own and is not covered by the bit for Box.
    EXPECT_FALSE(config.CanDamage(ObstacleType::BigBox));
    config.canDamage = ObstacleType::None;
    EXPECT_TRUE(config.CanDamage(ObstacleType::None));
    EXPECT_FALSE(config.CanDamage(ObstacleType::Creature));

    struct Case {
        float damageRadius;
        int damagePoints;
        float pushRadius;
        float pushForce;
        bool blast;
    };
    // Damage needs a radius and points together, push needs a radius and a force together, and one
    // complete pair is enough. Radius 1 with 10 points is a blast, radius 1 with 0 points is not,
    // and a push radius of 1 with force 5 is one without any damage.
    for (const Case c :
         {Case{1, 10, 0, 0, true}, Case{0, 10, 0, 0, false}, Case{1, 0, 0, 0, false},
          Case{0, 0, 1, 5, true}, Case{0, 0, 1, 0, false}, Case{0, 0, 0, 5, false}}) {
        ExplosionConfig blast;
        blast.damageRadius = c.damageRadius;
        blast.damagePoints = c.damagePoints;
        blast.pushRadius = c.pushRadius;
        blast.pushForce = c.pushForce;
        EXPECT_EQ(blast.HasEffect(), c.blast)
            << c.damageRadius << " " << c.damagePoints << " " << c.pushRadius << " " << c.pushForce;
    }
}

TEST(ExplosionConfigTest, TheConversionMapFollowsTheArrayWhenTheirSizesDiffer) {
    ExplosionConfig config;
    config._convertDestroyedTo = {{ObstacleType::Box, ObstacleType::Sunstone}};
    // Assigning the array does not touch the map; this call carries the entries over. Each step of
    // the test changes the length of the array first, 0 to 1, 1 to 2 and 2 to 0, so the two differ
    // in size at every refresh.
    config.RefreshConvertDestroyedTo();
    EXPECT_EQ(config.convertDestroyedTo.at(ObstacleType::Box), ObstacleType::Sunstone);
    config._convertDestroyedTo.push_back({ObstacleType::Wheel, ObstacleType::Creature});
    config.RefreshConvertDestroyedTo();
    EXPECT_EQ(config.convertDestroyedTo.size(), 2u);
    EXPECT_EQ(config.convertDestroyedTo.at(ObstacleType::Wheel), ObstacleType::Creature);
    config._convertDestroyedTo.clear();
    config.RefreshConvertDestroyedTo();
    EXPECT_TRUE(config.convertDestroyedTo.empty());
}

TEST(ExplosionConfigTest, BadFieldsAreNamed) {
    Platform::Runtime runtime;
    // The message is a part of the error text, not the whole of it, so a row can give the path
    // alone where the wording is left open, as for blast.damagePoints.
    struct Case {
        const char* text;
        const char* message;
    };
    // Paths join fields with dots and count array elements from 0, so the 3 in the list of Box and
    // 3 is reported at canDamage[1]. Limits differ by field: a lifetime of 0 is refused, while a
    // time to live is refused only below 0. A misspelt key such as colour is an error too, rather
    // than being ignored.
    const Case cases[] = {
        {R"([])", "blast: expected an object"},
        {R"({"damageRadius": -1})", "blast.damageRadius: must not be negative"},
        {R"({"damagePoints": 1.5})", "blast.damagePoints"},
        {R"({"pushForce": "strong"})", "blast.pushForce: expected a number"},
        {R"({"canDamage": "Boxes"})", "blast.canDamage: \"Boxes\" is not an obstacle type"},
        {R"({"canDamage": ["Box", 3]})", "blast.canDamage[1]"},
        {R"({"convertDestroyedTo": {"from": "Box"}})",
         "blast.convertDestroyedTo: expected an array"},
        {R"({"convertDestroyedTo": [{"from": "Box"}]})", "blast.convertDestroyedTo[0].to: missing"},
        {R"({"convertDestroyedTo": [{"from": "Box", "to": "Gem"}]})",
         "blast.convertDestroyedTo[0].to: \"Gem\" is not an obstacle type"},
        {R"({"convertDestroyedTo": [{"from": "Box", "to": "Sunstone", "chance": 1}]})",
         "blast.convertDestroyedTo[0].chance: unknown field"},
        {R"({"timeToLiveInFrames": -1})", "blast.timeToLiveInFrames: must not be negative"},
        {R"({"explosionSound": "no_such_clip"})",
         "blast.explosionSound: no usable sound clip \"no_such_clip\""},
        {R"({"explosionSound": {"clip": "explosion", "volume": 2}})",
         "blast.explosionSound.volume: must be from 0 to 1"},
        {R"({"explosionSound": ""})", "blast.explosionSound: must name a sound clip"},
        {R"({"effects": [{"lifetime": 0}]})", "blast.effects[0].lifetime: must be above 0"},
        {R"({"effects": [{"radius": -2}]})", "blast.effects[0].radius: must not be negative"},
        {R"({"effects": [{"poolIndex": -1}]})", "blast.effects[0].poolIndex: must not be negative"},
        {R"({"effects": [{"material": {"type": "star"}}]})", "blast.effects[0].material"},
        {R"({"effects": [{"sortingLayer": ""}]})",
         "blast.effects[0].sortingLayer: must not be empty"},
        {R"({"effects": [{"colour": "#ffffff"}]})", "blast.effects[0].colour: unknown field"},
        {R"({"damage": 3})", "blast.damage: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message =
            FailureOf([&] { ExplosionConfig::FromJson(json::parse(c.text), "blast"); });
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

TEST(ExplosionConfigTest, EffectAndMappingReadersStandAlone) {
    const EffectConfig effect = EffectConfig::FromJson(json{{"lifetime", 0.2}}, "spark");
    EXPECT_EQ(effect.lifetime, 0.2f);
    EXPECT_EQ(effect.radius, 0.5f);
    EXPECT_EQ(effect.density, 2);
    EXPECT_EQ(effect.color, Platform::Color::White());
    EXPECT_EQ(effect.material, nullptr);
    // The effects of an explosion accept poolIndex, but a plain effect does not: its reader
    // rejects the key as unknown, and IsJsonField gives the same answer.
    EXPECT_NE(FailureOf([] {
                  EffectConfig::FromJson(json{{"poolIndex", 1}}, "spark");
              }).find("spark.poolIndex: unknown field"),
              std::string::npos);
    EXPECT_TRUE(EffectConfig::IsJsonField("orderInLayer"));
    EXPECT_FALSE(EffectConfig::IsJsonField("poolIndex"));

    const ObstacleBaseTypeMapping mapping =
        ObstacleBaseTypeMapping::FromJson(json{{"from", "BigBox"}, {"to", "BigCreature"}}, "m");
    EXPECT_EQ(mapping.from, ObstacleType::BigBox);
    EXPECT_EQ(mapping.to, ObstacleType::BigCreature);
    // Both ends of a mapping are required. With from alone the reader reports the absent to
    // instead of falling back to a default type.
    EXPECT_NE(FailureOf([] {
                  ObstacleBaseTypeMapping::FromJson(json{{"from", "Box"}}, "m");
              }).find("m.to: missing"),
              std::string::npos);
}

}  // namespace
