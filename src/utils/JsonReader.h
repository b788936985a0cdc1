#pragma once

#include <optional>
#include <string>

#include "utils/JsonValue.h"

namespace Zelkor::Utils {

// Reads JSON text into plain values: objects become dictionaries (a key given twice keeps
// the later value), arrays lists, texts texts, true and false bools, null the null value.
// A number written without "." becomes a 64-bit integer (Long) and must be one: 1e5 or
// 9223372036854775808 are format errors, not doubles. A number with "." becomes a Double.
class JsonReader {
public:
    // Deepest nesting of arrays and objects accepted; deeper documents are format errors.
    static constexpr int MAX_DEPTH = 512;

    // The value of `json`, or absent when the text is absent or is not well-formed JSON
    // (empty or blank text, a syntax error, trailing characters). Raises a format error,
    // naming the literal, for a number that cannot be held as described above, and for
    // nesting deeper than MAX_DEPTH.
    static std::optional<JsonValue> Read(const std::optional<std::string>& json);
};

}  // namespace Zelkor::Utils
