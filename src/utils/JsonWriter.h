#pragma once

#include <string>
#include <string_view>

#include "utils/JsonDictionary.h"
#include "utils/JsonValue.h"

namespace Zelkor::Utils {

// Compact JSON text: no blanks or line breaks; objects in their entries' order.
//
// Texts are quoted; quote and backslash get a backslash, backspace, form feed, line feed,
// carriage return and tab are written \b \f \n \r \t, and every other character outside
// the printable range from space to tilde is written \u with four lower-case hexadecimal
// digits per UTF-16 unit (so characters beyond the basic plane become a surrogate pair).
// Bytes that are not valid UTF-8 are written as the replacement character \ufffd.
// Numbers are written in their general decimal form; NaN and the infinities, which JSON
// cannot hold, are written as null.
class JsonWriter {
public:
    static std::string Write(const JsonValue& value);
    static std::string Write(const JsonDictionary& dictionary);
    static std::string Write(const JsonList& list);

    // Appends the JSON text of `value` to `out`.
    static void Append(std::string& out, const JsonValue& value);
    static void Append(std::string& out, const JsonDictionary& dictionary);
    static void Append(std::string& out, const JsonList& list);
    // Appends `text` quoted and escaped.
    static void AppendString(std::string& out, std::string_view text);
};

}  // namespace Zelkor::Utils
