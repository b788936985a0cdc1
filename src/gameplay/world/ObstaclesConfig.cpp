/*
 * Reads two JSON texts, a table of per-type obstacle settings and a list of constructs, into a
 * component's lists, and answers lookups of settings by type. Entries are checked field by field
 * and any violation is reported with the path of the JSON member at fault. Both loaders build
 * their results in locals and move them into the component last, so a rejected text leaves the old
 * lists in place. Lookups go through a file-wide map of raw pointers into the current instance's
 * lists, which is filled on first use and must be reset whenever those lists or the instance
 * change.
 */
#include "gameplay/world/ObstaclesConfig.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "gameplay/world/DifficultyConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/render/RenderJson.h"
#include "platform/render/Shape.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Assets.h"
#include "utils/EnumUtils.h"

namespace Product {

using Gameplay::BoxColliderConfig;
using Gameplay::CircleColliderConfig;
using Gameplay::Creature;
using Gameplay::Obstacle;
using Gameplay::ObstacleType;
using Gameplay::PolygonColliderConfig;
using Gameplay::RigidBodyConfig;
using Gameplay::Sunstone;
using nlohmann::json;
using Platform::RenderJson;

// Set at the end of Awake and cleared by OnDestroy only while it still points to the component
// being destroyed. Lookups use whichever component woke last.
ObstaclesConfig* ObstaclesConfig::instance = nullptr;

namespace {

// Holds borrowed pointers to elements of the instance's three lists. Replacing or growing one of
// those lists can leave them dangling, so such a change has to be followed by ResetTable.
std::map<ObstacleType, ObstaclesConfigBase*> table;
// Kept apart from the map's contents so that a table built from empty lists still counts as built.
// It stays false while there is no instance, so a later lookup tries again.
bool tableBuilt = false;

// The result only names the file in error messages. With the folder "data" and the path "a/b.json"
// it joins them as data/a/b.json; with no folder set the asset path is used unchanged.
std::string AssetFileName(const std::string& assetPath) {
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

// Searches the enum's name list from the front and falls back to the numeric value, so an error
// message can still identify a value without a name: an unnamed 5 gives "5".
std::string ObstacleTypeName(ObstacleType type) {
    for (const auto& entry : Zelkor::Utils::EnumNames<ObstacleType>::entries) {
        if (entry.first == type) return std::string(entry.second);
    }
    return std::to_string(static_cast<std::uint32_t>(type));
}

// The name is tested before parsing so that an unknown one is reported at its place in the JSON.
// None and Everything are not turned away here; callers that need a single type have to do that
// themselves.
ObstacleType ReadType(const json& value, const std::string& at) {
    const std::string text = RenderJson::String(value, at);
    if (!Zelkor::Utils::EnumUtils::Contains<ObstacleType>(text)) {
        RenderJson::Fail(at, "\"" + text + "\" is not an obstacle type");
    }
    return Zelkor::Utils::EnumUtils::ParseEnum<ObstacleType>(text);
}

// Zero is accepted. The check runs on the value after the fallback is applied, so a negative
// fallback would be rejected as well.
float NonNegative(const json& object, std::string_view key, float fallback,
                  const std::string& where) {
    const float value = RenderJson::NumberOr(object, key, fallback, where);
    if (value < 0) RenderJson::Fail(RenderJson::Path(where, key), "must not be negative");
    return value;
}

int NonNegativeInteger(const json& object, std::string_view key, int fallback,
                       const std::string& where) {
    const int value = RenderJson::IntegerOr(object, key, fallback, where);
    if (value < 0) RenderJson::Fail(RenderJson::Path(where, key), "must not be negative");
    return value;
}

// The shared readers need the file's named materials and explosions.
struct Reader {
    // Both maps must be filled before any entry is read, because entries refer to materials and
    // explosions by name and an unknown name is an error.
    std::map<std::string, Platform::PhysicsMaterial2D, std::less<>> materials;
    std::map<std::string, Gameplay::ExplosionConfig, std::less<>> explosions;

    static std::shared_ptr<const Platform::Sprite> Picture(const json& value,
                                                           const std::string& at) {
        return Platform::Sprite::FromShape(Platform::Shape::FromJson(value, at));
    }

    // A collider without a material gets a default one. A named one is returned by value, so the
    // config doesn't depend on this Reader, which lives only as long as LoadObstacles runs.
    Platform::PhysicsMaterial2D Material(const json& collider, const std::string& where) const {
        const json* value = RenderJson::Find(collider, "material", where);
        if (value == nullptr) return {};
        const std::string at = RenderJson::Path(where, "material");
        const std::string name = RenderJson::String(*value, at);
        auto found = materials.find(name);
        // Relies on Fail not returning; otherwise the next line would dereference the end
        // iterator.
        if (found == materials.end()) RenderJson::Fail(at, "no material named \"" + name + "\"");
        return found->second;
    }

    // An explosion is written either as a name from the shared table or in place. A string is
    // always taken as a name, and everything else goes to FromJson.
    Gameplay::ExplosionConfig Explosion(const json& value, const std::string& at) const {
        if (value.is_string()) {
            const std::string name = value.get<std::string>();
            auto found = explosions.find(name);
            if (found == explosions.end()) {
                RenderJson::Fail(at, "no explosion named \"" + name + "\"");
            }
            return found->second;
        }
        return Gameplay::ExplosionConfig::FromJson(value, at);
    }

    static RigidBodyConfig Body(const json& object, const std::string& where) {
        // The struct's own defaults serve as the fallbacks for the numeric fields below, and an
        // object without "body" gets them all. The two flags fall back to false instead, once
        // "body" is present.
        RigidBodyConfig body;
        const json* value = RenderJson::Find(object, "body", where);
        if (value == nullptr) return body;
        const std::string at = RenderJson::Path(where, "body");
        RenderJson::RequireObject(*value, at);
        RenderJson::CheckKeys(
            *value,
            {"mass", "linearDrag", "angularDrag", "gravityScale", "fixedAngle", "isKinematic"}, at);
        body.mass = RenderJson::NumberOr(*value, "mass", body.mass, at);
        // Written as a negated comparison so that NaN would fail too, which a test for mass <= 0
        // would let through. Zero is rejected.
        if (!(body.mass > 0)) RenderJson::Fail(RenderJson::Path(at, "mass"), "must be above 0");
        body.linearDrag = NonNegative(*value, "linearDrag", body.linearDrag, at);
        body.angularDrag = NonNegative(*value, "angularDrag", body.angularDrag, at);
        // Unlike the drags, the gravity scale has no lower bound, so a negative value is accepted.
        body.gravityScale = RenderJson::NumberOr(*value, "gravityScale", body.gravityScale, at);
        body.fixedAngle = RenderJson::BooleanOr(*value, "fixedAngle", false, at);
        body.isKinematic = RenderJson::BooleanOr(*value, "isKinematic", false, at);
        return body;
    }

    // The collider member `key`: absent means not active.
    const json* Collider(const json& object, std::string_view key, const std::string& where,
                         std::initializer_list<std::string_view> keys, std::string& at) const {
        const json* value = RenderJson::Find(object, key, where);
        if (value == nullptr) return nullptr;
        // The path is handed back only when the member exists. Callers therefore have to test the
        // returned pointer before they use it.
        at = RenderJson::Path(where, key);
        RenderJson::RequireObject(*value, at);
        RenderJson::CheckKeys(*value, keys, at);
        return value;
    }

    // A missing member returns the untouched default config, while a present one is active unless
    // it says otherwise: {"size": ...} alone yields an active, non-trigger box. Size is required
    // and checked even when isActive is false.
    BoxColliderConfig Box(const json& object, std::string_view key,
                          const std::string& where) const {
        BoxColliderConfig box;
        std::string at;
        const json* value = Collider(object, key, where,
                                     {"isActive", "isTrigger", "offset", "size", "material"}, at);
        if (value == nullptr) return box;
        box.isActive = RenderJson::BooleanOr(*value, "isActive", true, at);
        box.isTrigger = RenderJson::BooleanOr(*value, "isTrigger", false, at);
        box.offset = RenderJson::VectorOr(*value, "offset", {}, at);
        box.size = RenderJson::Vector(RenderJson::Require(*value, "size", at),
                                      RenderJson::Path(at, "size"));
        // Both axes must be positive, so a size of 2 by 0 is rejected.
        if (!(box.size.x > 0 && box.size.y > 0)) {
            RenderJson::Fail(RenderJson::Path(at, "size"), "must be above 0 on both axes");
        }
        box.material = Material(*value, at);
        return box;
    }

    // Follows the same steps as Box with a radius in place of the size: a missing member returns
    // the default config, and a present one needs a radius above 0 even if it is switched off.
    CircleColliderConfig Circle(const json& object, std::string_view key,
                                const std::string& where) const {
        CircleColliderConfig circle;
        std::string at;
        const json* value = Collider(object, key, where,
                                     {"isActive", "isTrigger", "offset", "radius", "material"}, at);
        if (value == nullptr) return circle;
        circle.isActive = RenderJson::BooleanOr(*value, "isActive", true, at);
        circle.isTrigger = RenderJson::BooleanOr(*value, "isTrigger", false, at);
        circle.offset = RenderJson::VectorOr(*value, "offset", {}, at);
        circle.radius = RenderJson::Number(RenderJson::Require(*value, "radius", at),
                                           RenderJson::Path(at, "radius"));
        if (!(circle.radius > 0)) {
            RenderJson::Fail(RenderJson::Path(at, "radius"), "must be above 0");
        }
        circle.material = Material(*value, at);
        return circle;
    }

    // Follows Box and Circle, with a required list of points. They are stored in the order of the
    // JSON array.
    PolygonColliderConfig Polygon(const json& object, std::string_view key,
                                  const std::string& where) const {
        PolygonColliderConfig polygon;
        std::string at;
        const json* value = Collider(object, key, where,
                                     {"isActive", "isTrigger", "offset", "points", "material"}, at);
        if (value == nullptr) return polygon;
        polygon.isActive = RenderJson::BooleanOr(*value, "isActive", true, at);
        polygon.isTrigger = RenderJson::BooleanOr(*value, "isTrigger", false, at);
        polygon.offset = RenderJson::VectorOr(*value, "offset", {}, at);
        const std::string pointsAt = RenderJson::Path(at, "points");
        const json& points = RenderJson::Require(*value, "points", at);
        RenderJson::RequireArray(points, pointsAt);
        // Three points are the fewest that enclose an area. The count is checked before any point
        // is read.
        if (points.size() < 3) RenderJson::Fail(pointsAt, "needs at least 3 points");
        for (std::size_t i = 0; i < points.size(); ++i) {
            polygon.points.push_back(RenderJson::Vector(points[i], RenderJson::Path(pointsAt, i)));
        }
        polygon.material = Material(*value, at);
        return polygon;
    }

    // The shared fields; `allowed` tells which types the list may hold.
    void BaseFields(const json& object, const std::string& where, ObstaclesConfigBase& config,
                    bool (*allowed)(ObstacleType), std::string_view listName) const {
        const std::string typeAt = RenderJson::Path(where, "type");
        config.type = ReadType(RenderJson::Require(object, "type", where), typeAt);
        // None and Everything are ruled out before the list's own test is asked. The obstacle list
        // accepts whatever is neither a creature nor a sunstone, and such a negative test could
        // otherwise let them in.
        if (config.type == ObstacleType::None || config.type == ObstacleType::Everything ||
            !allowed(config.type)) {
            RenderJson::Fail(typeAt, ObstacleTypeName(config.type) + " does not belong in " +
                                         std::string(listName));
        }
        // An absent hp keeps the config's default, and that default has to pass the same lower
        // bound of 1.
        config.hp = RenderJson::IntegerOr(object, "hp", config.hp, where);
        if (config.hp < 1) RenderJson::Fail(RenderJson::Path(where, "hp"), "must be at least 1");
        // Without this member the config keeps its default explosion.
        if (const json* blast = RenderJson::Find(object, "explosion", where)) {
            config.explosion = Explosion(*blast, RenderJson::Path(where, "explosion"));
        }
        config.alwaysDestroyed = RenderJson::BooleanOr(object, "alwaysDestroyed", false, where);
    }

    static Gameplay::Obstacle::BreakdownEffectConfig Effect(const json& value,
                                                            const std::string& at) {
        RenderJson::RequireObject(value, at);
        // Keys are checked in a loop instead of with CheckKeys because the permitted set isn't a
        // fixed list here: EffectConfig decides about its own fields, and poolIndex is the one
        // addition.
        for (const auto& [key, member] : value.items()) {
            (void)member;
            if (key != "poolIndex" && !Gameplay::EffectConfig::IsJsonField(key)) {
                RenderJson::Fail(RenderJson::Path(at, key), "unknown field");
            }
        }
        Gameplay::Obstacle::BreakdownEffectConfig effect;
        Gameplay::EffectConfig::ReadJson(effect, value, at);
        effect.poolIndex = NonNegativeInteger(value, "poolIndex", 0, at);
        return effect;
    }

    // Reads one element of "obstacles". The breakdown effects have to be read before the graphics,
    // since the number of overrides in each picture is checked against them.
    Obstacle::Config ObstacleEntry(const json& value, const std::string& at) const {
        RenderJson::RequireObject(value, at);
        RenderJson::CheckKeys(value,
                              {"type", "hp", "explosion", "alwaysDestroyed", "body", "boxCollider1",
                               "circleCollider1", "polygonCollider1", "sortingLayer",
                               "orderInLayer", "breakdownEffects", "graphics"},
                              at);
        Obstacle::Config config;
        BaseFields(
            value, at, config,
            [](ObstacleType t) {
                return !Gameplay::ObstaclePlaceholder::IsCreature(t) &&
                       !Gameplay::ObstaclePlaceholder::IsSunstone(t);
            },
            "obstacles");
        config.body = Body(value, at);
        config.boxCollider1 = Box(value, "boxCollider1", at);
        config.circleCollider1 = Circle(value, "circleCollider1", at);
        config.polygonCollider1 = Polygon(value, "polygonCollider1", at);
        // One active collider of the three is enough. A collider that is present with isActive set
        // to false doesn't count, so an entry holding just that one is rejected.
        if (!config.boxCollider1.isActive && !config.circleCollider1.isActive &&
            !config.polygonCollider1.isActive) {
            RenderJson::Fail(at, "needs an active collider");
        }
        config.sortingLayer = RenderJson::StringOr(value, "sortingLayer", "Default", at);
        config.orderInLayer = RenderJson::IntegerOr(value, "orderInLayer", 0, at);
        if (const json* effects = RenderJson::Find(value, "breakdownEffects", at)) {
            const std::string effectsAt = RenderJson::Path(at, "breakdownEffects");
            RenderJson::RequireArray(*effects, effectsAt);
            for (std::size_t i = 0; i < effects->size(); ++i) {
                config.breakdownEffects.push_back(
                    Effect((*effects)[i], RenderJson::Path(effectsAt, i)));
            }
        }
        const std::string graphicsAt = RenderJson::Path(at, "graphics");
        const json& graphics = RenderJson::Require(value, "graphics", at);
        RenderJson::RequireArray(graphics, graphicsAt);
        // An empty array is refused as well as a missing one, so an accepted obstacle has at least
        // one picture to show.
        if (graphics.empty()) RenderJson::Fail(graphicsAt, "needs at least one picture");
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            const std::string lookAt = RenderJson::Path(graphicsAt, i);
            const json& look = graphics[i];
            RenderJson::RequireObject(look, lookAt);
            RenderJson::CheckKeys(look, {"variant", "image", "breakdownOverrides"}, lookAt);
            Obstacle::Graphics entry;
            (void)RenderJson::StringOr(look, "variant", "", lookAt);
            entry.image = Picture(RenderJson::Require(look, "image", lookAt),
                                  RenderJson::Path(lookAt, "image"));
            if (const json* overrides = RenderJson::Find(look, "breakdownOverrides", lookAt)) {
                const std::string overridesAt = RenderJson::Path(lookAt, "breakdownOverrides");
                RenderJson::RequireArray(*overrides, overridesAt);
                // Overrides correspond to breakdown effects by index. With two effects a picture
                // may list none, one or two overrides, but a third would have no effect to go
                // with.
                if (overrides->size() > config.breakdownEffects.size()) {
                    RenderJson::Fail(overridesAt, "has more entries than breakdownEffects");
                }
                for (std::size_t k = 0; k < overrides->size(); ++k) {
                    const json& material = (*overrides)[k];
                    // A null is stored as an empty pointer rather than skipped, which keeps the
                    // following indices in step: [null, picture] leaves slot 0 empty and puts the
                    // picture in slot 1.
                    entry.breakdownOverrides.push_back(
                        material.is_null() ? nullptr
                                           : Picture(material, RenderJson::Path(overridesAt, k)));
                }
            }
            config.graphics.push_back(std::move(entry));
        }
        return config;
    }

    // Reads one element of "creatures". All three colliders are optional here, whereas the check
    // positions, force, impulse, top speed, skin and skeleton must be given.
    Creature::Config CreatureEntry(const json& value, const std::string& at) const {
        RenderJson::RequireObject(value, at);
        RenderJson::CheckKeys(value,
                              {"type", "hp", "explosion", "alwaysDestroyed", "body", "boxCollider1",
                               "circleCollider1", "circleCollider2", "groundCheckPosition",
                               "pushCheckPosition", "carryCheckPosition", "runningForce",
                               "dyingImpulse", "maxRunningSpeed", "skin", "skeleton"},
                              at);
        Creature::Config config;
        BaseFields(value, at, config, &Gameplay::ObstaclePlaceholder::IsCreature, "creatures");
        config.body = Body(value, at);
        config.boxCollider1 = Box(value, "boxCollider1", at);
        config.circleCollider1 = Circle(value, "circleCollider1", at);
        config.circleCollider2 = Circle(value, "circleCollider2", at);
        // Reads a vector that has no default, so each of the five fields fetched through it is
        // mandatory.
        auto vector = [&](std::string_view key) {
            return RenderJson::Vector(RenderJson::Require(value, key, at),
                                      RenderJson::Path(at, key));
        };
        config.groundCheckPosition = vector("groundCheckPosition");
        config.pushCheckPosition = vector("pushCheckPosition");
        config.carryCheckPosition = vector("carryCheckPosition");
        config.runningForce = vector("runningForce");
        config.dyingImpulse = vector("dyingImpulse");
        config.maxRunningSpeed =
            RenderJson::Number(RenderJson::Require(value, "maxRunningSpeed", at),
                               RenderJson::Path(at, "maxRunningSpeed"));
        // A top speed of exactly 0 is accepted.
        if (config.maxRunningSpeed < 0) {
            RenderJson::Fail(RenderJson::Path(at, "maxRunningSpeed"), "must not be negative");
        }
        const std::string skinAt = RenderJson::Path(at, "skin");
        config.skin = RenderJson::String(RenderJson::Require(value, "skin", at), skinAt);
        if (config.skin.empty()) RenderJson::Fail(skinAt, "must not be empty");
        const std::string skeletonAt = RenderJson::Path(at, "skeleton");
        const std::string skeleton =
            RenderJson::String(RenderJson::Require(value, "skeleton", at), skeletonAt);
        // A format error raised while loading the skeleton is reported again at the "skeleton"
        // member, so the message leads to the creature entry that named it.
        try {
            config.skeletonData = ObstaclesConfig::LoadSkeleton(skeleton);
        } catch (const Platform::FormatException& e) {
            RenderJson::Fail(skeletonAt, e.what());
        }
        // LoadSkeleton returns null when the asset can't be found. The entry is then still
        // accepted without a skin check, so code using skeletonData has to expect null.
        if (config.skeletonData && config.skeletonData->FindSkin(config.skin) == nullptr) {
            RenderJson::Fail(
                skinAt, "the skeleton \"" + skeleton + "\" has no skin \"" + config.skin + "\"");
        }
        return config;
    }

    // Reads one element of "sunstones". Its box is the sole collider it may have, which is why the
    // box can't be left out as it can for creatures.
    Sunstone::Config SunstoneEntry(const json& value, const std::string& at) const {
        RenderJson::RequireObject(value, at);
        RenderJson::CheckKeys(
            value, {"type", "hp", "explosion", "alwaysDestroyed", "body", "boxCollider1", "value"},
            at);
        Sunstone::Config config;
        BaseFields(value, at, config, &Gameplay::ObstaclePlaceholder::IsSunstone, "sunstones");
        config.body = Body(value, at);
        config.boxCollider1 = Box(value, "boxCollider1", at);
        // Covers both a missing box and one that is present but has isActive set to false, since
        // Box reports either as not active.
        if (!config.boxCollider1.isActive) {
            RenderJson::Fail(RenderJson::Path(at, "boxCollider1"), "is required");
        }
        const std::string valueAt = RenderJson::Path(at, "value");
        config.value = RenderJson::Integer(RenderJson::Require(value, "value", at), valueAt);
        if (config.value < 0) RenderJson::Fail(valueAt, "must not be negative");
        return config;
    }
};

// Reads one of the three entry lists, with `read` turning each element into a config. An absent
// list is the same as an empty one. `seen` belongs to the caller and carries over between calls,
// so a type listed under both "creatures" and "obstacles" would be caught too.
template <class Config, class Read>
std::vector<Config> ReadList(const json& root, std::string_view key, const std::string& where,
                             std::set<ObstacleType>& seen, Read read) {
    std::vector<Config> list;
    const json* value = RenderJson::Find(root, key, where);
    if (value == nullptr) return list;
    const std::string at = RenderJson::Path(where, key);
    RenderJson::RequireArray(*value, at);
    for (std::size_t i = 0; i < value->size(); ++i) {
        const std::string entryAt = RenderJson::Path(at, i);
        Config config = read((*value)[i], entryAt);
        // insert reports false when the type was already in the set. Types must be unique because
        // the lookup table has one slot per type, and a second entry would silently replace the
        // first.
        if (!seen.insert(config.type).second) {
            RenderJson::Fail(RenderJson::Path(entryAt, "type"),
                             ObstacleTypeName(config.type) + " is listed twice");
        }
        list.push_back(std::move(config));
    }
    return list;
}

// Accepts any single type, even one without settings, because the obstacle table may not be loaded
// yet. CheckConstructTypes compares the two later.
Gameplay::ObstaclePlaceholder ReadPlaceholder(const json& value, const std::string& at) {
    RenderJson::RequireObject(value, at);
    RenderJson::CheckKeys(value, {"type", "position", "angle", "scale"}, at);
    Gameplay::ObstaclePlaceholder placeholder;
    const std::string typeAt = RenderJson::Path(at, "type");
    placeholder.type = ReadType(RenderJson::Require(value, "type", at), typeAt);
    if (placeholder.type == ObstacleType::None || placeholder.type == ObstacleType::Everything) {
        RenderJson::Fail(typeAt, "must be a single obstacle type");
    }
    placeholder.position = RenderJson::Vector(RenderJson::Require(value, "position", at),
                                              RenderJson::Path(at, "position"));
    // An absent angle or scale is stored as 0, so it can't be told apart from a 0 written in the
    // JSON.
    placeholder.angle = RenderJson::NumberOr(value, "angle", 0, at);
    placeholder.scale = NonNegative(value, "scale", 0, at);
    return placeholder;
}

}  // namespace

// Fills the table on the first lookup after a reset. Without an instance it returns the map as it
// stands, which ResetTable has left empty.
const std::map<ObstacleType, ObstaclesConfigBase*>& ObstaclesConfig::obstaclesConfig() {
    if (!tableBuilt && instance != nullptr) {
        table.clear();
        // References are needed here: the table stores the addresses of the list elements
        // themselves, and a loop over copies would store addresses that die with each pass.
        for (Creature::Config& config : instance->creatures) table[config.type] = &config;
        for (Obstacle::Config& config : instance->obstacles) table[config.type] = &config;
        for (Sunstone::Config& config : instance->sunstones) table[config.type] = &config;
        tableBuilt = true;
    }
    return table;
}

// Returns null both for a type without settings and when there is no instance; Get tells the two
// apart. The pointer is borrowed and valid only until the lists are replaced.
ObstaclesConfigBase* ObstaclesConfig::Find(Type type) {
    const auto& settings = obstaclesConfig();
    auto found = settings.find(type);
    return found == settings.end() ? nullptr : found->second;
}

// For callers that can't go on without settings: throws where Find returns null. The message says
// whether the whole table or just this type is absent.
ObstaclesConfigBase& ObstaclesConfig::Get(Type type) {
    ObstaclesConfigBase* settings = Find(type);
    if (settings == nullptr) {
        throw Platform::KeyNotFoundException(
            instance == nullptr
                ? "There is no obstacle table (ObstaclesConfig)"
                : "The obstacle table has no settings for the type " + ObstacleTypeName(type));
    }
    return *settings;
}

// Only drops the pointers; the configs belong to the component. The next lookup fills the table
// again from whatever instance is current by then.
void ObstaclesConfig::ResetTable() {
    table.clear();
    tableBuilt = false;
}

// Replaces all three lists at once, so a section left out of the text empties its list instead of
// keeping the old entries. fileName is used for messages only.
void ObstaclesConfig::LoadObstacles(std::string_view text, const std::string& fileName) {
    const json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    // Serves as the root of the member paths, so each message from here on starts with the file
    // name.
    const std::string where = fileName + ": ";
    RenderJson::CheckKeys(root, {"materials", "explosions", "creatures", "obstacles", "sunstones"},
                          where);
    Reader reader;
    // Materials and explosions come first because the entries below look them up by name, wherever
    // the sections stand in the text.
    if (const json* materials = RenderJson::Find(root, "materials", where)) {
        const std::string at = RenderJson::Path(where, "materials");
        RenderJson::RequireObject(*materials, at);
        for (const auto& [name, value] : materials->items()) {
            const std::string materialAt = RenderJson::Path(at, name);
            RenderJson::RequireObject(value, materialAt);
            RenderJson::CheckKeys(value, {"friction", "bounciness"}, materialAt);
            Platform::PhysicsMaterial2D material;
            material.name = name;
            // A member that is left out keeps the default of PhysicsMaterial2D, so a material may
            // set friction alone.
            material.friction = NonNegative(value, "friction", material.friction, materialAt);
            material.bounciness = NonNegative(value, "bounciness", material.bounciness, materialAt);
            reader.materials[name] = material;
        }
    }
    if (const json* explosions = RenderJson::Find(root, "explosions", where)) {
        const std::string at = RenderJson::Path(where, "explosions");
        RenderJson::RequireObject(*explosions, at);
        for (const auto& [name, value] : explosions->items()) {
            const std::string blastAt = RenderJson::Path(at, name);
            // A named explosion must be written out as an object. This keeps one name from being
            // defined as a reference to another.
            RenderJson::RequireObject(value, blastAt);
            reader.explosions[name] = Gameplay::ExplosionConfig::FromJson(value, blastAt);
        }
    }
    // One set for all three calls, which makes a type unique across the lists and not just within
    // each.
    std::set<ObstacleType> seen;
    auto newCreatures = ReadList<Creature::Config>(
        root, "creatures", where, seen,
        [&](const json& v, const std::string& at) { return reader.CreatureEntry(v, at); });
    auto newObstacles = ReadList<Obstacle::Config>(
        root, "obstacles", where, seen,
        [&](const json& v, const std::string& at) { return reader.ObstacleEntry(v, at); });
    auto newSunstones = ReadList<Sunstone::Config>(
        root, "sunstones", where, seen,
        [&](const json& v, const std::string& at) { return reader.SunstoneEntry(v, at); });

    // Reached only once everything has been read and checked. Assigning inside the calls above
    // would leave new creatures beside old obstacles if a later section failed.
    creatures = std::move(newCreatures);
    obstacles = std::move(newObstacles);
    sunstones = std::move(newSunstones);
    // The moves have just destroyed the elements the table pointed to. A component that isn't the
    // current instance has no pointers in it, and Awake resets the table when it takes over.
    if (instance == this) ResetTable();
}

// Replaces the construct list but neither compares its types with the obstacle table nor publishes
// it. Awake does both; a caller reloading later has to call CheckConstructTypes and
// PublishConstructs itself.
void ObstaclesConfig::LoadConstructs(std::string_view text, const std::string& fileName) {
    const json root = RenderJson::Parse(text, fileName);
    if (!root.is_object()) RenderJson::Fail(fileName, "expected an object");
    const std::string where = fileName + ": ";
    RenderJson::CheckKeys(root, {"constructs"}, where);
    const std::string at = RenderJson::Path(where, "constructs");
    const json& list = RenderJson::Require(root, "constructs", where);
    RenderJson::RequireArray(list, at);

    std::vector<ConstructPtr> loaded;
    std::set<std::string, std::less<>> names;
    // Difficulties can't be negative, so starting at 0 lets the first construct pass whatever its
    // value.
    int lastDifficulty = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entryAt = RenderJson::Path(at, i);
        const json& value = list[i];
        RenderJson::RequireObject(value, entryAt);
        RenderJson::CheckKeys(value,
                              {"name", "difficulty", "halfWidth", "canRemoveSunstones", "minLevel",
                               "maxLevel", "obstacles"},
                              entryAt);
        auto construct = std::make_shared<Gameplay::ConstructConfig>();
        const std::string nameAt = RenderJson::Path(entryAt, "name");
        construct->name = RenderJson::String(RenderJson::Require(value, "name", entryAt), nameAt);
        if (construct->name.empty()) RenderJson::Fail(nameAt, "must not be empty");
        if (!names.insert(construct->name).second) {
            RenderJson::Fail(nameAt, "\"" + construct->name + "\" is used twice");
        }
        construct->difficulty = NonNegativeInteger(value, "difficulty", 0, entryAt);
        // Equal neighbours are fine: 0, 2, 2, 5 passes, while 0, 3, 2 fails at the third. An
        // omitted difficulty counts as 0 and so fails after any higher one.
        if (construct->difficulty < lastDifficulty) {
            RenderJson::Fail(RenderJson::Path(entryAt, "difficulty"),
                             "must not be below the one before (easiest first)");
        }
        lastDifficulty = construct->difficulty;
        construct->halfWidth = RenderJson::Number(RenderJson::Require(value, "halfWidth", entryAt),
                                                  RenderJson::Path(entryAt, "halfWidth"));
        if (construct->halfWidth < 0) {
            RenderJson::Fail(RenderJson::Path(entryAt, "halfWidth"), "must not be negative");
        }
        construct->canRemoveSunstones =
            RenderJson::BooleanOr(value, "canRemoveSunstones", true, entryAt);
        // Levels default to the range 1 to 100, and the two checks below see the defaults too. A
        // construct with minLevel 120 and no maxLevel is rejected because 100 is below 120; equal
        // limits are allowed.
        construct->minLevel = RenderJson::IntegerOr(value, "minLevel", 1, entryAt);
        construct->maxLevel = RenderJson::IntegerOr(value, "maxLevel", 100, entryAt);
        if (construct->minLevel < 1) {
            RenderJson::Fail(RenderJson::Path(entryAt, "minLevel"), "must be at least 1");
        }
        if (construct->maxLevel < construct->minLevel) {
            RenderJson::Fail(RenderJson::Path(entryAt, "maxLevel"), "must not be below minLevel");
        }
        const std::string obstaclesAt = RenderJson::Path(entryAt, "obstacles");
        const json& placeholders = RenderJson::Require(value, "obstacles", entryAt);
        RenderJson::RequireArray(placeholders, obstaclesAt);
        if (placeholders.empty()) RenderJson::Fail(obstaclesAt, "needs at least one obstacle");
        for (std::size_t k = 0; k < placeholders.size(); ++k) {
            construct->obstacles.push_back(
                ReadPlaceholder(placeholders[k], RenderJson::Path(obstaclesAt, k)));
        }
        loaded.push_back(std::move(construct));
    }
    // As in LoadObstacles, the old list is given up only after the last construct has passed.
    constructs = std::move(loaded);
}

