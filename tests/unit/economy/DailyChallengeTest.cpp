/*
 * Checks the daily challenge: its arithmetic of days and coins, its weighted draws, the items
 * chosen for a cycle and the button that grants the day's reward. The fixture fills a challenge on
 * an inactive object with short fixed lists, and a test calls Create() to activate it after any
 * change of its own. Visits, coins and chosen items live in the GameState and ownership in its
 * static sets, so the tests set up a situation by writing these and read the outcome from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/GameDailyChallenge.h"
#include "economy/GameShop.h"
#include "economy/ui/GrantDailyRewardButton.h"
#include "platform/canvas/Button.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

using Product::GameDailyChallenge;
using Zelkor::GameState;
using Zelkor::ItemRewardType;
using Zelkor::Engagement::DailyChallenge;

namespace {

// Ownership is kept by full product id, while the reward tables and the chosen items hold only the
// suffix.
const std::string kDailyPrefix = "com.zelkor.mirkzal.";

// The chance is a weight relative to the other candidates, not a probability, so a list need not
// add up to 1.
DailyChallenge::ItemReward DailyItem(ItemRewardType type, const std::string& item, float chance) {
    DailyChallenge::ItemReward reward;
    reward.rewardType = type;
    reward.item = item;
    reward.itemChance = chance;
    reward.itemDescription = item;
    return reward;
}

// A daily challenge of a 7-day cycle (mini days 3 and 5) over a player state saved to a
// temporary folder; the challenge is created (Awake) by Create().
class DailyChallengeTest : public ::testing::Test {
protected:
    DailyChallengeTest() {
        // A fixed seed makes the draws the same on each run, so the checks on shares cannot fail
        // by chance now and then.
        Platform::Random::Seed(5);
        Zelkor::GameStateManager::Reset();
        Zelkor::GameStateManager::SetDataPaths(data.Path().string(), data.Path().string());
        state = GameState::Create();
        state->Version = "test";
        GameState::OwnedWeapons = {kDailyPrefix + "normal"};
        GameState::OwnedSuits = {kDailyPrefix + "suitnormal"};
        object = Platform::GameObject::Create("Daily");
        object->SetActive(false);
        challenge = &object->AddComponent<GameDailyChallenge>();
        challenge->_daysInCycle = 7;
        challenge->miniRewardDays = {3, 5};
        // Past the end of the list the first day adds 5 to the last value and each later day 2
        // more: after 30 on day 3 come 35 on day 4, 37 on day 5 and 30 + 5 + 5 * 2 = 45 on day 9.
        challenge->defaultCoinConfig = {5, 2, "gemsChest"};
        for (int coins : {10, 20, 30}) {
            DailyChallenge::CoinReward reward;
            reward.coinValue = coins;
            challenge->dailyCoinValue.push_back(reward);
        }
        challenge->miniRewards = {DailyItem(ItemRewardType::Weapon, "tripleshot", 1),
                                  DailyItem(ItemRewardType::Suit, "suitninja", 1)};
        challenge->grandRewards = {DailyItem(ItemRewardType::Weapon, "suncannon", 1)};
    }
    // The instance, the owned sets and the new-item flags are static and would otherwise carry
    // over into the next test.
    ~DailyChallengeTest() override {
        Zelkor::GameStateManager::Reset();
        GameState::instance = nullptr;
        GameState::OwnedWeapons.clear();
        GameState::OwnedSuits.clear();
        Product::GameShop::haveNewGun = false;
        Product::GameShop::haveNewSuit = false;
    }
    void Create() { object->SetActive(true); }
    // Coins of a reward, or -1 for an item.
    static int CoinsOf(const DailyChallenge::RewardBase& reward) {
        // Casting the address gives null for an item; casting the reference would throw.
        const auto* coins = dynamic_cast<const DailyChallenge::CoinReward*>(&reward);
        return coins != nullptr ? coins->coinValue : -1;
    }

    // Declared before the runtime and the state, so the folder is removed after both are gone.
    TestSupport::TempDir data;
    Platform::Runtime runtime;
    std::shared_ptr<GameState> state;
    Platform::GameObject* object = nullptr;
    GameDailyChallenge* challenge = nullptr;
};

}  // namespace

TEST_F(DailyChallengeTest, DaysRunInCyclesAndCoinsGrowPastTheList) {
    Create();
    // Days count from 1 to 7, so a multiple of the cycle is its last day, not 0: 7 gives 7, 8
    // gives 1, and 0 gives 7.
    for (auto [day, inCycle] : std::vector<std::pair<int, int>>{{1, 1}, {7, 7}, {8, 1}, {0, 7}, {9, 2}}) {
        EXPECT_EQ(DailyChallenge::GetDayInCycle(day), inCycle) << day;
    }
    for (auto [day, coins] : std::vector<std::pair<int, int>>{{1, 10}, {3, 30}, {4, 35}, {5, 37}, {9, 45}}) {
        EXPECT_EQ(challenge->GetCoinReward(day)->coinValue, coins) << day;
    }
    EXPECT_EQ(challenge->GetCoinReward(4)->rewardImage, "gemsChest");
}

TEST_F(DailyChallengeTest, DrawsStartFromTheWeightsEveryTimeAndLeaveTheTableAsItIs) {
    Create();
    // Weights 1, 1, 2 with the first owned: 0, 0.25, 0.75, and a draw above 0.75 has no item.
    std::vector<DailyChallenge::ItemReward> candidates = {
        DailyItem(ItemRewardType::Weapon, "normal", 1), DailyItem(ItemRewardType::Weapon, "tripleshot", 1),
        DailyItem(ItemRewardType::Suit, "suitninja", 2)};
    // The values are running totals over the full weight of 4: the owned weapon adds 0, the next
    // 1/4, the last 2/4. Repeating the call would show a drift if it wrote back into the
    // candidates.
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<float> chances = challenge->NormalizeChance(candidates);
        ASSERT_EQ(chances.size(), 3u);
        EXPECT_FLOAT_EQ(chances[0], 0);
        EXPECT_FLOAT_EQ(chances[1], 0.25f);
        EXPECT_FLOAT_EQ(chances[2], 0.75f);
    }
    EXPECT_EQ(candidates[0].itemChance, 1);
    EXPECT_EQ(candidates[1].itemChance, 1);
    EXPECT_EQ(candidates[2].itemChance, 2);
    // Many draws from the same list keep the weights' shares: 1/4, 2/4 and 1/4 for none.
    int counts[4] = {};
    const int draws = 4000;
    // ChooseReward gives an index, or -1 for no item, so the shift by one puts "none" in counts[0]
    // and the candidates in counts[1] to counts[3].
    for (int i = 0; i < draws; ++i) ++counts[challenge->ChooseReward(candidates, 0) + 1];
    EXPECT_EQ(counts[1], 0);  // the owned one
    // With 4000 draws the margin of 0.03 is about four standard deviations.
    EXPECT_NEAR(counts[2] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(counts[3] / double(draws), 0.5, 0.03);
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.03);
}

TEST_F(DailyChallengeTest, ACycleChoosesDistinctMiniItemsInOrderAndOwnedOnesPayCoins) {
    challenge->miniRewardDays = {2, 3, 5};
    Create();  // no items chosen yet: chosen at creation
    ASSERT_EQ(state->ChosenMiniDailyReward.size(), 3u);
    EXPECT_EQ(state->ChosenGrandDailyReward, "suncannon");
    // Two candidates for three days: when the first two draws take both, the third has none.
    for (int i = 0; i < 20; ++i) {
        DailyChallenge::ChooseRewards();
        const auto& chosen = state->ChosenMiniDailyReward;
        if (chosen[0] == "tripleshot" && chosen[1] == "suitninja") {
            EXPECT_EQ(chosen[2], "");
        }
        // The order of the draws is random, so each rule is checked only in the passes where its
        // first draw came up.
        if (chosen[0] == "suitninja") {
            EXPECT_NE(chosen[1], "suitninja");
        }
    }
    // The slots follow miniRewardDays, here {2, 3, 5}, so slot 0 belongs to day 2. Once its item
    // is owned, day 2 pays the second coin value, 20, and the slot is emptied.
    state->ChosenMiniDailyReward = {"tripleshot", "", ""};
    state->ConsecutiveDailyVisits = 1;
    EXPECT_EQ(CoinsOf(*DailyChallenge::GetReward(2, true)), -1);
    GameState::OwnedWeapons.insert(kDailyPrefix + "tripleshot");
    // A past day still shows the item; today or later the owned item gives way to coins.
    EXPECT_EQ(CoinsOf(*DailyChallenge::GetReward(2, false)), -1);
    EXPECT_EQ(CoinsOf(*DailyChallenge::GetReward(2, true)), 20);
    EXPECT_EQ(state->ChosenMiniDailyReward[0], "");
}

TEST_F(DailyChallengeTest, TheCollectButtonGrantsTodaysRewardOnceADay) {
    Create();
    Platform::GameObject* buttonObject = Platform::GameObject::Create("Collect");
    auto& button = buttonObject->AddComponent<Platform::Button>();
    buttonObject->AddComponent<Zelkor::Engagement::UI::GrantDailyRewardButton>();
    struct Case {
        unsigned streak;
        bool firstVisit;
        unsigned coins;  // after two clicks
    };
    for (const Case& c : {Case{4, true, 35}, Case{4, false, 0}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.streak);
        state->Coins = 0;
        state->ConsecutiveDailyVisits = c.streak;
        state->FirstVisitToday = c.firstVisit;
        // The first click uses up FirstVisitToday, so the second pays nothing: streak 4 ends at
        // 35, not 70.
        button.Click();
        button.Click();
        EXPECT_EQ(state->Coins, c.coins);
        EXPECT_FALSE(state->FirstVisitToday);
    }
    // The grand day gives its item, equips it, and the next cycle's items are drawn.
    state->ConsecutiveDailyVisits = 7;
    state->FirstVisitToday = true;
    state->ChosenGrandDailyReward = "suncannon";
    // A second candidate of equal weight: with the cannon owned, half of the next draw gives the
    // suit and half gives nothing.
    challenge->grandRewards.push_back(DailyItem(ItemRewardType::Suit, "suitgold", 1));
    // Values no draw can give, so one that is still there would show that the new cycle was not
    // drawn.
    state->ChosenMiniDailyReward = {"stale", "stale"};
    button.Click();
    EXPECT_TRUE(GameState::OwnedWeapons.contains(kDailyPrefix + "suncannon"));
    EXPECT_EQ(state->CurrentWeapon, kDailyPrefix + "suncannon");
    EXPECT_TRUE(Product::GameShop::haveNewGun);
    // The owned cannon keeps its share of the draw, which then gives no item.
    EXPECT_TRUE(state->ChosenGrandDailyReward == "suitgold" || state->ChosenGrandDailyReward == "");
    for (const std::string& mini : state->ChosenMiniDailyReward) EXPECT_NE(mini, "stale");
}
