#pragma once

#include <cstdint>

namespace Zelkor {

// What an item reward gives: a weapon or a suit of the shop.
enum class ItemRewardType : std::int32_t { None = 0, Weapon = 1, Suit = 2 };

}  // namespace Zelkor
