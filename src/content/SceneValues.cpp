/*
 * Turns the JSON texts of the scene tuning into plain structs and stops at the first value that
 * breaks a rule. Each Read method hands ReadFile a lambda that fills one struct; ReadFile parses
 * the text, runs the lambda and then rejects leftover fields. A nested object gets its own reader,
 * which the code that opened it must finish. Limits on a single value are checked as it is read,
 * and relations between values as soon as both are known. LoadAssets runs the eight readers in
 * turn, while LoadLoadingAsset reads the loading values alone.
 */
#include "content/SceneValues.h"

#include <nlohmann/json.hpp>

#include "audio/AudioClipLibrary.h"
#include "content/AssetText.h"
#include "content/JsonObjectReader.h"
#include "platform/render/RenderJson.h"
#include "platform/storage/Assets.h"
#include "utils/EnumUtils.h"

namespace Content {

namespace {

using Platform::RenderJson;

// Reads the root object of a file and fails on its unknown fields once `read` is done.
template <class T, class F>
T ReadFile(std::string_view text, const std::string& fileName, F read) {
    // The parsed document dies when this function returns, so `read` must return a struct that
    // owns its data and keeps no reference into the JSON.
    const nlohmann::json root = JsonObjectReader::ParseFile(text, fileName);
    JsonObjectReader reader(root, fileName + ": ");
    T values = read(reader);
    // Has to follow `read`: a field counts as known once it has been asked for, so finishing
    // earlier would reject valid fields. Nested objects are finished separately by the code that
    // opens them.
    reader.Finish();
    return values;
}

// Reads an integer with an inclusive lower bound: with a minimum of 2, 2 passes and 1 fails. Here
// and below, the code after a check relies on Fail throwing and not returning.
int AtLeast(JsonObjectReader& reader, std::string_view key, int minimum) {
    const int value = reader.Integer(key);
    if (value < minimum) {
        RenderJson::Fail(reader.PathOf(key), "must be at least " + std::to_string(minimum));
    }
    return value;
}

// Accepts two spellings of a sound. A plain string such as "jump" is a clip at the default volume
// of 1; any other value goes to the object reader, which requires both "clip" and "volume", as in
// {"clip": "jump", "volume": 0.5}. `where` is the value's path for error messages.
SceneValues::Sound SoundOf(const nlohmann::json& value, const std::string& where) {
    SceneValues::Sound sound;
    if (value.is_string()) {
        sound.clip = value.get<std::string>();
    } else {
        JsonObjectReader reader(value, where);
        sound.clip = reader.String("clip");
        sound.volume = reader.Number("volume");
        // Both ends are allowed, so 0 is a valid, silent volume. The negated form also refuses a
        // NaN, which would slip through a test for below 0 or above 1.
        if (!(sound.volume >= 0 && sound.volume <= 1)) {
            RenderJson::Fail(reader.PathOf("volume"), "must be 0..1");
        }
        reader.Finish();
    }
    // Resolves the clip to its asset while the file is being read, so a misspelt name fails here
    // with its path and not when the sound is first needed. The clip "jump" is looked for as
    // audio/jump.json.
    const std::string asset =
        std::string(Zelkor::Audio::AudioClipLibrary::kFolder) + sound.clip + ".json";
    if (sound.clip.empty() || !Platform::Assets::Find(asset)) {
        RenderJson::Fail(where, "no sound clip named \"" + sound.clip + "\" (" + asset + ")");
    }
    return sound;
}

// Takes the raw value because it may be a string or an object, and SoundOf tells them apart.
SceneValues::Sound ReadSound(JsonObjectReader& reader, std::string_view key) {
    return SoundOf(reader.Raw(key), reader.PathOf(key));
}

// Reads an array whose entries may each use either spelling of SoundOf, in file order. An empty
// array is an error, so code that uses a list can count on a first entry.
std::vector<SceneValues::Sound> ReadSoundList(JsonObjectReader& reader, std::string_view key) {
    const nlohmann::json& list = reader.Raw(key);
    const std::string at = reader.PathOf(key);
    RenderJson::RequireArray(list, at);
    if (list.empty()) RenderJson::Fail(at, "needs at least one sound");
    std::vector<SceneValues::Sound> sounds;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index goes into the path, so an error points to the entry and not just to the list.
        sounds.push_back(SoundOf(list[i], RenderJson::Path(at, i)));
    }
    return sounds;
}

// Takes the reader by value so that the result of root.Object can be passed straight in; the
// layer's object is then finished here and not by the caller.
SceneValues::Layer ReadLayer(JsonObjectReader reader) {
    SceneValues::Layer layer;
    layer.parallaxFactor = reader.Vector3("parallaxFactor");
    layer.y = reader.Number("y");
    layer.tiles = AtLeast(reader, "tiles", 2);
    reader.Finish();
    return layer;
}

}  // namespace

