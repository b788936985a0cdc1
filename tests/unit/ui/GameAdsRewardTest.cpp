// The game's ad rewards: coins for a credited video or offer-wall credit, the report, the
// save and the reward popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "advertising/Ads.h"
#include "advertising/GameAds.h"
#include "reporting/BI.h"
#include "social/GameAchievements.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/RemoteConfigManager.h"
#include "support/TempDir.h"

namespace UITest {

// Sets up the game's ads component with a fresh state, report queue and save folder. Tests raise
// the static Ads credits or call GrantReward, then read the wallet, the queued reports and the
// reward popup.
class GameAdsReward : public MenuWorld {
protected:
    using GameAds = Product::Advertising::GameAds;
    using Ads = Zelkor::Advertising::Ads;

    GameAdsReward() {
        // Reports, remote config and saves are all static, so they are reset before use. The data
        // paths are set before the state is created, which keeps a test's save inside its
        // temporary folder.
        Zelkor::Reporting::BI::Reset();
        Zelkor::State::RemoteConfigManager::Reset();
        Zelkor::GameStateManager::Reset();
        Zelkor::GameStateManager::SetDataPaths(data.Path().string(), data.Path().string());
        Zelkor::GameState::instance = Zelkor::GameState::Create();
        Zelkor::GameState::instance->Version = "test";
        Screen(A, Still());
        ScreenContent popup = Still();
        popup.build = [this](GameObject& root) { root.AddComponent<ScriptRecorder>(log, "reward"); };
        Screen(Menu::RewardedVideoRewardPopup, popup);
        manager->MoveMenuIn(A);
        adsObject = GameObject::Create("Ads");
        // From here on the component answers the static credit events. The state and the reward
        // popup it needs are therefore set up before it.
        adsObject->AddComponent<GameAds>();
    }
    ~GameAdsReward() override {
        // The component goes first, so no credit can reach it once the state is null. The
        // temporary folder is a member and outlives this body, so it still exists while the save
        // manager is reset.
        GameObject::DestroyImmediate(adsObject);
        Zelkor::GameState::instance = nullptr;
        Zelkor::GameStateManager::Reset();
        Zelkor::State::RemoteConfigManager::Reset();
        Zelkor::Reporting::BI::Reset();
    }
    Zelkor::GameState& State() { return *Zelkor::GameState::instance; }
    // Reads the queue without emptying it, so names pile up over a test. A test that expects an
    // exact list for each step has to clear the queue between steps.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : Zelkor::Reporting::BI::eventsQueue) {
            names.push_back(event->Get("event").ToString());
        }
        return names;
    }
    // The two bracketed answers tell a popup that never came up from one that was shown without a
    // reward.
    std::string RewardShown() {
        if (!Shown(Menu::RewardedVideoRewardPopup)) return "(not shown)";
        const auto& last = Loaded(Menu::RewardedVideoRewardPopup)->GetComponent<ScriptRecorder>()->last;
        return last && last->count("reward") ? last->at("reward") : "(no reward)";
    }

    TestSupport::TempDir data;
    CallLog log;
    GameObject* adsObject = nullptr;
};

}  // namespace UITest

using UITest::GameAdsReward;

TEST_F(GameAdsReward, ACreditWithDoubleCoinsPaysTwiceReportsSavesAndShowsThePopup) {
    State().DoubleCoins = true;
    State().Coins = 5;
    Zelkor::Advertising::Ads::OnRewardedVideoCredited(40);
    Settle();
    // The credit of 40 is doubled to 80, so the wallet goes from 5 to 85. The total earned grows
    // by the doubled 80 as well, and so do the report and the popup's text.
    EXPECT_EQ(State().Coins, 85u);
    EXPECT_EQ(State().TotalCoinsEarned, 80u);
    // An assertion and not an expectation, because the next line reads the first entry of the
    // queue.
    ASSERT_EQ(EventNames(), std::vector<std::string>{"RewardedCoins"});
    EXPECT_EQ(Zelkor::Reporting::BI::eventsQueue[0]->Get("coins").ToString(), "80");
    EXPECT_EQ(RewardShown(), "80");
    EXPECT_TRUE(std::filesystem::exists(Zelkor::GameStateManager::path()));

    // An offer-wall credit pays too; one of 0 never gets here.
    State().DoubleCoins = false;
    Zelkor::Advertising::Ads::OnOfferWallCredited(0);
    Zelkor::Advertising::Ads::OnOfferWallCredited(15);
    // With doubling off, the wallet goes from 85 to 100: the credit of 0 adds nothing and the 15
    // is paid as it is.
    EXPECT_EQ(State().Coins, 100u);
}

TEST_F(GameAdsReward, AbsurdCreditsPayNothingAndAreReportedAndTheWalletNeverWraps) {
    State().Coins = 7;
    // Zero, a negative amount, the first amount over the limit and the largest int. GrantReward is
    // called directly, so its own check is what refuses them.
    for (int amount : {0, -40, GameAds::MAX_REWARD_AMOUNT + 1, std::numeric_limits<int>::max()}) {
        // Each round expects exactly one error report, so those of the round before have to go.
        Zelkor::Reporting::BI::eventsQueue.clear();
        GameAds::GrantReward(amount);
        EXPECT_EQ(State().Coins, 7u) << amount;
        EXPECT_EQ(EventNames(), std::vector<std::string>{"ERRORRewardedCoins"}) << amount;
    }
    EXPECT_EQ(RewardShown(), "(not shown)");

    // The wallet is 10 below its maximum, so adding 40 would wrap round to 29. Both counters have
    // to stop at the maximum instead.
    State().Coins = std::numeric_limits<std::uint32_t>::max() - 10;
    State().TotalCoinsEarned = std::numeric_limits<std::uint32_t>::max();
    GameAds::GrantReward(40);
    EXPECT_EQ(State().Coins, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(State().TotalCoinsEarned, std::numeric_limits<std::uint32_t>::max());
}

namespace UITest {

// A credited video's gems count towards the gems achievements with the new total.
TEST_F(GameAdsReward, ACreditOffersTheNewGemsTotalToTheAchievements) {
    using Kind = Zelkor::Social::SocialConfig::Achievement;
    auto& achievements =
        GameObject::Create("Achievements")->AddComponent<Product::Social::GameAchievements>();
    // A single entry with its threshold at 1000, not yet granted, so the index can only move from
    // 0 to 1.
    achievements.coinsAchievements.achievements = {{Kind::Coins1000, "c1000", 1000, false, false}};
    // 970 and 20 make 990, which is short of the threshold. The next 10 make exactly 1000, which
    // is enough: the entry is granted and the index moves past it.
    State().TotalCoinsEarned = 970;
    Zelkor::Advertising::Ads::OnRewardedVideoCredited(20);
    EXPECT_EQ(achievements.coinsAchievements.index, 0);
    Zelkor::Advertising::Ads::OnRewardedVideoCredited(10);
    EXPECT_EQ(State().TotalCoinsEarned, 1000u);
    EXPECT_EQ(achievements.coinsAchievements.index, 1);
    EXPECT_TRUE(achievements.coinsAchievements.achievements[0].wasGranted);
    // Destroyed by hand, because the fixture's destructor removes only its own ads object.
    GameObject::DestroyImmediate(&achievements.gameObject());
}

}  // namespace UITest
