#pragma once

#include <string_view>
#include <utility>

#include "utils/EnumNames.h"

namespace Zelkor::Audio {

// The music tracks, by what they accompany: `Normal` plays during runs, `Menu` between
// them, `Gift` and `Lottery` as ambience on their screens.
enum class Music : int {
    Normal = 0,
    Menu = 1,
    Gift = 2,
    Lottery = 3,
};

}  // namespace Zelkor::Audio

namespace Zelkor::Utils {

template <>
struct EnumNames<Audio::Music> {
    static constexpr std::pair<Audio::Music, std::string_view> entries[] = {
        {Audio::Music::Normal, "Normal"},
        {Audio::Music::Menu, "Menu"},
        {Audio::Music::Gift, "Gift"},
        {Audio::Music::Lottery, "Lottery"},
    };
};

}  // namespace Zelkor::Utils