// The single sounds a run needs. ReadSounds requires each of these names in the "run" object, and
// RunBuilder::ApplySounds looks each one up in its own table, so a name added here must be added
// there too. The views point at string literals and stay valid for the whole program.
const std::vector<std::string_view>& SceneValues::RUN_SOUNDS() {
    static const std::vector<std::string_view> names = {
        "highscoreSound",         "highscoreEndGameSound", "gameOverSound",
        "gameStartSound",         "victorySound",          "jumpSound",
        "sunstoneDestroyedSound", "sunstoneHitSound",      "rockKilledSound",
        "bigCreatureKilledSound", "creatureHitSound",      "bigCreatureHitSound",
        "rockLaserSound",         "woodLaserSound",        "creatureLaserSound",
        "bigCreatureLaserSound",  "playerLaserSound"};
    return names;
}

// Names whose values are arrays of sounds. They share the "run" object with RUN_SOUNDS, so a name
// must not appear in both lists: one value can't be both a single sound and an array.
const std::vector<std::string_view>& SceneValues::RUN_SOUND_LISTS() {
    static const std::vector<std::string_view> names = {"sunstoneTakenSounds", "woodKilledSounds",
                                                        "creatureKilledSounds"};
    return names;
}

// Names required in the "engine" object of the sounds file. They become the keys of Sounds::engine
// and play no part in RunBuilder::ApplySounds.
const std::vector<std::string_view>& SceneValues::ENGINE_SOUNDS() {
    static const std::vector<std::string_view> names = {"purchaseCoinsSound", "purchaseGunSound",
                                                        "purchaseSuitSound"};
    return names;
}

