/*
 * Reads one conversion pair from a JSON object, checking its shape and keys before turning the two
 * type names into enum values.
 */
#include "gameplay/world/ObstacleBaseTypeMapping.h"

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/render/RenderJson.h"
#include "utils/EnumUtils.h"

namespace Product::Gameplay {

using Platform::RenderJson;

namespace {

ObstacleType TypeOf(const nlohmann::json& object, std::string_view key, const std::string& where) {
    const std::string at = RenderJson::Path(where, key);
    const std::string name = RenderJson::String(RenderJson::Require(object, key, where), at);
    // Checked before parsing, so that an unknown name is reported with the path of its field and
    // the rejected text.
    if (!Zelkor::Utils::EnumUtils::Contains<ObstacleType>(name)) {
        RenderJson::Fail(at, "\"" + name + "\" is not an obstacle type");
    }
    return Zelkor::Utils::EnumUtils::ParseEnum<ObstacleType>(name);
}

}  // namespace

ObstacleBaseTypeMapping ObstacleBaseTypeMapping::FromJson(const nlohmann::json& json,
                                                          const std::string& where) {
    RenderJson::RequireObject(json, where);
    RenderJson::CheckKeys(json, {"from", "to"}, where);
    ObstacleBaseTypeMapping mapping;
    // Read in this order, so when both names are wrong the error is about "from".
    mapping.from = TypeOf(json, "from", where);
    mapping.to = TypeOf(json, "to", where);
    return mapping;
}

}  // namespace Product::Gameplay
