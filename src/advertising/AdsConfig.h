/*
 * Names the moments at which a static ad can appear and gives each one its text form through
 * EnumNames, so a placement added to the enum needs an entry in that table too.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "utils/EnumNames.h"

namespace Zelkor::Advertising {

// Where static ads are shown.
class AdsConfig {
public:
    enum class Placement : std::int32_t { GameOver = 0, Exit = 1 };
};

}  // namespace Zelkor::Advertising

namespace Zelkor::Utils {

template <>
struct EnumNames<Advertising::AdsConfig::Placement> {
    using T = Advertising::AdsConfig::Placement;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::GameOver, "GameOver"},
                                                                 {T::Exit, "Exit"}};
};

}  // namespace Zelkor::Utils
