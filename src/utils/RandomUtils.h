#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"

namespace Zelkor::Utils {

// Random choices over the program's one random source: integer ranges exclude their
// upper bound, the float value runs from 0 to 1 with both ends included.
class RandomUtils {
public:
    // True when `trueChance` is at least a random value from 0 to 1: 1 is always true, 0
    // only when the value is exactly 0.
    static bool RandBool(float trueChance);
    // A whole number from `minInclusive` to `maxExclusive` - 1; `minInclusive` when the
    // range is empty.
    static std::uint32_t Range(std::uint32_t minInclusive, std::uint32_t maxExclusive);
    // `minInclusive` + (`maxExclusive` - `minInclusive`) x a random value: the upper bound
    // can be reached.
    static float Range(float minInclusive, float maxExclusive);

    // The element at a random index from `fromIndex` to the count - 1. No such index (an
    // empty list, `fromIndex` at or past the end, or negative) is an
    // IndexOutOfRangeException.
    template <std::ranges::sized_range List>
    static std::ranges::range_value_t<List> ChooseRandom(const List& list, int fromIndex = 0) {
        return ChooseRandom(list, fromIndex, static_cast<int>(std::ranges::size(list)));
    }
    // The same from `fromIndex` to `toIndex` - 1.
    template <std::ranges::sized_range List>
    static std::ranges::range_value_t<List> ChooseRandom(const List& list, int fromIndex,
                                                         int toIndex) {
        const int index = Platform::Random::Range(fromIndex, toIndex);
        const int count = static_cast<int>(std::ranges::size(list));
        if (index < 0 || index >= count) {
            throw Platform::IndexOutOfRangeException("Index " + std::to_string(index) +
                                                     " is outside a list of " +
                                                     std::to_string(count) + " elements");
        }
        return *std::ranges::next(std::ranges::begin(list), index);
    }

    // In place: for n from the length down to 2, swaps the element at n - 1 with the one
    // at a random index from 0 to n - 1.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        for (int n = count; n > 1; --n) {
            const int k = Platform::Random::Range(0, n);
            std::ranges::iter_swap(first + k, first + (n - 1));
        }
    }
};

}  // namespace Zelkor::Utils
