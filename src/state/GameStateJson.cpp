/*
 * Converts a GameState to indented JSON and back by walking the shared field table. In both
 * directions a visitor follows the field's member pointer and picks a converter at compile time
 * from the member's type: ToJson goes through FieldJson, FromJson through SetField. The reading
 * converters take a value and a label for the error text, and they report a bad value through
 * Fail, which throws. Numbers that JSON cannot hold travel as the texts that NonFinite writes and
 * DoubleOf recognises.
 */
#include "state/GameStateJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "platform/core/Exceptions.h"
#include "state/GameStateFields.h"
#include "utils/Utf8.h"

namespace Zelkor::State {

namespace {

using Json = nlohmann::ordered_json;

// `where` is a field name, or an element label such as "Name[2]" built by ListOf. Because this
// never returns, a converter can end with a call to it and needs no dummy return value.
[[noreturn]] void Fail(std::string_view where, const std::string& problem) {
    throw Platform::FormatException("Field '" + std::string(where) + "': " + problem);
}

std::string Got(const Json& value) {
    return std::string(", got ") + value.type_name();
}

// --- record to JSON -----------------------------------------------------------------

Json NonFinite(double value) {
    // NaN has to be tested first: it compares false with 0, so the next line alone would turn it
    // into "-Infinity".
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// The JSON library writes a non-finite number as null, which DoubleOf would refuse on the way
// back, hence the text form.
Json DoubleJson(double value) {
    return std::isfinite(value) ? Json(value) : NonFinite(value);
}

// The float's shortest digits as a double, so 0.1f shows as 0.1 and reads back as 0.1f.
Json FloatJson(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // The shortest form of a finite float fits easily in 32 characters, so the error code of
    // to_chars is not looked at.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Plain widening turns 0.1f into 0.10000000149011612; parsing the digits "0.1" as a double
    // gives 0.1 instead.
    double wide = value;
    std::from_chars(text, end, wide);
    // Exactness wins over short digits: if the parsed double does not narrow to the same float,
    // the plain widened value is used.
    if (static_cast<float>(wide) != value) wide = value;
    return wide;
}

// A value without a name goes out as a signed 32-bit number, the same range EnumOf accepts, so it
// can be read back.
template <class E>
Json EnumJson(E value) {
    if (auto name = Utils::EnumNameOf(value)) return std::string(*name);
    return static_cast<std::int32_t>(value);
}

// The library's dump() throws on invalid UTF-8 by default, so stored text is passed through Repair
// before it enters the JSON.
Json TextJson(const std::string& text) {
    return Utils::Utf8::Repair(text);
}

// The lambda is compiled once per alternative of Member, and its explicit Json return type lets
// the branches return different types. The enum branch serves both Gender and ShopEngagementType.
Json FieldJson(const GameStateFields::Field& field, const GameState& record) {
    return std::visit(
        [&](auto member) -> Json {
            const auto& value = record.*member;
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                return value ? TextJson(*value) : Json(nullptr);
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::uint32_t>) {
                return value;
            } else if constexpr (std::is_same_v<T, double>) {
                return DoubleJson(value);
            } else if constexpr (std::is_same_v<T, float>) {
                return FloatJson(value);
            } else if constexpr (std::is_enum_v<T>) {
                return EnumJson(value);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                Json list = Json::array();
                for (const std::string& element : value) list.push_back(TextJson(element));
                return list;
            } else if constexpr (std::is_same_v<T, std::vector<GameState::Achievement>>) {
                Json list = Json::array();
                for (GameState::Achievement element : value) list.push_back(EnumJson(element));
                return list;
            } else {
                // The last branch takes whatever is left over, so this assertion makes a newly
                // added member type fail to compile until it gets a branch of its own.
                static_assert(std::is_same_v<T, std::optional<std::vector<std::uint32_t>>>);
                // An absent list becomes null while a present but empty one becomes [], so the two
                // stay distinct.
                if (!value) return nullptr;
                Json list = Json::array();
                for (std::uint32_t element : *value) list.push_back(element);
                return list;
            }
        },
        field.member);
}

// --- JSON to record -----------------------------------------------------------------

std::string TextOf(const Json& value, std::string_view where) {
    if (!value.is_string()) Fail(where, "expected a text" + Got(value));
    return value.get<std::string>();
}

bool BoolOf(const Json& value, std::string_view where) {
    if (!value.is_boolean()) Fail(where, "expected true or false" + Got(value));
    return value.get<bool>();
}

// The parser stores non-negative integers as unsigned and negative ones as signed. So 4294967296
// fails the first range test, -1 fails the second, and 1.5 or "7" is reported as a wrong type.
std::uint32_t UInt32Of(const Json& value, std::string_view where) {
    constexpr auto kMax = std::numeric_limits<std::uint32_t>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= kMax) return static_cast<std::uint32_t>(number);
        Fail(where, value.dump() + " is out of range of an unsigned 32-bit integer");
    }
    if (value.is_number_integer()) {
        Fail(where, value.dump() + " is out of range of an unsigned 32-bit integer");
    }
    Fail(where, "expected an unsigned 32-bit integer" + Got(value));
}

