#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Zelkor::Utils {

// The names of an enumeration's values, which C++ cannot find by itself. An enumeration
// that is written to or read from text specialises this template next to its definition:
//
//   template <>
//   struct EnumNames<Color> {
//       static constexpr std::pair<Color, std::string_view> entries[] = {
//           {Color::Red, "Red"}, {Color::Green, "Green"}};
//   };
//
// Entries are listed in ascending order of value.
template <class T>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumNames<T>::entries[0].first } -> std::convertible_to<T>;
    { EnumNames<T>::entries[0].second } -> std::convertible_to<std::string_view>;
};

// The name of `value`, or absent when the enumeration has no value by that number.
template <NamedEnum T>
std::optional<std::string_view> EnumNameOf(T value) {
    for (const auto& entry : EnumNames<T>::entries) {
        if (entry.first == value) return std::string_view(entry.second);
    }
    return std::nullopt;
}

// The text of an enumeration value: its name, or its number when it has none.
template <NamedEnum T>
std::string EnumText(T value) {
    if (auto name = EnumNameOf(value)) return std::string(*name);
    using Underlying = std::underlying_type_t<T>;
    if constexpr (std::is_signed_v<Underlying>) {
        return std::to_string(static_cast<long long>(static_cast<Underlying>(value)));
    } else {
        return std::to_string(static_cast<unsigned long long>(static_cast<Underlying>(value)));
    }
}

}  // namespace Zelkor::Utils
