#pragma once

#include <concepts>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "utils/EnumNames.h"
#include "utils/NumberText.h"

namespace Zelkor::Utils {

// The text of a value as it appears in messages and logs: texts as they are, bools as True
// or False, integers in plain decimal, floating-point numbers in their general form
// (NumberText), enumeration values by name (EnumNames) or else by number, absent values as
// the empty text, and other types through their ToString() member or stream output.
class ValueText {
public:
    // A C text, the empty text for null. Out of line, so inlining a literal argument does
    // not turn the null check into a warning.
    static std::string CText(const char* text);

    template <class T>
    static std::string Of(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> ||
                             std::is_same_v<std::decay_t<T>, char*>) {
            return CText(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return NumberText::General(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return NumberText::General(static_cast<double>(value));
        } else if constexpr (NamedEnum<T>) {
            return EnumText(value);
        } else if constexpr (std::is_enum_v<T>) {
            return Of(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (IsOptional<T>::value) {
            return value ? Of(*value) : std::string();
        } else if constexpr (requires {
                                 { value.ToString() } -> std::convertible_to<std::string>;
                             }) {
            return value.ToString();
        } else if constexpr (requires(std::ostream & stream) { stream << value; }) {
            std::ostringstream stream;
            stream << value;
            return stream.str();
        } else {
            return typeid(T).name();
        }
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};

}  // namespace Zelkor::Utils
