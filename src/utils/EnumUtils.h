#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Exceptions.h"
#include "utils/EnumNames.h"

namespace Zelkor::Utils {

// Enumerations by name, for the enumerations that list their names (EnumNames).
class EnumUtils {
public:
    // The value named exactly `text` (letter case counts); an unknown name is a
    // FormatException.
    template <NamedEnum T>
    static T ParseEnum(std::string_view text) {
        for (const auto& entry : EnumNames<T>::entries) {
            if (std::string_view(entry.second) == text) return entry.first;
        }
        throw Platform::FormatException("Requested value '" + std::string(text) +
                                        "' was not found.");
    }

    // Whether T has a value named exactly `text`.
    template <NamedEnum T>
    static bool Contains(std::string_view text) {
        for (const auto& entry : EnumNames<T>::entries) {
            if (std::string_view(entry.second) == text) return true;
        }
        return false;
    }

    // Every value of T, in ascending order.
    template <NamedEnum T>
    static std::vector<T> EnumValues() {
        std::vector<T> values;
        for (const auto& entry : EnumNames<T>::entries) values.push_back(entry.first);
        using Underlying = std::underlying_type_t<T>;
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<Underlying>(a) < static_cast<Underlying>(b);
        });
        return values;
    }
};

}  // namespace Zelkor::Utils
