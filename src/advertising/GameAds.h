#pragma once

#include <cstdint>

#include "advertising/Ads.h"
#include "platform/core/Event.h"

namespace Product::Advertising {

// The game's ads manager: pays coins for every credited rewarded video and offer-wall
// credit and tells the player with the reward popup.
class GameAds : public Zelkor::Advertising::Ads {
public:
    // The run controller's interstitial thresholds: only after more than this many runs,
    // and only after a run longer than this (seconds).
    static constexpr std::uint32_t GAMES_TO_START_STATIC_ADS = 3;
    static constexpr float MIN_GAME_TIME_FOR_STATIC_AD = 0.1f;
    // The largest credit paid; a larger one (or one of 0 or less) is a network fault, is
    // reported ("ERRORRewardedCoins") and pays nothing. Rewarded videos pay 40.
    static constexpr int MAX_REWARD_AMOUNT = 10000;

    // Doubles with double coins, reports "RewardedCoins", adds to the wallet (never past
    // its largest value), saves and shows the reward popup.
    static void GrantReward(int amount);

    void Awake() override;
    void OnDestroy() override;

private:
    Platform::EventToken videoToken_ = 0;
    Platform::EventToken offerWallToken_ = 0;
};

}  // namespace Product::Advertising