// Fills a local World block by block and returns it only after each check has passed, so a caller
// never gets a half-read world. Every block opens a reader for one nested object, and its scope
// keeps that reader from being used for the next one.
SceneValues::World SceneValues::ReadWorld(std::string_view text, const std::string& fileName) {
    return ReadFile<World>(text, fileName, [](JsonObjectReader& root) {
        World world;
        {
            JsonObjectReader r = root.Object("camera");
            Camera& c = world.camera;
            c.halfHeight = r.Positive("halfHeight");
            c.position = r.Vector3("position");
            c.followOffset = r.Vector3("followOffset");
            c.snapLooseness = r.Positive("snapLooseness");
            c.yDamping = r.NonNegative("yDamping");
            c.velocityLookAhead = r.Vector3("velocityLookAhead");
            c.designAspect = r.Vector2("designAspect");
            // An aspect is the ratio of these two numbers, so both have to be above 0; 16 and 9
            // pass, 16 and 0 don't.
            if (!(c.designAspect.x > 0 && c.designAspect.y > 0)) {
                RenderJson::Fail(r.PathOf("designAspect"), "must be above 0");
            }
            c.allowToZoomIn = r.Boolean("allowToZoomIn");
            r.Finish();
        }
        {
            JsonObjectReader r = root.Object("ground");
            Ground& g = world.ground;
            g.chunks = AtLeast(r, "chunks", 2);
            g.startIndex = r.Integer("startIndex");
            // Depends on `chunks` having been read just above. With 4 chunks the valid indices are
            // 0 to 3, and 4 is refused.
            if (g.startIndex < 0 || g.startIndex >= g.chunks) {
                RenderJson::Fail(r.PathOf("startIndex"), "must be one of the chunks");
            }
            g.colliderWidth = r.Positive("colliderWidth");
            g.colliderDepth = r.Positive("colliderDepth");
            r.Finish();
        }
        world.far = ReadLayer(root.Object("far"));
        world.middle = ReadLayer(root.Object("middle"));
        {
            JsonObjectReader r = root.Object("horizon");
            Horizon& h = world.horizon;
            h.count = AtLeast(r, "count", 2);
            h.spacing = r.Positive("spacing");
            h.parallaxFactor = r.Vector3("parallaxFactor");
            h.y = r.Number("y");
            h.scale = r.Positive("scale");
            h.slope = r.Number("slope");
            h.rotationSlope = r.Number("rotationSlope");
            r.Finish();
        }
        {
            JsonObjectReader r = root.Object("zones");
            // Relative to the camera, so a negative value lies to its left; the sign isn't
            // restricted.
            world.zones.killX = r.Number("killX");
            world.zones.aliveMin = r.Vector2("aliveMin");
            world.zones.aliveMax = r.Vector2("aliveMax");
            // Strict on both axes, so the alive zone has a real width and height. The error names
            // aliveMax even if aliveMin is the corner that was mistyped.
            if (!(world.zones.aliveMin.x < world.zones.aliveMax.x &&
                  world.zones.aliveMin.y < world.zones.aliveMax.y)) {
                RenderJson::Fail(r.PathOf("aliveMax"), "must be above and right of aliveMin");
            }
            r.Finish();
        }
        {
            JsonObjectReader r = root.Object("spawner");
            Spawner& s = world.spawner;
            s.ahead = r.Number("ahead");
            s.clearMin = r.Vector2("clearMin");
            s.clearMax = r.Vector2("clearMax");
            // The same corner rule as for the alive zone: corners that are equal on either axis
            // would give an area of no size.
            if (!(s.clearMin.x < s.clearMax.x && s.clearMin.y < s.clearMax.y)) {
                RenderJson::Fail(r.PathOf("clearMax"), "must be above and right of clearMin");
            }
            s.minimumGap = r.Positive("minimumGap");
            s.spacingTrigger = r.Vector2("spacingTrigger");
            if (!(s.spacingTrigger.x > 0 && s.spacingTrigger.y > 0)) {
                RenderJson::Fail(r.PathOf("spacingTrigger"), "must be above 0");
            }
            r.Finish();
        }
        {
            JsonObjectReader r = root.Object("sky");
            world.sky.height = r.Number("height");
            // Zero is allowed here, unlike for chunks and tiles: a sky may have no clouds.
            world.sky.clouds = AtLeast(r, "clouds", 0);
            world.sky.cloudSpread = r.Vector2("cloudSpread");
            r.Finish();
        }
        {
            JsonObjectReader r = root.Object("skySun");
            SkySun& s = world.skySun;
            s.offset = r.Number("offset");
            s.distance = r.Number("distance");
            // Only equality is refused. An offset of 5 with a distance of 3 passes, since the
            // difference may have either sign, but 3 and 3 would give a divisor of 0.
            if (s.distance == s.offset) {
                // AnimatedSun divides by twice their difference.
                RenderJson::Fail(r.PathOf("distance"), "must differ from the offset");
            }
            s.radius = r.Positive("radius");
            std::vector<JsonObjectReader> points = r.Objects("path");
            // Must stay ahead of the front() and back() calls below, which are undefined on an
            // empty vector.
            if (points.size() < 2) RenderJson::Fail(r.PathOf("path"), "needs at least two points");
            for (JsonObjectReader& p : points) {
                SkySunPoint point;
                point.time = p.Number("time");
                point.position = p.Vector2("position");
                point.scale = p.Positive("scale");
                // Times must rise strictly, so 0, 0.5, 0.5 fails at the third point and no two
                // neighbours have a time span of zero between them. The first point has no
                // predecessor and is checked after the loop.
                if (!s.path.empty() && !(point.time > s.path.back().time)) {
                    RenderJson::Fail(p.PathOf("time"), "must come after the previous point's");
                }
                p.Finish();
                s.path.push_back(point);
            }
            // Together with the strict rise, fixing both ends keeps all the points between them
            // inside 0..1. Comparing floats exactly is fine here because 0 and 1 are represented
            // exactly.
            if (s.path.front().time != 0 || s.path.back().time != 1) {
                RenderJson::Fail(r.PathOf("path"), "must run from time 0 to time 1");
            }
            s.nearColor = r.Color("nearColor");
            r.Finish();
        }
        return world;
    });
}