// Integers are accepted too, so 3 reads as 3.0. The three special texts must match exactly; "nan"
// is refused.
double DoubleOf(const Json& value, std::string_view where) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    Fail(where, "expected a number (or \"NaN\", \"Infinity\", \"-Infinity\")" + Got(value));
}

float FloatOf(const Json& value, std::string_view where) {
    const double wide = DoubleOf(value, where);
    // The finiteness test lets a deliberate "Infinity" through, while a finite 1e39 is refused
    // instead of being narrowed to a type that cannot hold it.
    if (std::isfinite(wide) && std::fabs(wide) > std::numeric_limits<float>::max()) {
        Fail(where, value.dump() + " is out of range of a single-precision number");
    }
    return static_cast<float>(wide);
}

// Names are matched exactly, case included. A number only has to fit 32 bits: it is accepted even
// when no enumerator has that value.
template <class E>
E EnumOf(const Json& value, std::string_view where) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        for (const auto& entry : Utils::EnumNames<E>::entries) {
            if (entry.second == name) return entry.first;
        }
        std::string names;
        for (const auto& entry : Utils::EnumNames<E>::entries) {
            names += (names.empty() ? "" : ", ") + std::string(entry.second);
        }
        Fail(where, "unknown value \"" + name + "\" (expected one of " + names + " or a number)");
    }
    if (value.is_number_integer()) {
        // This test must precede the signed read below: 18446744073709551615 read as a signed
        // 64-bit value would become -1 and pass the range check.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX) {
            Fail(where, value.dump() + " is out of range of a 32-bit integer");
        }
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) {
            Fail(where, value.dump() + " is out of range of a 32-bit integer");
        }
        return static_cast<E>(static_cast<std::int32_t>(number));
    }
    Fail(where, "expected a value name or an integer" + Got(value));
}

const Json& ArrayOf(const Json& value, std::string_view where) {
    if (!value.is_array()) Fail(where, "expected an array" + Got(value));
    return value;
}

// The list is built locally and returned only once every element has converted, so a bad element
// leaves the target field as it was.
template <class Element>
std::vector<Element> ListOf(const Json& value, const std::string& name,
                            Element (*convert)(const Json&, std::string_view)) {
    std::vector<Element> list;
    std::size_t index = 0;
    for (const Json& element : ArrayOf(value, name)) {
        list.push_back(convert(element, name + "[" + std::to_string(index++) + "]"));
    }
    return list;
}

// The reverse of FieldJson, with the same branches by type. Each converter finishes before its
// result is assigned, so a failing value does not disturb the old one. Null is accepted only by
// the two optional types; elsewhere it is a wrong type.
void SetField(const GameStateFields::Field& field, const Json& value, GameState& record) {
    const std::string name(field.name);
    std::visit(
        [&](auto member) {
            auto& target = record.*member;
            using T = std::remove_cvref_t<decltype(target)>;
            if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                if (value.is_null()) {
                    target.reset();
                } else if (value.is_string()) {
                    target = value.get<std::string>();
                } else {
                    Fail(name, "expected a text or null" + Got(value));
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                target = BoolOf(value, name);
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                target = UInt32Of(value, name);
            } else if constexpr (std::is_same_v<T, double>) {
                target = DoubleOf(value, name);
            } else if constexpr (std::is_same_v<T, float>) {
                target = FloatOf(value, name);
            } else if constexpr (std::is_enum_v<T>) {
                target = EnumOf<T>(value, name);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                target = ListOf<std::string>(value, name, &TextOf);
            } else if constexpr (std::is_same_v<T, std::vector<GameState::Achievement>>) {
                target =
                    ListOf<GameState::Achievement>(value, name, &EnumOf<GameState::Achievement>);
            } else {
                static_assert(std::is_same_v<T, std::optional<std::vector<std::uint32_t>>>);
                if (value.is_null()) {
                    target.reset();
                } else if (value.is_array()) {
                    target = ListOf<std::uint32_t>(value, name, &UInt32Of);
                } else {
                    Fail(name, "expected an array or null" + Got(value));
                }
            }
        },
        field.member);
}

}  // namespace

std::string GameStateJson::ToJson(const GameState& record) {
    Json object = Json::object();
    for (const GameStateFields::Field& field : GameStateFields::All()) {
        // The ordered JSON type keeps insertion order, so the members follow the field table; the
        // library's default object type would sort them by name.
        object[std::string(field.name)] = FieldJson(field, record);
    }
    return object.dump(2);
}

void GameStateJson::FromJson(std::string_view json, GameState& record) {
    Json object;
    try {
        object = Json::parse(json);
    } catch (const Json::parse_error& e) {
        throw Platform::FormatException(std::string("Invalid JSON: ") + e.what());
    }
    if (!object.is_object()) {
        throw Platform::FormatException(
            std::string("Expected a JSON object of the record's fields, got ") +
            object.type_name());
    }
    // Values go straight into `record` in the order of the text. A caller that needs all or
    // nothing should pass a copy and assign it back on success.
    for (const auto& [key, value] : object.items()) {
        const GameStateFields::Field* field = GameStateFields::ByName(key);
        // A misspelt name stops the import here instead of being silently ignored.
        if (field == nullptr) throw Platform::FormatException("Unknown field '" + key + "'");
        SetField(*field, value, record);
    }
}

}  // namespace Zelkor::State
