// The ad screens of the menus, driven headless: the exit popup's yes button, the static-ad
// popup and the rewarded-video reward popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

class AdScreens : public GameSession {
protected:
    // A player on their `visits`th launch: the game opens on the main menu.
    void Player(int visits, const std::string& settingsJson = R"({"services": {"ads": false}})") {
        WriteState(R"({"Version":"1.1.06","Visits":)" + std::to_string(visits) +
                   R"(,"Games":5,"CurrentLevel":1,"LastLevel":1})");
        std::ofstream(settings) << settingsJson;
    }
    // Runs the game for at most `seconds` with the input and the settings; the summary.
    nlohmann::json Run(double seconds, const std::string& input) {
        return GameSession::Run(seconds, {input}, {"--settings", settings.string()});
    }

    std::filesystem::path settings = dir / "settings.json";
};

TEST_F(AdScreens, TheExitPopupsYesQuitsAtOnceWithAdsOff) {
    for (int visits : {1, 4}) {
        SCOPED_TRACE(visits);
        Player(visits);
        nlohmann::json summary = Run(20, Open(2, "ExitPopup") + Press(3, "ExitYesButton"));
        EXPECT_LT(summary["seconds"].get<double>(), 4.0) << "it did not quit";
    }
}

// With ads on, from the second visit the exit shows its ad first and quits when the ad is
// closed; with nothing to fill it, the exit quits at once.
TEST_F(AdScreens, WithAdsOnTheExitQuitsWhenItsAdClosesOrAtOnceWithoutOne) {
    Player(4, R"({"services": {"ads": true}, "ads_app_key": "test"})");
    nlohmann::json shown = Run(8, Open(2, "ExitPopup") + Press(3, "ExitYesButton"));
    EXPECT_DOUBLE_EQ(shown["seconds"].get<double>(), 8.0) << "it quit before the ad closed";
    nlohmann::json closed = Run(30, Open(2, "ExitPopup") + Press(3, "ExitYesButton") +
                                        Press(9, "AdCloseButton"));
    EXPECT_LT(closed["seconds"].get<double>(), 10.0) << "it did not quit after the ad";

    Player(4, R"({"services": {"ads": true}, "ads_app_key": "test", "ads_fill_rate": 0})");
    nlohmann::json unfilled = Run(20, Open(2, "ExitPopup") + Press(3, "ExitYesButton"));
    EXPECT_LT(unfilled["seconds"].get<double>(), 4.0) << "it did not quit";
}

TEST_F(AdScreens, TheStaticAdPopupWithNoAdClosesAtOnceAndTheMenuStays) {
    Player(4);
    nlohmann::json summary = Run(5, Open(2, "StaticAdPopup"));
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(summary["menu"], "MainMenu");
}

TEST_F(AdScreens, TheRewardPopupIsShownAndItsOkButtonClosesIt) {
    Player(4);
    nlohmann::json open = Run(4, Open(2, "RewardedVideoRewardPopup"));
    EXPECT_EQ(open["popup"], "RewardedVideoRewardPopup");
    nlohmann::json closed =
        Run(6, Open(2, "RewardedVideoRewardPopup") + Press(4, "OkButton"));
    EXPECT_EQ(closed["popup"], nullptr);
    EXPECT_EQ(closed["menu"], "MainMenu");
}

}  // namespace
