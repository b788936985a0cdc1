#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Exceptions.h"
#include "utils/EnumNames.h"

namespace Zelkor::Utils {

class JsonDictionary;
class JsonValue;

// A JSON array, and the list of values that event records and configuration documents hold.
using JsonList = std::vector<JsonValue>;

// One value of a JSON document or of an event record: null, a bool, a 32- or 64-bit
// integer, a single- or double-precision number, a text, a list or a dictionary.
//
// Documents read from JSON text only hold Long for numbers written without "." and Double
// for the others; Int and Float exist for values the game itself puts into records.
// Lists and dictionaries are shared, as objects are: copying a value copies the pointer,
// so changes made through one copy are seen through the others. A null container pointer
// is the null value.
class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, List, Dictionary };

    JsonValue() noexcept = default;
    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(bool value) : data_(value) {}
    // Signed integers up to 32 bits and unsigned ones below 32 bits are Int; 64-bit signed
    // integers and 32-bit unsigned ones are Long. 64-bit unsigned integers are refused (they
    // may not fit): cast them. Character types other than signed and unsigned char (which are
    // std::int8_t and std::uint8_t) are refused too: they are not numbers.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
             !std::same_as<T, char32_t> && (std::is_signed_v<T> || sizeof(T) < 8))
        JsonValue(T value) {
        if constexpr ((std::is_signed_v<T> && sizeof(T) <= 4) || sizeof(T) < 4) {
            data_ = static_cast<std::int32_t>(value);
        } else {
            data_ = static_cast<std::int64_t>(value);
        }
    }
    JsonValue(float value) : data_(value) {}
    JsonValue(double value) : data_(value) {}
    JsonValue(std::string value) : data_(std::move(value)) {}
    JsonValue(std::string_view value) : data_(std::string(value)) {}
    // A null pointer is the null value.
    JsonValue(const char* value);
    // An absent text is the null value.
    JsonValue(const std::optional<std::string>& value);
    JsonValue(std::shared_ptr<JsonList> list);
    JsonValue(std::shared_ptr<JsonDictionary> dictionary);
    // An enumeration value is held as the text of its name.
    template <NamedEnum E>
    JsonValue(E value) : data_(EnumText(value)) {}

    Kind GetKind() const noexcept { return static_cast<Kind>(data_.index()); }
    bool IsNull() const noexcept { return GetKind() == Kind::Null; }

    // Whether the value is exactly of type T (bool, std::int32_t, std::int64_t, float,
    // double, std::string, std::shared_ptr<JsonList> or std::shared_ptr<JsonDictionary>).
    template <class T>
    bool Is() const noexcept {
        return std::holds_alternative<T>(data_);
    }
    // The value as T when it is exactly of that type, otherwise a null pointer.
    template <class T>
    const T* TryGet() const noexcept {
        return std::get_if<T>(&data_);
    }
    // The value as T; an invalid-cast error when it is of another kind.
    template <class T>
    const T& As() const {
        if (const T* value = TryGet<T>()) return *value;
        throw Platform::InvalidCastException(std::string("Unable to cast a value of kind ") +
                                             KindName(GetKind()) + " to the requested type");
    }

    // The value's text: integers in plain decimal, floating-point numbers in their general
    // form, bools as True or False, texts as they are, lists and dictionaries as compact
    // JSON, and the empty text for null.
    std::string ToString() const;

    // Same kind and equal contents; lists and dictionaries are compared element by element.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

    static const char* KindName(Kind kind) noexcept;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 std::shared_ptr<JsonList>, std::shared_ptr<JsonDictionary>>
        data_;
};

}  // namespace Zelkor::Utils
