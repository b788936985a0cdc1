#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/ItemRewardType.h"
#include "platform/scene/Component.h"

namespace Zelkor::Engagement {

// The rules of the daily rewards for coming back on consecutive days. Days are counted in
// cycles of `daysInCycle`: every day pays coins, except the mini reward days, which may pay
// an item chosen for the whole cycle, and the cycle's last (grand) day, which may pay the
// grand item. Items are drawn by weight among the candidates the player does not own when
// a cycle begins and kept in the player state; an item the player meanwhile owns is
// replaced by the day's coins.
//
// The tables are scene values (the content reads them from catalogue/daily_rewards.json).
// Every static operation works on `instance` and needs a player state.
class DailyChallenge : public Platform::Component {
public:
    struct RewardBase {
        virtual ~RewardBase() = default;
        // Name of the reward's picture in the daily rewards' picture atlas.
        std::string rewardImage;
    };
    struct CoinReward : RewardBase {
        int coinValue = 0;
    };
    struct ItemReward : RewardBase {
        ItemRewardType rewardType = ItemRewardType::None;
        // The product id suffix of the weapon or suit.
        std::string item;
        // The weight of the candidate in a draw.
        float itemChance = 0;
        std::string itemDescription;
    };
    // The coins for the days past the configured list.
    struct DefaultCoinConfig {
        int initialAddition = 0;
        int increment = 0;
        std::string defaultImage;
    };

    static DailyChallenge* instance;
    // The cycle length of `instance`.
    static int daysInCycle;

    // Scene values.
    int _daysInCycle = 7;
    // The days of the cycle (1-based) that carry a mini reward.
    std::vector<int> miniRewardDays;
    DefaultCoinConfig defaultCoinConfig;
    // The coins for consecutive days 1, 2, 3 ...
    std::vector<CoinReward> dailyCoinValue;
    std::vector<ItemReward> miniRewards;
    std::vector<ItemReward> grandRewards;

    // Draws the cycle's grand item and its mini items into the player state.
    static void ChooseRewards();
    // ((d - 1) mod daysInCycle) + 1: 1 ... daysInCycle, day 0 being the last.
    static int GetDayInCycle(int consecutiveDay);
    // The day in cycle of ConsecutiveDailyVisits.
    static int GetCurrentDayInCycle();
    // The item of day `day` (counted from the first consecutive day), else its coins.
    // With `dayInFuture` (today or later) an item the player owns meanwhile is dropped
    // from the cycle's choice and the day pays coins.
    static std::unique_ptr<RewardBase> GetReward(int day, bool dayInFuture);
    // Grants today's reward (nothing when there is none).
    static void GrantDailyReward();

    // GetReward(ConsecutiveDailyVisits, true).
    std::unique_ptr<RewardBase> GetTodaysReward();
    // The cumulative chances of the candidates, from their weights, an owned candidate
    // weighing nothing (its weight still counts in the total, so a draw may fall on no
    // item). The table itself is left as it is, so every draw starts from the weights.
    std::vector<float> NormalizeChance(const std::vector<ItemReward>& rewards);
    // The index of a candidate drawn at or after `startIndex`, or -1 when the draw falls
    // on none.
    int ChooseReward(const std::vector<ItemReward>& rewards, int startIndex);
    std::unique_ptr<CoinReward> GetCoinReward(int day) const;
    // The chosen item of the day, or null; see GetReward.
    const ItemReward* GetItemReward(int day, bool dayInFuture);

    // Publishes `instance` and `daysInCycle`; with a player state whose cycle items are
    // missing, or a new version on the first consecutive day, chooses them and saves.
    void Awake() override;
    void OnDestroy() override;

protected:
    // Gives the player today's reward.
    virtual void _GrantDailyReward() = 0;
    virtual bool IsRewardOwned(const ItemReward& reward) = 0;

private:
    static DailyChallenge& Instance();
};

}  // namespace Zelkor::Engagement