// Makes sure each placeholder's type has settings, so that a later lookup for it will succeed. It
// stops at the first one that doesn't.
void ObstaclesConfig::CheckConstructTypes(const std::string& fileName) const {
    // Collected from this component's own lists and not from the lookup table, because Awake runs
    // the check before the component becomes the instance and the table may still describe another
    // one.
    std::set<ObstacleType> known;
    for (const auto& config : creatures) known.insert(config.type);
    for (const auto& config : obstacles) known.insert(config.type);
    for (const auto& config : sunstones) known.insert(config.type);
    const std::string at = RenderJson::Path(fileName + ": ", "constructs");
    for (std::size_t i = 0; i < constructs.size(); ++i) {
        const Gameplay::ConstructConfig& construct = *constructs[i];
        for (std::size_t k = 0; k < construct.obstacles.size(); ++k) {
            const ObstacleType type = construct.obstacles[k].type;
            if (known.count(type) == 0) {
                RenderJson::Fail(
                    RenderJson::Path(RenderJson::Path(RenderJson::Path(at, i), "obstacles"), k) +
                        ".type",
                    "the obstacle table has no settings for " + ObstacleTypeName(type) +
                        " (construct \"" + construct.name + "\")");
            }
        }
    }
}

// Overwrites the shared list in DifficultyConfig with a copy of this one. A later LoadConstructs
// therefore isn't seen there until this is called again.
void ObstaclesConfig::PublishConstructs() const {
    DifficultyConfig::obstacleConstructs.assign(constructs.begin(), constructs.end());
}

