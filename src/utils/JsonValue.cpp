/*
 * Builds values from sources that may be absent, turns a value into text and compares two values.
 * The variant alternative held in data_ is the kind, so the later functions branch on GetKind
 * before reading with As, which throws on a mismatch.
 */
#include "utils/JsonValue.h"

#include "utils/JsonDictionary.h"
#include "utils/JsonWriter.h"
#include "utils/NumberText.h"

namespace Zelkor::Utils {

JsonValue::JsonValue(const char* value) {
    if (value != nullptr) data_ = std::string(value);
}

JsonValue::JsonValue(const std::optional<std::string>& value) {
    if (value) data_ = *value;
}

// A null pointer is dropped here, leaving the monostate, because operator== and JsonWriter
// dereference the pointer of a List without checking it.
JsonValue::JsonValue(std::shared_ptr<JsonList> list) {
    if (list) data_ = std::move(list);
}

JsonValue::JsonValue(std::shared_ptr<JsonDictionary> dictionary) {
    if (dictionary) data_ = std::move(dictionary);
}

std::string JsonValue::ToString() const {
    switch (GetKind()) {
        case Kind::Null:
            return {};
        case Kind::Bool:
            // Capitalised, unlike the lower-case true and false that JsonWriter writes for a bool
            // inside a list or dictionary.
            return As<bool>() ? "True" : "False";
        case Kind::Int:
            return std::to_string(As<std::int32_t>());
        case Kind::Long:
            return std::to_string(As<std::int64_t>());
        case Kind::Float:
            return NumberText::General(As<float>());
        case Kind::Double:
            return NumberText::General(As<double>());
        case Kind::String:
            // Neither quoted nor escaped at this level; the same text inside a list is both.
            return As<std::string>();
        case Kind::List:
        case Kind::Dictionary:
            return JsonWriter::Write(*this);
    }
    return {};
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    // An Int 1 and a Long 1 are therefore unequal. Past this line, As cannot throw for b either.
    if (a.GetKind() != b.GetKind()) return false;
    switch (a.GetKind()) {
        case JsonValue::Kind::List: {
            const auto& x = a.As<std::shared_ptr<JsonList>>();
            const auto& y = b.As<std::shared_ptr<JsonList>>();
            // Two values sharing one list are equal without a walk, even if it holds a NaN, which
            // the default branch finds unequal to itself.
            return x == y || *x == *y;
        }
        case JsonValue::Kind::Dictionary: {
            const auto& x = a.As<std::shared_ptr<JsonDictionary>>();
            const auto& y = b.As<std::shared_ptr<JsonDictionary>>();
            return x == y || *x == *y;
        }
        default:
            return a.data_ == b.data_;
    }
}

const char* JsonValue::KindName(Kind kind) noexcept {
    switch (kind) {
        case Kind::Null:
            return "Null";
        case Kind::Bool:
            return "Bool";
        case Kind::Int:
            return "Int";
        case Kind::Long:
            return "Long";
        case Kind::Float:
            return "Float";
        case Kind::Double:
            return "Double";
        case Kind::String:
            return "String";
        case Kind::List:
            return "List";
        case Kind::Dictionary:
            return "Dictionary";
    }
    return "Unknown";
}

}  // namespace Zelkor::Utils
