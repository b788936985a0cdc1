#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Gui/DailyRewardSlot", one day of the daily reward menu, pulled in by the menu's
// placeholders with the parameter "slot" (Product::UI::DailyReward):
//   "TodayHighlight"   a glow and a "Today" ribbon, on today's slot only; its animation
//                      pops the slot up, then the particles fly and the win sound plays
//   "Frame"            the slot's background: sand, green for today and the days collected
//   "DayText"          "Day 9"
//   "RegularReward"    "RewardImage", and "Price" (a gem and "PriceText") for coins or
//                      "RewardName" for an item
//   "GrandReward"      on the cycle's last day: "GrandPrize" (the prize's picture under
//                      one cover slat a day, GrandPrizeRevealer) and "GrandText"
//   "CoinParticles", "ConfettiParticles"  the bursts of today's slot
class DailyRewardSlot {
public:
    static constexpr const char* kName = "DailyRewardSlot";
    static constexpr Platform::Vector2 kSize{122, 206};

    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
