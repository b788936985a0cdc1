/*
 * Decides what each consecutive day pays. ChooseRewards draws the cycle's items by weight and
 * keeps their names in the player state; GetReward later looks the day's item up there and falls
 * back to coins when it finds none. The static functions go through the instance that Awake
 * publishes and throw without one. A subclass decides whether an item is owned and how a reward is
 * given.
 */
#include "economy/DailyChallenge.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "utils/MathsUtils.h"

namespace Zelkor::Engagement {

DailyChallenge* DailyChallenge::instance = nullptr;
int DailyChallenge::daysInCycle = 0;

namespace {

GameState& State() {
    if (!GameState::instance) {
        throw Platform::NullValueException("There is no player state for the daily rewards.");
    }
    return *GameState::instance;
}

// The cap of 2^30 keeps the unsigned count within int for the day arithmetic that follows.
int ConsecutiveDay() {
    return static_cast<int>(std::min<std::uint32_t>(State().ConsecutiveDailyVisits, 1u << 30));
}

}  // namespace

DailyChallenge& DailyChallenge::Instance() {
    if (instance == nullptr) {
        throw Platform::InvalidOperationException("There is no daily challenge.");
    }
    return *instance;
}

void DailyChallenge::Awake() {
    instance = this;
    daysInCycle = _daysInCycle;
    if (!GameState::instance) return;
    GameState& state = *GameState::instance;
    // A stored list shorter than the mini days counts as missing: two names for three days start a
    // new draw, which replaces the grand item too.
    if ((state.NewVersion && state.ConsecutiveDailyVisits < 2) ||
        state.ChosenMiniDailyReward.size() < miniRewardDays.size()) {
        ChooseRewards();
        GameStateManager::Save();
    }
}

void DailyChallenge::OnDestroy() {
    // If another instance has woken since, it stays published when this one goes.
    if (instance == this) instance = nullptr;
}

// Weights 1, 1, 2 with the second item owned give 0.25, 0.25, 0.75: the owned one adds no step,
// and the last quarter belongs to no item. When the weights sum to zero, every entry is 0.
std::vector<float> DailyChallenge::NormalizeChance(const std::vector<ItemReward>& rewards) {
    float total = 0;
    for (const ItemReward& reward : rewards) total += reward.itemChance;
    std::vector<float> cumulative;
    cumulative.reserve(rewards.size());
    float running = 0;
    for (const ItemReward& reward : rewards) {
        const float weight = IsRewardOwned(reward) ? 0 : reward.itemChance;
        if (total > 0) running += weight / total;
        cumulative.push_back(running);
    }
    return cumulative;
}

int DailyChallenge::ChooseReward(const std::vector<ItemReward>& rewards, int startIndex) {
    const std::vector<float> chances = NormalizeChance(rewards);
    if (startIndex < 0) startIndex = 0;
    const float base = startIndex == 0 || static_cast<std::size_t>(startIndex) > chances.size()
                           ? 0
                           : chances[static_cast<std::size_t>(startIndex) - 1];
    // The draw is squeezed into the part above the skipped candidates. With chances 0.25, 0.25,
    // 0.75 and a start at 1, a random value of 0.6 gives 0.7 and picks index 2, while 0.8 gives
    // 0.85 and picks nothing.
    const float threshold = base + (1 - base) * Platform::Random::Value();
    for (std::size_t i = static_cast<std::size_t>(startIndex); i < chances.size(); ++i) {
        // A candidate without a chance (owned, or weighing nothing) is never the one drawn.
        const bool chanceless = chances[i] <= (i == 0 ? 0 : chances[i - 1]);
        if (!chanceless && chances[i] >= threshold) return static_cast<int>(i);
    }
    return -1;
}

void DailyChallenge::ChooseRewards() {
    DailyChallenge& self = Instance();
    GameState& state = State();
    const int grand = self.ChooseReward(self.grandRewards, 0);
    // An empty name stands for no item, and GetItemReward then lets the day pay coins.
    state.ChosenGrandDailyReward =
        grand < 0 ? std::string() : self.grandRewards[static_cast<std::size_t>(grand)].item;
    state.ChosenMiniDailyReward.assign(self.miniRewardDays.size(), std::string());
    int b = -1;
    for (std::size_t k = 0; k < self.miniRewardDays.size(); ++k) {
        // Each search starts just after the previous pick: index 2 is followed by a start at 3. A
        // draw of -1 leaves this day's name empty and sends the next search back to index 0.
        b = self.ChooseReward(self.miniRewards, b + 1);
        if (b >= 0) state.ChosenMiniDailyReward[k] = self.miniRewards[static_cast<std::size_t>(b)].item;
    }
}

int DailyChallenge::GetDayInCycle(int consecutiveDay) {
    return Utils::MathsUtils::Mod(consecutiveDay - 1, Instance()._daysInCycle) + 1;
}

int DailyChallenge::GetCurrentDayInCycle() {
    return GetDayInCycle(ConsecutiveDay());
}

std::unique_ptr<DailyChallenge::RewardBase> DailyChallenge::GetReward(int day, bool dayInFuture) {
    DailyChallenge& self = Instance();
    if (const ItemReward* item = self.GetItemReward(day, dayInFuture)) {
        // The caller gets its own copy, so changing it leaves the reward table alone.
        return std::make_unique<ItemReward>(*item);
    }
    return self.GetCoinReward(day);
}

// Asking is not free of effects: for an item owned meanwhile, GetItemReward clears the stored
// choice.
std::unique_ptr<DailyChallenge::RewardBase> DailyChallenge::GetTodaysReward() {
    return GetReward(ConsecutiveDay(), true);
}

void DailyChallenge::GrantDailyReward() {
    Instance()._GrantDailyReward();
}

// The day is not folded into the cycle, so the coins go on changing past the list. With five
// listed days, the last paying 100, an initial addition of 20 and an increment of 10, day 6 pays
// 120 and day 7 pays 130.
std::unique_ptr<DailyChallenge::CoinReward> DailyChallenge::GetCoinReward(int day) const {
    const int n = static_cast<int>(dailyCoinValue.size());
    if (day >= 1 && day <= n) {
        return std::make_unique<CoinReward>(dailyCoinValue[static_cast<std::size_t>(day) - 1]);
    }
    auto reward = std::make_unique<CoinReward>();
    const int last = n == 0 ? 0 : dailyCoinValue.back().coinValue;
    reward->coinValue =
        last + defaultCoinConfig.initialAddition + defaultCoinConfig.increment * (day - n - 1);
    reward->rewardImage = defaultCoinConfig.defaultImage;
    return reward;
}

// The result points into the reward tables, so it holds only while they are unchanged. A change to
// the stored choice is not saved here.
const DailyChallenge::ItemReward* DailyChallenge::GetItemReward(int day, bool dayInFuture) {
    const int c = GetDayInCycle(day);
    const auto found = std::find(miniRewardDays.begin(), miniRewardDays.end(), c);
    const int k = found == miniRewardDays.end()
                      ? -1
                      : static_cast<int>(std::distance(miniRewardDays.begin(), found));
    const bool grand = c == _daysInCycle;
    if (k == -1 && !grand) return nullptr;

    GameState& state = State();
    // The last day of the cycle uses the grand table even if it is also listed as a mini reward
    // day.
    const std::vector<ItemReward>& candidates = grand ? grandRewards : miniRewards;
    std::string suffix;
    if (grand) {
        suffix = state.ChosenGrandDailyReward.value_or("");
    } else if (static_cast<std::size_t>(k) < state.ChosenMiniDailyReward.size()) {
        suffix = state.ChosenMiniDailyReward[static_cast<std::size_t>(k)];
    }
    if (suffix.empty()) return nullptr;

    for (const ItemReward& candidate : candidates) {
        if (candidate.item != suffix) continue;
        // For a past day the item is returned even when owned, since having received it is what
        // makes it owned.
        if (!dayInFuture || !IsRewardOwned(candidate)) return &candidate;
        if (grand) {
            state.ChosenGrandDailyReward = std::string();
        } else {
            state.ChosenMiniDailyReward[static_cast<std::size_t>(k)].clear();
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace Zelkor::Engagement
