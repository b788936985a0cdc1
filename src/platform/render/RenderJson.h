#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {

// Readers for the JSON of render data (shapes, skeletons). Every failure is a
// FormatException whose message starts with the path of the offending field, such as
// "skeleton 'hero': bones[2].rotation: expected a number".
class RenderJson {
public:
    [[noreturn]] static void Fail(const std::string& where, std::string_view problem);

    static std::string Path(const std::string& where, std::string_view key);
    static std::string Path(const std::string& where, std::size_t index);

    // The member `key` of the object `object` (which must be an object), or a failure.
    static const nlohmann::json& Require(const nlohmann::json& object, std::string_view key,
                                         const std::string& where);
    // The member, or null when it is absent.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key,
                                      const std::string& where);
    static void RequireObject(const nlohmann::json& value, const std::string& where);
    static void RequireArray(const nlohmann::json& value, const std::string& where);
    // Fails naming the first member whose key is not one of `known`.
    static void CheckKeys(const nlohmann::json& object,
                          std::initializer_list<std::string_view> known, const std::string& where);

    static float Number(const nlohmann::json& value, const std::string& where);
    static int Integer(const nlohmann::json& value, const std::string& where);
    static bool Boolean(const nlohmann::json& value, const std::string& where);
    static std::string String(const nlohmann::json& value, const std::string& where);
    // [x, y] or {"x": .., "y": ..}.
    static Vector2 Vector(const nlohmann::json& value, const std::string& where);
    // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels in 0..1, or
    // {"r":..,"g":..,"b":..,"a":..}.
    static Color ColorOf(const nlohmann::json& value, const std::string& where);

    // Optional members: the default when absent.
    static float NumberOr(const nlohmann::json& object, std::string_view key, float fallback,
                          const std::string& where);
    static int IntegerOr(const nlohmann::json& object, std::string_view key, int fallback,
                         const std::string& where);
    static bool BooleanOr(const nlohmann::json& object, std::string_view key, bool fallback,
                          const std::string& where);
    static std::string StringOr(const nlohmann::json& object, std::string_view key,
                                std::string fallback, const std::string& where);
    static Vector2 VectorOr(const nlohmann::json& object, std::string_view key, Vector2 fallback,
                            const std::string& where);
    static Color ColorOr(const nlohmann::json& object, std::string_view key, Color fallback,
                         const std::string& where);

    // Parses text, failing with the parser's message prefixed by `where`.
    static nlohmann::json Parse(std::string_view text, const std::string& where);
};

}  // namespace Platform
