/*
 * Builds a weapon from one JSON object, stopping at the first bad field, so a caller gets either a
 * complete weapon or an exception.
 */
#include "gameplay/world/Weapon.h"

#include <nlohmann/json.hpp>

#include "gameplay/world/ExplosionConfig.h"
#include "platform/render/RenderJson.h"

namespace Product {

using Platform::RenderJson;

namespace {

std::string NonEmptyText(const nlohmann::json& object, std::string_view key,
                         const std::string& where) {
    // The path is made before the read so that a wrong type and an empty text are reported under
    // the same field.
    const std::string at = RenderJson::Path(where, key);
    std::string text = RenderJson::String(RenderJson::Require(object, key, where), at);
    if (text.empty()) RenderJson::Fail(at, "must not be empty");
    return text;
}

}  // namespace

Weapon Weapon::FromJson(const nlohmann::json& json, const std::string& where) {
    RenderJson::RequireObject(json, where);
    // Runs before the fields are read, so a misspelled key is reported as unknown rather than as a
    // missing field.
    RenderJson::CheckKeys(json, {"name", "slotName", "bullet", "shotSound"}, where);
    Weapon weapon;
    weapon.name = NonEmptyText(json, "name", where);
    weapon.slotName = NonEmptyText(json, "slotName", where);
    weapon.bullet = NonEmptyText(json, "bullet", where);
    weapon.shotSound = Gameplay::ExplosionConfig::SoundFromJson(
        RenderJson::Require(json, "shotSound", where), RenderJson::Path(where, "shotSound"));
    return weapon;
}

}  // namespace Product
