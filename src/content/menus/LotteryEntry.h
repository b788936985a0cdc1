#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The main menu's way to the lottery, on the right between the best score and the offers
// at the bottom: the "LotteryButton" and, under it, the gems still missing for a spin
// ("GemsToLotteryCounter") or that a spin is ready ("SpinReady"), or, with every winnable
// weapon owned, that all are won ("AllWon").
class LotteryEntry {
public:
    static Platform::GameObject& Build(Platform::GameObject& parent);
};

}  // namespace Content::Menus
