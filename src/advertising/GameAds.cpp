/*
 * Turns credits from rewarded videos and offer walls into coins. From Awake to OnDestroy, both of
 * the manager's static credit events lead to the same static handler, which checks the amount,
 * applies double coins, reports, updates the balance and the lifetime total, saves, and only then
 * opens the popup.
 */
#include "advertising/GameAds.h"

#include <algorithm>
#include <limits>
#include <string>

#include "reporting/BI.h"
#include "social/GameAchievements.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/Menu.h"
#include "ui/MenuParameters.h"
#include "ui/UIManager.h"

namespace Product::Advertising {

namespace {

// Adds in 64 bits so the total stops at the top instead of wrapping: 4294967290 plus 40 gives
// 4294967295, not 34. Nothing clamps at zero, so the amount must not be negative; GrantReward
// passes positive amounts.
std::uint32_t SaturatingAdd(std::uint32_t value, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

void GameAds::GrantReward(int amount) {
    using Zelkor::Reporting::BI;
    if (amount <= 0 || amount > MAX_REWARD_AMOUNT) {
        BI::Error("RewardedCoins", "refused a credit of " + std::to_string(amount) +
                                       " coins (1 to " + std::to_string(MAX_REWARD_AMOUNT) +
                                       " are paid)");
        return;
    }
    Zelkor::GameState* state = Zelkor::GameState::instance.get();
    // Doubling follows the limit check, so a credit of 10000 passes and pays 20000. The event,
    // both totals and the popup use the doubled amount.
    if (state != nullptr && state->DoubleCoins) amount *= 2;

    Zelkor::Reporting::EventRecord data = BI::GetDataObject();
    data->Set("coins", amount);
    BI::Event("RewardedCoins", data);

    if (state != nullptr) {
        state->Coins = SaturatingAdd(state->Coins, amount);
        state->TotalCoinsEarned = SaturatingAdd(state->TotalCoinsEarned, amount);
        Product::Social::GameAchievements::GrantCoinsAchievementIfEligible(state->TotalCoinsEarned);
    }
    Zelkor::GameStateManager::Save();

    if (Zelkor::UI::UIManager::instance != nullptr) {
        Zelkor::UI::UIManager::instance->ShowPopup(
            Zelkor::UI::Menu::RewardedVideoRewardPopup,
            Zelkor::UI::MenuParameters{{"reward", std::to_string(amount)}}, true);
    }
}

void GameAds::Awake() {
    Ads::Awake();
    videoToken_ = OnRewardedVideoCreditedEvent.Add(GrantReward);
    offerWallToken_ = OnOfferWallCreditedEvent.Add(GrantReward);
}

// The events are static and outlive this object. A subscription left behind would keep paying, and
// the next GameAds to wake would make each credit count twice.
void GameAds::OnDestroy() {
    OnRewardedVideoCreditedEvent.Remove(videoToken_);
    OnOfferWallCreditedEvent.Remove(offerWallToken_);
    Ads::OnDestroy();
}

}  // namespace Product::Advertising
