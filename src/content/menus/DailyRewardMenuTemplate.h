#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/DailyRewardMenu", offered on the first visit of a day (the main menu's
// "DailyRewardConditionalMenuButton"):
//   "Heading"          "Title" and "Subtitle"; "GrandBanner" on the cycle's last day
//                      (the root's animation, DailyRewardMenu)
//   "Days"             one placeholder "Slot1" ... a day of the cycle, each holding a
//                      "DailyRewardSlot" shared part
//   "GrantDailyRewardButton"  collects today's reward and goes to the main menu
class DailyRewardMenuTemplate {
public:
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
