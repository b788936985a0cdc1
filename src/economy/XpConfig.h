#pragma once

#include <cstdint>

namespace Zelkor::Gameplay {

// The kinds of reward an experience level gives.
class XpConfig {
public:
    enum class RewardType : std::int32_t { Coins = 0 };
};

}  // namespace Zelkor::Gameplay