void ObstaclesConfig::LoadObstaclesAsset(const std::string& assetPath) {
    LoadObstacles(Platform::Assets::Read(assetPath), AssetFileName(assetPath));
}

void ObstaclesConfig::LoadConstructsAsset(const std::string& assetPath) {
    LoadConstructs(Platform::Assets::Read(assetPath), AssetFileName(assetPath));
}

// Keeps loaded skeletons by path for the rest of the program, so creatures naming the same path
// share one object and the text is parsed once.
std::shared_ptr<const Platform::SkeletonData> ObstaclesConfig::LoadSkeleton(
    const std::string& path) {
    static std::map<std::string, std::shared_ptr<const Platform::SkeletonData>, std::less<>> loaded;
    auto found = loaded.find(path);
    if (found != loaded.end()) return found->second;
    const std::optional<std::string> text = Platform::Assets::Find(path);
    // A missing asset isn't remembered, so the next call with this path looks for it again.
    if (!text) return nullptr;
    auto data = Platform::SkeletonLoader::FromText(*text, path);
    // Stored only after parsing has succeeded; if FromText throws, the cache gains no entry for
    // the path.
    loaded[path] = data;
    return data;
}

// Loads whichever assets are named, then makes this component the current one. An empty asset name
// skips that load and leaves the lists as they are.
void ObstaclesConfig::Awake() {
    if (!obstaclesAsset.empty()) LoadObstaclesAsset(obstaclesAsset);
    if (!constructsAsset.empty()) {
        LoadConstructsAsset(constructsAsset);
        // Has to follow both loads, since it compares the constructs with the obstacle types.
        CheckConstructTypes(AssetFileName(constructsAsset));
    }
    // Comes after all loading, so an exception above leaves the previous instance and its
    // published constructs in use.
    instance = this;
    // The table may still hold pointers into the lists of the component that was current until
    // now.
    ResetTable();
    PublishConstructs();
}

void ObstaclesConfig::OnDestroy() {
    // A component that has already been replaced must not clear the table and constructs of its
    // successor.
    if (instance != this) return;
    instance = nullptr;
    // The table points into this component's lists.
    ResetTable();
    // Withdraws what PublishConstructs handed over, so no constructs stay on offer once their
    // settings can't be looked up.
    DifficultyConfig::obstacleConstructs.clear();
}

}  // namespace Product
