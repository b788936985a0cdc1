/*
 * Turns a value, a dictionary or a list into JSON by appending to one string. Each Write overload
 * starts an empty string and hands it to the matching Append. The container overloads call the
 * value overload for their elements, and that one calls them back for nested containers, so the
 * recursion goes as deep as the nesting. Keys and text values both go through AppendString, whose
 * output is pure ASCII.
 */
#include "utils/JsonWriter.h"

#include <cmath>
#include <cstdint>

#include "utils/NumberText.h"
#include "utils/Utf8.h"

namespace Zelkor::Utils {

namespace {

// Decodes one code point from `text` at `pos` and advances `pos`; an ill-formed part gives
// the replacement character.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    // The loop in AppendString ends only if pos grows here, so it counts on Next reporting at
    // least one byte, even for an ill-formed part.
    const Utf8::Character c = Utf8::Next(text, pos);
    pos += c.bytes;
    return c.code;
}

void AppendUnit(std::string& out, std::uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 0xF]);
}

// NumberText would spell the non-finite values as NaN or Infinity, so they are caught first. Being
// a template, it keeps a float in single precision: 0.1f gives 0.1, while widened to double it
// would give 0.10000000149011612.
template <class T>
void AppendNumber(std::string& out, T value) {
    if (std::isfinite(value)) {
        out += NumberText::General(value);
    } else {
        out += "null";
    }
}

}  // namespace

std::string JsonWriter::Write(const JsonValue& value) {
    std::string out;
    Append(out, value);
    return out;
}

std::string JsonWriter::Write(const JsonDictionary& dictionary) {
    std::string out;
    Append(out, dictionary);
    return out;
}

std::string JsonWriter::Write(const JsonList& list) {
    std::string out;
    Append(out, list);
    return out;
}

void JsonWriter::Append(std::string& out, const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            out += "null";
            break;
        case JsonValue::Kind::Bool:
            out += value.As<bool>() ? "true" : "false";
            break;
        case JsonValue::Kind::Int:
            out += std::to_string(value.As<std::int32_t>());
            break;
        case JsonValue::Kind::Long:
            out += std::to_string(value.As<std::int64_t>());
            break;
        case JsonValue::Kind::Float:
            AppendNumber(out, value.As<float>());
            break;
        case JsonValue::Kind::Double:
            AppendNumber(out, value.As<double>());
            break;
        case JsonValue::Kind::String:
            AppendString(out, value.As<std::string>());
            break;
        case JsonValue::Kind::List:
            // Relies on the JsonValue constructors having turned a null pointer into the Null
            // kind.
            Append(out, *value.As<std::shared_ptr<JsonList>>());
            break;
        case JsonValue::Kind::Dictionary:
            Append(out, *value.As<std::shared_ptr<JsonDictionary>>());
            break;
    }
}

void JsonWriter::Append(std::string& out, const JsonDictionary& dictionary) {
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        // The comma goes before each entry but the first, so an empty dictionary gives {} and no
        // comma trails.
        if (!first) out.push_back(',');
        first = false;
        AppendString(out, key);
        out.push_back(':');
        Append(out, value);
    }
    out.push_back('}');
}

void JsonWriter::Append(std::string& out, const JsonList& list) {
    out.push_back('[');
    bool first = true;
    for (const JsonValue& value : list) {
        if (!first) out.push_back(',');
        first = false;
        Append(out, value);
    }
    out.push_back(']');
}

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t code = DecodeUtf8(text, pos);
        // Each case continues the while loop and so skips the range test below, which would let
        // the quote and the backslash through bare.
        switch (code) {
            case U'"':
                out += "\\\"";
                continue;
            case U'\\':
                out += "\\\\";
                continue;
            case U'\b':
                out += "\\b";
                continue;
            case U'\f':
                out += "\\f";
                continue;
            case U'\n':
                out += "\\n";
                continue;
            case U'\r':
                out += "\\r";
                continue;
            case U'\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (code >= 0x20 && code <= 0x7E) {
            out.push_back(static_cast<char>(code));
        } else if (code >= 0x10000) {
            const std::uint32_t offset = static_cast<std::uint32_t>(code) - 0x10000;
            AppendUnit(out, 0xD800 + (offset >> 10));
            AppendUnit(out, 0xDC00 + (offset & 0x3FF));
        } else {
            AppendUnit(out, static_cast<std::uint32_t>(code));
        }
    }
    out.push_back('"');
}

}  // namespace Zelkor::Utils
