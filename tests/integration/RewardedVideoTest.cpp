// The rewarded video through the real program headless, over the house ads: the main
// menu's video button, the clip watched to its end or closed early, the reward popup, the
// gems and the per-launch limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

class RewardedVideo : public GameSession {
protected:
    // A returning player with 100 gems on the main menu; videos of `videoSeconds`; ads on.
    void Player(bool doubleGems = false, const std::string& extraSettings = "",
                int videoSeconds = 2) {
        WriteState(nlohmann::json{{"Version", "1.1.06"},
                                  {"Visits", 3},
                                  {"Games", 5},
                                  {"CurrentLevel", 1},
                                  {"LastLevel", 1},
                                  {"Coins", 100},
                                  {"DoubleCoins", doubleGems}});
        std::ofstream(dir / "settings.json")
            << R"({"services": {"ads": true}, "ads_video_seconds": )" +
                   std::to_string(videoSeconds) + extraSettings + "}";
    }
    std::vector<std::string> Settings() const { return {"--settings", (dir / "settings.json").string()}; }
};

}  // namespace

TEST_F(RewardedVideo, WatchedToTheEndItPaysShowsTheRewardAndSaves) {
    struct Case {
        bool doubleGems;
        unsigned coins;
    };
    for (const Case& c : {Case{false, 140}, Case{true, 180}}) {
        SCOPED_TRACE(c.doubleGems);
        std::filesystem::remove(events);
        Player(c.doubleGems);
        nlohmann::json summary = Run(8, {Press(3, "RewardedVideoButton")}, Settings());
        EXPECT_EQ(summary["popup"], "RewardedVideoRewardPopup") << err;
        EXPECT_EQ(summary["coins"], c.coins);
        const std::vector<nlohmann::json> paid = Events("RewardedCoins");
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0]["coins"], c.coins - 100);
        EXPECT_EQ(Saved()["Coins"], c.coins);
    }
}

TEST_F(RewardedVideo, ClosedEarlyItPaysNothing) {
    Player();
    nlohmann::json summary =
        Run(8, {Press(3, "RewardedVideoButton"), Press(3.5, "AdCloseButton")}, Settings());
    EXPECT_EQ(summary["popup"], nullptr) << err;
    EXPECT_EQ(summary["coins"], 100);
    EXPECT_TRUE(Events("RewardedCoins").empty());
    EXPECT_EQ(Events("RewardedClose").size(), 1u);
}

TEST_F(RewardedVideo, WithNothingToFillTheButtonIsNotOffered) {
    Player(false, R"(, "ads_fill_rate": 0)");
    nlohmann::json summary = Run(6, {Press(3, "RewardedVideoButton")}, Settings());
    EXPECT_EQ(summary["menu"], "MainMenu") << err;
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(summary["coins"], 100);
    EXPECT_TRUE(Events("RewardedShow").empty());
}

// Ten videos a launch: the eleventh is not offered (the button is gone), and nothing more
// is paid. Each is watched to its end, closed, and its reward acknowledged.
TEST_F(RewardedVideo, TheEleventhInALaunchIsRefused) {
    Player(false, "", 1);
    std::vector<std::string> input;
    for (int i = 0; i < 11; ++i) {
        const double at = 3 + 4.0 * i;
        input.push_back(Press(at, "RewardedVideoButton"));
        input.push_back(Press(at + 1.5, "AdCloseButton"));
        input.push_back(Press(at + 2.5, "OkButton"));
    }
    nlohmann::json summary = Run(50, input, Settings());
    EXPECT_EQ(Events("RewardedCoins").size(), 10u) << err;
    EXPECT_EQ(summary["coins"], 100 + 10 * 40);
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_FALSE(Warnings("RewardedVideoButton").empty()) << "the eleventh press found a button";
}

// With nothing to fill, every ad path fails and play goes on: runs end and the next starts
// past the run count from which interstitials are due, and no ad or popup is left open.
TEST_F(RewardedVideo, WithNothingToFillPlayGoesOnPastEveryAdPath) {
    Player(false, R"(, "ads_fill_rate": 0)");
    std::vector<std::string> extra = Settings();
    extra.push_back("--autoplay");
    nlohmann::json summary = Run(420, {}, extra);
    EXPECT_GE(Events("GameOver").size(), 2u) << err;  // each past the interstitial's check
    EXPECT_EQ(summary["games"].get<std::size_t>(), 5 + Events("GameOver").size() + 1);
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_TRUE(Events("StaticAdShowAttempt").empty());
    EXPECT_TRUE(Events("RewardedShow").empty());
}
