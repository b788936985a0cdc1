/*
 * Tests the reading of the scene value files, with the shipped files as the starting point. One
 * test loads them as they are and checks relations between values that the scenes depend on. The
 * next breaks one value at a time in a copy of a shipped file, hands the text to the reader of
 * that file and compares the start of the error message. The last feeds a reader text that holds
 * no JSON object. The failing cases go through Failure, which turns the exception into a string to
 * compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/SceneValues.h"
#include "platform/core/Exceptions.h"
#include "platform/storage/Assets.h"

namespace ContentSceneValues {

using Content::SceneValues;

// The message of the FormatException `read` throws, or "(read)" when it succeeds.
std::string Failure(const std::function<void()>& read) {
    try {
        read();
    } catch (const Platform::FormatException& failure) {
        // Only FormatException counts as a proper refusal. An exception of another type leaves
        // this function and fails the test that called it.
        return failure.what();
    }
    // The expected messages start with "scene/", so this text matches none of them, and bad values
    // that are read without complaint fail the comparison.
    return "(read)";
}

// The shipped file `asset` with `edit` applied.
std::string Edited(const char* asset, const std::function<void(nlohmann::json&)>& edit) {
    // Starting from the shipped text keeps the other fields valid, so the edit is the one thing
    // the reader can object to. The edit works on a parsed copy and the file itself stays as it
    // is.
    nlohmann::json json = nlohmann::json::parse(Platform::Assets::Read(asset));
    edit(json);
    return json.dump();
}

TEST(SceneValuesTest, TheShippedValuesReadAndHoldWhatTheScenesUse) {
    const SceneValues values = SceneValues::LoadAssets();
    EXPECT_EQ(values.loading.loadedScene, "Main");
    EXPECT_FALSE(values.loading.tips.empty());
    // The three sound groups are compared by count with the names SceneValues declares, so a name
    // that yields no entry shows up as a smaller size.
    EXPECT_EQ(values.sounds.run.size(), SceneValues::RUN_SOUNDS().size());
    EXPECT_EQ(values.sounds.runLists.size(), SceneValues::RUN_SOUND_LISTS().size());
    EXPECT_EQ(values.sounds.engine.size(), SceneValues::ENGINE_SOUNDS().size());
    // The sun must be slower than the runner, or no run could escape it.
    EXPECT_LT(values.sun.velocity.x, values.player.MAX_RUNNING_SPEED);
    // A positive x velocity makes the sun move right, the way the runner goes; zero would leave it
    // standing.
    EXPECT_GT(values.sun.velocity.x, 0);
    // The cinematic's creatures die before the temple's wake-up ends the cinematic.
    for (const auto& creature : values.cinematic.creatures) {
        // With a wakeUpDelay of 2, for example, a creature has to die before 5.4.
        EXPECT_LT(creature.dieTime, values.cinematic.wakeUpDelay + 3.4f);
    }
}

// One way to spoil a shipped file: `edit` changes the parsed JSON of `asset`, and reading the
// result must fail with a message that starts with `message`.
struct BadValues {
    const char* name;
    const char* asset;
    std::function<void(nlohmann::json&)> edit;
    const char* message;  // the start of the failure's message
};

TEST(SceneValuesTest, BadValuesFailNamingTheFileAndTheField) {
    using R = std::function<void(const std::string&, const std::string&)>;
    // Pairs a file with the function that reads it. The lambdas drop the values read, which gives
    // readers of different result types one common signature. A case for a new file needs its
    // reader listed here too.
    const std::vector<std::pair<const char*, R>> readers = {
        {SceneValues::WORLD_ASSET, [](auto& t, auto& f) { SceneValues::ReadWorld(t, f); }},
        {SceneValues::PLAYER_ASSET, [](auto& t, auto& f) { SceneValues::ReadPlayer(t, f); }},
        {SceneValues::SUN_ASSET, [](auto& t, auto& f) { SceneValues::ReadSun(t, f); }},
        {SceneValues::CINEMATIC_ASSET, [](auto& t, auto& f) { SceneValues::ReadCinematic(t, f); }},
        {SceneValues::RUN_ASSET, [](auto& t, auto& f) { SceneValues::ReadRun(t, f); }},
        {SceneValues::LOADING_ASSET, [](auto& t, auto& f) { SceneValues::ReadLoading(t, f); }},
        {SceneValues::SOUNDS_ASSET, [](auto& t, auto& f) { SceneValues::ReadSounds(t, f); }},
        {SceneValues::POOLED_ASSET, [](auto& t, auto& f) { SceneValues::ReadPooled(t, f); }},
    };
    // A message gives the file, then the path of the field with dots and list indexes, as in
    // skySun.path[1].time, then the complaint. An expected text may stop early: the "wrong kind"
    // case ends at the field name and leaves the wording after it open.
    const std::vector<BadValues> cases = {
        {"unknown field", SceneValues::SUN_ASSET, [](auto& j) { j["speed"] = 3; },
         "scene/sun.json: speed: unknown field"},
        {"missing field", SceneValues::PLAYER_ASSET, [](auto& j) { j.erase("JUMP_VELOCITY"); },
         "scene/player.json: JUMP_VELOCITY: missing"},
        {"unknown nested field", SceneValues::WORLD_ASSET, [](auto& j) { j["camera"]["zoom"] = 2; },
         "scene/world.json: camera.zoom: unknown field"},
        {"wrong kind", SceneValues::SUN_ASSET, [](auto& j) { j["velocity"] = "fast"; },
         "scene/sun.json: velocity"},
        {"start chunk outside the ring", SceneValues::WORLD_ASSET,
         [](auto& j) { j["ground"]["startIndex"] = 9; },
         "scene/world.json: ground.startIndex: must be one of the chunks"},
        {"sky sun path going back", SceneValues::WORLD_ASSET,
         [](auto& j) { j["skySun"]["path"][1]["time"] = 0; },
         "scene/world.json: skySun.path[1].time: must come after"},
        {"sky sun path short of the end", SceneValues::WORLD_ASSET,
         [](auto& j) { j["skySun"]["path"].back()["time"] = 0.9; },
         "scene/world.json: skySun.path: must run from time 0 to time 1"},
        {"creature dying before it runs", SceneValues::CINEMATIC_ASSET,
         [](auto& j) { j["creatures"][2]["dieTime"] = 0.1; },
         "scene/cinematic.json: creatures[2].dieTime: must come after runTime"},
        {"start menu that is no menu", SceneValues::RUN_ASSET,
         [](auto& j) { j["startMenu"] = "Lobby"; },
         "scene/run.json: startMenu: \"Lobby\" is not a menu"},
        {"empty pool", SceneValues::RUN_ASSET, [](auto& j) { j["pools"]["bullets"] = 0; },
         "scene/run.json: pools.bullets: must be at least 1"},
        {"no tips", SceneValues::LOADING_ASSET,
         [](auto& j) { j["tips"] = nlohmann::json::array(); },
         "scene/loading.json: tips: needs at least one text"},
        {"sound clip that does not exist", SceneValues::SOUNDS_ASSET,
         [](auto& j) { j["run"]["jumpSound"] = "boing"; },
         "scene/sounds.json: run.jumpSound: no sound clip named \"boing\""},
        {"sound volume above 1", SceneValues::SOUNDS_ASSET,
         [](auto& j) {
             // The nested braces build a JSON object with a clip and a volume, where the case
             // before gives the sound as a bare clip name. The clip is a valid one here, so the
             // volume of 2 is what gets refused.
             j["run"]["jumpSound"] = {{"clip", "jump"}, {"volume", 2}};
         },
         "scene/sounds.json: run.jumpSound.volume: must be 0..1"},
        {"sound the run controller does not play", SceneValues::SOUNDS_ASSET,
         [](auto& j) { j["run"]["cheerSound"] = "victory"; },
         "scene/sounds.json: run.cheerSound: unknown field"},
        {"missing sound list", SceneValues::SOUNDS_ASSET,
         [](auto& j) { j["run"].erase("woodKilledSounds"); },
         "scene/sounds.json: run.woodKilledSounds: missing"},
        {"pooled value missing", SceneValues::POOLED_ASSET,
         [](auto& j) { j["sunstone"].erase("COLLECTED_IMPULSE"); },
         "scene/pooled.json: sunstone.COLLECTED_IMPULSE: missing"},
    };
    for (const BadValues& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Edited(c.asset, c.edit);
        R read;
        for (const auto& [asset, reader] : readers) {
            // Compares the text of the names and not their pointers, as equal literals need not
            // share an address.
            if (std::string(asset) == c.asset) read = reader;
        }
        // `read` is still empty if no reader is listed for the file. Calling an empty
        // std::function would throw std::bad_function_call, which says nothing about the cause.
        ASSERT_TRUE(read);
        const std::string message = Failure([&] { read(text, std::string(c.asset)); });
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // message begins with the expected text. What follows it is free to change.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

TEST(SceneValuesTest, TextThatIsNoJsonObjectFailsNamingTheFile) {
    // The first text lacks its closing brace and does not parse. The other two are valid JSON, a
    // list and a number, but no object with fields to read.
    for (const char* text : {"{\"velocity\": [1, 0]", "[1, 2]", "3"}) {
        SCOPED_TRACE(text);
        const std::string message =
            Failure([&] { SceneValues::ReadSun(text, SceneValues::SUN_ASSET); });
        EXPECT_EQ(message.rfind("scene/sun.json", 0), 0u) << message;
    }
}

}  // namespace ContentSceneValues
