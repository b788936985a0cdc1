#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The lottery screen, over the lottery in the world (no backdrop): its title, the wallet,
// the spin button with the price, the way back before a spin ("AbortButton") and the way
// on after a win ("AfterLotteryButton").
class LotteryMenuTemplate {
public:
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
