/*
 * Turns nlohmann JSON values into checked C++ values for the render data loaders. The typed
 * readers test the JSON type first and convert after, so a mismatch ends in Fail with the field's
 * path rather than in a library exception. Optional readers go through Find, which separates an
 * absent member from a bad one: absence yields the fallback, while a present member is read by the
 * strict reader and can still fail. Callers build the path by passing each level's result of Path
 * down as the next `where`.
 */
#include "platform/render/RenderJson.h"

#include <cmath>
#include <limits>

#include "platform/core/Exceptions.h"

namespace Platform {

using nlohmann::json;

void RenderJson::Fail(const std::string& where, std::string_view problem) {
    throw FormatException(where + ": " + std::string(problem));
}

std::string RenderJson::Path(const std::string& where, std::string_view key) {
    if (where.empty()) return std::string(key);
    // A prefix ending in a colon or space is a label, not a field, so no dot follows it: "hero: "
    // and "bones" give "hero: bones", while "bones[2]" and "rotation" give "bones[2].rotation".
    if (where.back() == ':' || where.back() == ' ') return where + std::string(key);
    return where + "." + std::string(key);
}

std::string RenderJson::Path(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

void RenderJson::RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "expected an object");
}

void RenderJson::RequireArray(const json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, "expected an array");
}

const json* RenderJson::Find(const json& object, std::string_view key, const std::string& where) {
    RequireObject(object, where);
    auto it = object.find(key);
    // The pointer refers into `object`, so it is valid only while that JSON value lives and is not
    // modified. A member that is present with the value null still gives a non-null pointer, so
    // the *Or readers reject it instead of using the fallback.
    return it == object.end() ? nullptr : &*it;
}

const json& RenderJson::Require(const json& object, std::string_view key,
                                const std::string& where) {
    const json* found = Find(object, key, where);
    if (found == nullptr) Fail(Path(where, key), "missing");
    return *found;
}

void RenderJson::CheckKeys(const json& object, std::initializer_list<std::string_view> known,
                           const std::string& where) {
    RequireObject(object, where);
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        // The scan is linear over `known`, which suits the short key lists passed here.
        for (std::string_view k : known) ok = ok || k == it.key();
        if (!ok) Fail(Path(where, it.key()), "unknown field");
    }
}

float RenderJson::Number(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "expected a number");
    double d = value.get<double>();
    // The range is tested while the value is still a double, since narrowing comes last: 1e39 is
    // finite as a double but exceeds the largest float, so it fails here instead of reaching the
    // cast.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(where, "number out of range");
    }
    return static_cast<float>(d);
}

int RenderJson::Integer(const json& value, const std::string& where) {
    // The test is on how the number was stored, so 2.0 is rejected although its value is whole.
    if (!value.is_number_integer()) Fail(where, "expected a whole number");
    // Unsigned values are compared in their own type, because one above the signed 64-bit range
    // would change value if read as long long. For example, 3000000000 exceeds the int maximum of
    // 2147483647 and fails.
    if (value.is_number_unsigned()) {
        auto u = value.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
            Fail(where, "number out of range");
        }
        return static_cast<int>(u);
    }
    auto v = value.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Fail(where, "number out of range");
    }
    return static_cast<int>(v);
}

bool RenderJson::Boolean(const json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where, "expected true or false");
    return value.get<bool>();
}

std::string RenderJson::String(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "expected a string");
    return value.get<std::string>();
}

Vector2 RenderJson::Vector(const json& value, const std::string& where) {
    if (value.is_array()) {
        if (value.size() != 2) Fail(where, "expected [x, y]");
        return {Number(value[0], Path(where, 0)), Number(value[1], Path(where, 1))};
    }
    if (value.is_object()) {
        // In the object form either coordinate may be left out and counts as 0, so {"x": 3} gives
        // (3, 0). The array form needs both.
        CheckKeys(value, {"x", "y"}, where);
        return {NumberOr(value, "x", 0, where), NumberOr(value, "y", 0, where)};
    }
    Fail(where, "expected [x, y]");
}

namespace {

// Returns -1 for a character that is not a hexadecimal digit, which ColorOf uses as its error
// signal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color RenderJson::ColorOf(const json& value, const std::string& where) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // The size is checked before the first character is read, so an empty string fails
        // cleanly. Both accepted lengths are odd, which leaves whole digit pairs after the '#' and
        // keeps text[i + 1] in range below.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        // Alpha starts at 1 and stays so for the six-digit form, whose loop fills only three
        // channels. A pair such as "80" becomes 8 * 16 + 0 = 128, then 128 / 255, about 0.502.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) Fail(where, "bad hexadecimal digit in colour \"" + text + "\"");
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    // Shared by the array and object forms. It takes the channel's own path, so the error names
    // the exact element or member.
    auto channel = [&](const json& v, const std::string& at) {
        float f = Number(v, at);
        if (f < 0 || f > 1) Fail(at, "colour channel outside 0..1");
        return f;
    };
    if (value.is_array()) {
        if (value.size() != 3 && value.size() != 4)
            Fail(where, "expected [r, g, b] or [r, g, b, a]");
        Color c{channel(value[0], Path(where, 0)), channel(value[1], Path(where, 1)),
                channel(value[2], Path(where, 2)), 1};
        if (value.size() == 4) c.a = channel(value[3], Path(where, 3));
        return c;
    }
    if (value.is_object()) {
        CheckKeys(value, {"r", "g", "b", "a"}, where);
        // A channel missing from the object keeps the value that a default-constructed Color gives
        // it.
        Color c;
        for (auto [key, target] :
             {std::pair<const char*, float*>{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}) {
            if (const json* v = Find(value, key, where)) *target = channel(*v, Path(where, key));
        }
        return c;
    }
    Fail(where, "expected a colour");
}

float RenderJson::NumberOr(const json& object, std::string_view key, float fallback,
                           const std::string& where) {
    const json* v = Find(object, key, where);
    return v ? Number(*v, Path(where, key)) : fallback;
}

int RenderJson::IntegerOr(const json& object, std::string_view key, int fallback,
                          const std::string& where) {
    const json* v = Find(object, key, where);
    return v ? Integer(*v, Path(where, key)) : fallback;
}

bool RenderJson::BooleanOr(const json& object, std::string_view key, bool fallback,
                           const std::string& where) {
    const json* v = Find(object, key, where);
    return v ? Boolean(*v, Path(where, key)) : fallback;
}

std::string RenderJson::StringOr(const json& object, std::string_view key, std::string fallback,
                                 const std::string& where) {
    const json* v = Find(object, key, where);
    return v ? String(*v, Path(where, key)) : fallback;
}

Vector2 RenderJson::VectorOr(const json& object, std::string_view key, Vector2 fallback,
                             const std::string& where) {
    const json* v = Find(object, key, where);
    return v ? Vector(*v, Path(where, key)) : fallback;
}

Color RenderJson::ColorOr(const json& object, std::string_view key, Color fallback,
                          const std::string& where) {
    const json* v = Find(object, key, where);
    return v ? ColorOf(*v, Path(where, key)) : fallback;
}

json RenderJson::Parse(std::string_view text, const std::string& where) {
    try {
        // Only parse errors are translated into a FormatException; other exceptions pass through
        // unchanged.
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        Fail(where, std::string("not valid JSON (") + e.what() + ")");
    }
}

}  // namespace Platform