// Reads the movement values from the root and the physical parts from nested objects. Lengths are
// stored as written: `scale` is read but not applied here, so whoever uses them has to multiply.
// Impulses, velocities and forces may have any sign, while the two speed limits must be above 0.
SceneValues::Player SceneValues::ReadPlayer(std::string_view text, const std::string& fileName) {
    return ReadFile<Player>(text, fileName, [](JsonObjectReader& r) {
        Player p;
        p.scale = r.Positive("scale");
        p.PLAYER_STARTING_POSITION = r.Vector3("PLAYER_STARTING_POSITION");
        p.JUMP_IMPULSE = r.Vector2("JUMP_IMPULSE");
        p.JUMP_VELOCITY = r.Vector2("JUMP_VELOCITY");
        p.JUMP_FORCE = r.Vector2("JUMP_FORCE");
        p.ACTIVE_JUMP_FORCE = r.Vector2("ACTIVE_JUMP_FORCE");
        p.CLIMB_IMPULSE = r.Vector2("CLIMB_IMPULSE");
        p.CLIMB_VELOCITY = r.Vector2("CLIMB_VELOCITY");
        p.CLIMB_FORCE = r.Vector2("CLIMB_FORCE");
        p.AFTER_CLIMB_FORCE = r.Vector2("AFTER_CLIMB_FORCE");
        p.ACTIVE_CLIMB_FORCE = r.Vector2("ACTIVE_CLIMB_FORCE");
        p.MAX_ACTIVE_JUMP_TIME = r.NonNegative("MAX_ACTIVE_JUMP_TIME");
        p.FALLING_FORCE = r.Vector2("FALLING_FORCE");
        p.MAX_JUMPING_SPEED = r.Positive("MAX_JUMPING_SPEED");
        p.MAX_RUNNING_SPEED = r.Positive("MAX_RUNNING_SPEED");
        {
            JsonObjectReader b = r.Object("body");
            p.body.mass = b.Positive("mass");
            // Not limited to positive values, unlike the mass: 0 is accepted and turns gravity off
            // for a body.
            p.body.gravityScale = b.Number("gravityScale");
            p.body.linearDrag = b.NonNegative("linearDrag");
            p.body.size = b.Vector2("size");
            if (!(p.body.size.x > 0 && p.body.size.y > 0)) {
                RenderJson::Fail(b.PathOf("size"), "must be above 0");
            }
            p.body.center = b.Vector2("center");
            p.body.friction = b.NonNegative("friction");
            b.Finish();
        }
        {
            JsonObjectReader w = r.Object("wheel");
            p.wheel.radius = w.Positive("radius");
            p.wheel.mass = w.Positive("mass");
            p.wheel.friction = w.NonNegative("friction");
            p.wheel.anchor = w.Vector2("anchor");
            // The speed may be negative, since its sign gives the direction of turning; the torque
            // is a limit on strength and so can't be below 0.
            p.wheel.motorSpeed = w.Number("motorSpeed");
            p.wheel.motorTorque = w.NonNegative("motorTorque");
            p.wheel.suspensionFrequency = w.NonNegative("suspensionFrequency");
            p.wheel.suspensionDamping = w.NonNegative("suspensionDamping");
            w.Finish();
        }
        {
            // The file groups each probe as an object with "position" and "radius", but the struct
            // keeps them flat, as groundCheckPosition and groundCheckRadius. The push check below
            // follows the same pattern.
            JsonObjectReader g = r.Object("groundCheck");
            p.groundCheckPosition = g.Vector2("position");
            p.groundCheckRadius = g.Positive("radius");
            g.Finish();
        }
        {
            JsonObjectReader c = r.Object("pushCheck");
            p.pushCheckPosition = c.Vector2("position");
            p.pushCheckRadius = c.Positive("radius");
            c.Finish();
        }
        p.bulletsSpawn = r.Vector2("bulletsSpawn");
        return p;
    });
}

// A flat file with no nested objects, so the Finish call in ReadFile is enough to catch unknown
// fields. The velocity may have any sign; the radius and mass must be above 0.
SceneValues::Sun SceneValues::ReadSun(std::string_view text, const std::string& fileName) {
    return ReadFile<Sun>(text, fileName, [](JsonObjectReader& r) {
        Sun sun;
        sun.velocity = r.Vector2("velocity");
        sun.y = r.Number("y");
        sun.radius = r.Positive("radius");
        sun.mass = r.Positive("mass");
        return sun;
    });
}

