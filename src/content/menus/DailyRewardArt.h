#pragma once

#include <string>
#include <vector>

#include "content/menus/MenuArt.h"

namespace Content::Menus {

// The pictures of the daily rewards: the rewards' atlas (gems by amount, a chest of gems,
// a weapon and a suit), the day slots' frames and today's glow.
class DailyRewardArt {
public:
    using SpritePtr = MenuArt::SpritePtr;

    // The atlas the rewards' pictures are looked up in.
    static constexpr const char* ATLAS = "DailyRewards";

    // The names of the atlas's pictures.
    static const std::vector<std::string>& Names();
    // Registers the atlas with the current runtime (each picture 96 x 96).
    static void Register();
    // A day slot's frame: sand for the days to come, green for today and the days
    // collected.
    static SpritePtr SlotFrame(Platform::Vector2 size, bool collected);
    // A warm glow around a slot of `size` (the glow reaches `spread` beyond it).
    static SpritePtr TodayGlow(Platform::Vector2 size, float spread);
    // A ribbon for the word "Today".
    static SpritePtr Ribbon(Platform::Vector2 size);
    // One slat of the grand prize's cover.
    static SpritePtr CoverPiece(Platform::Vector2 size);
};

}  // namespace Content::Menus
