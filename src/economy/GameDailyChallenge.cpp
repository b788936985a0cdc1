/*
 * Puts the day's reward into the player state and tells the draw which items are already owned.
 * Granting and the ownership check build the id with the same GameShop::ProductId, so a granted
 * item is found as owned in later draws. Granting changes the state in memory and does not save
 * it.
 */
#include "economy/GameDailyChallenge.h"

#include "economy/GameShop.h"
#include "state/GameState.h"

namespace Product {

using Zelkor::GameState;
using Zelkor::ItemRewardType;

void GameDailyChallenge::_GrantDailyReward() {
    if (!GameState::instance) return;
    GameState& state = *GameState::instance;
    const std::unique_ptr<RewardBase> reward = GetTodaysReward();
    if (const auto* coins = dynamic_cast<const CoinReward*>(reward.get())) {
        // A negative value would turn into a huge amount in the unsigned cast, so it is left out.
        if (coins->coinValue > 0) state.Coins += static_cast<std::uint32_t>(coins->coinValue);
        return;
    }
    const auto* item = dynamic_cast<const ItemReward*>(reward.get());
    if (item == nullptr) return;
    const std::string id = GameShop::ProductId(item->item);
    if (item->rewardType == ItemRewardType::Weapon) {
        GameState::OwnedWeapons.insert(id);
        state.CurrentWeapon = id;
        GameShop::haveNewGun = true;
    } else if (item->rewardType == ItemRewardType::Suit) {
        GameState::OwnedSuits.insert(id);
        state.CurrentSuit = id;
        GameShop::haveNewSuit = true;
    }
}

bool GameDailyChallenge::IsRewardOwned(const ItemReward& reward) {
    const std::string id = GameShop::ProductId(reward.item);
    switch (reward.rewardType) {
        case ItemRewardType::Weapon:
            return GameState::OwnedWeapons.contains(id);
        case ItemRewardType::Suit:
            return GameState::OwnedSuits.contains(id);
        case ItemRewardType::None:
            // An item without a type never counts as owned, so it keeps its weight in the draw.
            break;
    }
    return false;
}

}  // namespace Product