// Reads the opening scene: single values, the distance text from its own object, and a list of
// creatures kept in file order.
SceneValues::Cinematic SceneValues::ReadCinematic(std::string_view text,
                                                  const std::string& fileName) {
    return ReadFile<Cinematic>(text, fileName, [](JsonObjectReader& r) {
        Cinematic c;
        c.RUN_VELOCITY = r.Vector2("RUN_VELOCITY");
        c.wakeUpDelay = r.NonNegative("wakeUpDelay");
        c.templeX = r.Number("templeX");
        {
            JsonObjectReader t = r.Object("distanceText");
            c.distanceTextPosition = t.Vector2("position");
            c.distanceTextSize = t.Positive("size");
            c.distanceTextColor = t.Color("color");
            t.Finish();
        }
        for (JsonObjectReader& entry : r.Objects("creatures")) {
            CinematicCreature creature;
            creature.x = entry.Number("x");
            creature.runTime = entry.NonNegative("runTime");
            creature.dieTime = entry.NonNegative("dieTime");
            // The creature has to run for some time before it dies: a runTime of 1.5 with a
            // dieTime of 1.5 is refused, and 1.6 passes.
            if (!(creature.dieTime > creature.runTime)) {
                RenderJson::Fail(entry.PathOf("dieTime"), "must come after runTime");
            }
            entry.Finish();
            c.creatures.push_back(creature);
        }
        return c;
    });
}

// Reads the rules of a run, the start menu, the pool sizes and the notification texts. The pool
// sizes end up in RunBuilder::Build.
SceneValues::Run SceneValues::ReadRun(std::string_view text, const std::string& fileName) {
    return ReadFile<Run>(text, fileName, [](JsonObjectReader& r) {
        Run run;
        run.DISTANCE_TO_SCORE_FACTOR = r.Positive("DISTANCE_TO_SCORE_FACTOR");
        run.areCoinsAddedAfterGame = r.Boolean("areCoinsAddedAfterGame");
        // The bound of 0 is checked on the signed value before the cast. Without it, -1 would wrap
        // round to a huge unsigned reward.
        run.BEAT_CHALLENGER_REWARD = static_cast<unsigned>(AtLeast(r, "BEAT_CHALLENGER_REWARD", 0));
        run.timeToPlayerAnimation = r.NonNegative("timeToPlayerAnimation");
        run.timeToGameOver = r.NonNegative("timeToGameOver");
        // Both times may be equal, unlike a cinematic creature's. The defaults of 0.5 and 2.5
        // leave two seconds between the animation and the game over.
        if (!(run.timeToGameOver >= run.timeToPlayerAnimation)) {
            RenderJson::Fail(r.PathOf("timeToGameOver"),
                             "must not come before timeToPlayerAnimation");
        }
        run.maxFriendsToShow = AtLeast(r, "maxFriendsToShow", 0);
        run.promptForExitOnBackButtonFromGame = r.Boolean("promptForExitOnBackButtonFromGame");
        const std::string startMenu = r.String("startMenu");
        // Tested before ParseEnum so that an unknown name is reported with the field's path, like
        // the other errors of these readers.
        if (!Zelkor::Utils::EnumUtils::Contains<Zelkor::UI::Menu>(startMenu)) {
            RenderJson::Fail(r.PathOf("startMenu"), "\"" + startMenu + "\" is not a menu");
        }
        run.startMenu = Zelkor::Utils::EnumUtils::ParseEnum<Zelkor::UI::Menu>(startMenu);
        run.facebookLoginReward = static_cast<unsigned>(AtLeast(r, "facebookLoginReward", 0));
        {
            JsonObjectReader p = r.Object("pools");
            // At least one object per pool, since RunBuilder uses these numbers directly as pool
            // sizes.
            run.pools.obstacles = AtLeast(p, "obstacles", 1);
            run.pools.creatures = AtLeast(p, "creatures", 1);
            run.pools.sunstones = AtLeast(p, "sunstones", 1);
            run.pools.bullets = AtLeast(p, "bullets", 1);
            run.pools.explosions = AtLeast(p, "explosions", 1);
            p.Finish();
        }
        run.notificationTitles = r.Strings("notificationTitles");
        run.notificationTexts = r.Strings("notificationTexts");
        return run;
    });
}

SceneValues::Loading SceneValues::ReadLoading(std::string_view text, const std::string& fileName) {
    return ReadFile<Loading>(text, fileName, [](JsonObjectReader& r) {
        Loading loading;
        loading.loadedScene = r.String("loadedScene");
        // An empty string is still a string, so this needs its own check: the value names the
        // scene to load next.
        if (loading.loadedScene.empty()) {
            RenderJson::Fail(r.PathOf("loadedScene"), "must not be empty");
        }
        loading.tips = r.Strings("tips");
        return loading;
    });
}

// The name lists decide what the file must contain: a listed name that is missing fails when it is
// read, and an extra one fails in Finish. The keys are copied into strings, so the maps don't
// depend on the lists.
SceneValues::Sounds SceneValues::ReadSounds(std::string_view text, const std::string& fileName) {
    return ReadFile<Sounds>(text, fileName, [](JsonObjectReader& root) {
        Sounds sounds;
        {
            JsonObjectReader r = root.Object("run");
            for (std::string_view name : RUN_SOUNDS()) {
                sounds.run.emplace(std::string(name), ReadSound(r, name));
            }
            for (std::string_view name : RUN_SOUND_LISTS()) {
                sounds.runLists.emplace(std::string(name), ReadSoundList(r, name));
            }
            // Comes after both loops because single sounds and sound lists sit in the same object;
            // finishing between them would reject the lists as unknown.
            r.Finish();
        }
        {
            JsonObjectReader r = root.Object("engine");
            for (std::string_view name : ENGINE_SOUNDS()) {
                sounds.engine.emplace(std::string(name), ReadSound(r, name));
            }
            r.Finish();
        }
        // Stands at the root beside "run" and "engine", so the Finish call in ReadFile covers it.
        sounds.friendTaken = ReadSound(root, "friendTakenSound");
        return sounds;
    });
}

// Flattens two objects into one struct: the first three vectors come from "creature", the last
// from "sunstone".
SceneValues::Pooled SceneValues::ReadPooled(std::string_view text, const std::string& fileName) {
    return ReadFile<Pooled>(text, fileName, [](JsonObjectReader& root) {
        Pooled pooled;
        {
            JsonObjectReader r = root.Object("creature");
            pooled.START_RUNNING_IMPULSE = r.Vector2("START_RUNNING_IMPULSE");
            pooled.FALLING_FORCE = r.Vector2("FALLING_FORCE");
            pooled.SITTING_FORCE = r.Vector2("SITTING_FORCE");
            r.Finish();
        }
        {
            JsonObjectReader r = root.Object("sunstone");
            pooled.COLLECTED_IMPULSE = r.Vector2("COLLECTED_IMPULSE");
            r.Finish();
        }
        return pooled;
    });
}

SceneValues SceneValues::LoadAssets() {
    // Pairs an asset's text with the file name used in its errors. Both the parameter and the
    // result are deduced, so one helper serves readers that return different structs.
    auto read = [](const char* asset, auto reader) {
        return reader(AssetText::Read(asset), AssetText::FileName(asset));
    };
    SceneValues values;
    // The files are read one after another and the first error ends the load, so a caller gets
    // either a complete set of values or an exception.
    values.world = read(WORLD_ASSET, &ReadWorld);
    values.player = read(PLAYER_ASSET, &ReadPlayer);
    values.sun = read(SUN_ASSET, &ReadSun);
    values.cinematic = read(CINEMATIC_ASSET, &ReadCinematic);
    values.run = read(RUN_ASSET, &ReadRun);
    values.loading = read(LOADING_ASSET, &ReadLoading);
    values.sounds = read(SOUNDS_ASSET, &ReadSounds);
    values.pooled = read(POOLED_ASSET, &ReadPooled);
    return values;
}

// Reads the one file a loading scene needs, so its values are available without parsing the other
// seven and an error in those can't stop it.
SceneValues::Loading SceneValues::LoadLoadingAsset() {
    return ReadLoading(AssetText::Read(LOADING_ASSET), AssetText::FileName(LOADING_ASSET));
}

}  // namespace Content
