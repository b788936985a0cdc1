/*
 * Drives the games service's sign-in sheet, achievements list and leaderboard over the settings
 * menu, and checks that they pause the game, hold back the menus' input and leave both as they
 * were. The constructor opens the menu and builds the screens; Manager() then starts the sign-in
 * manager over a recording service, and SignIn() goes through the sheet. Actions take effect over
 * the following frames, so the tests run Frames() before they check. `screens` and `service_` are
 * non-owning pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "content/GamesServiceScreenBuilder.h"
#include "gameplay/Engine.h"
#include "platform/canvas/NamedControls.h"
#include "platform/canvas/Text.h"
#include "social/GooglePlayManager.h"
#include "social/ui/GamesServiceScreen.h"
#include "support/RecordingGamesService.h"
#include "ui/UIManager.h"
#include "utils/ComponentUtils.h"

namespace MenuScreenTests {

// The settings screen with the games service's screens over it and its manager started.
class GamesServiceScreens : public MenuScreensWorld {
protected:
    using Screen = Zelkor::Social::UI::GamesServiceScreen;
    using Shown = Platform::LocalGamesService::Screen;

    GamesServiceScreens() {
        Open(Menu::SettingsMenu);
        screens = &Content::GamesServiceScreenBuilder::Build();
    }

    // The manager at launch: "Please wait..." and a silent sign-in.
    Zelkor::Social::GooglePlayManager& Manager() {
        auto service = std::make_unique<TestSupport::RecordingGamesService>(data / "games.json");
        // Taken before the move below, which empties `service`; from then on the manager's side
        // owns the object.
        service_ = service.get();
        auto& manager = GameObject::Create("Services")
                            ->AddComponent<Zelkor::Social::GooglePlayManager>(std::move(service));
        return manager;
    }
    // The silent sign-in should have had its frame before this is called. One frame brings up the
    // sheet, two more bring the answer. A failed ASSERT here leaves only this helper, so the
    // calling test still runs on.
    void SignIn(Zelkor::Social::GooglePlayManager& manager) {
        manager.Login();
        Frames(1);
        ASSERT_TRUE(Press(Screen::SIGN_IN_BUTTON));
        Frames(2);
        ASSERT_TRUE(manager.isLoggedIn());
        Settle();
    }
    // Inside this class `Shown` names the service's screen type and hides the base's Shown(), so
    // parts of these screens are checked with this instead. A missing part counts as not visible.
    bool Visible(const std::string& name) const {
        GameObject* part = Zelkor::Utils::ComponentUtils::FindChild(*screens, name);
        return part != nullptr && part->activeInHierarchy();
    }
    bool Press(const std::string& name) {
        const std::vector<Vector2> spots = Platform::NamedControls::Pressable(runtime, name);
        // No pressable spot is an answer, not a failure: tests use the false to prove that a
        // covered button takes no press.
        if (spots.empty()) return false;
        TapAt(spots.front());
        return true;
    }
    bool InfoShown() const { return manager->IsPopupShown(Menu::InformationPopup); }
    std::string InfoText() const { return TextOf(Menu::InformationPopup, "InfoText"); }
    // The texts of the shown rows of a list, "title: value".
    std::vector<std::string> Rows(const std::string& screen) const {
        std::vector<std::string> rows;
        // `screen` has to name a screen built under `screens`, as the result is used without a
        // null check.
        GameObject* root = Zelkor::Utils::ComponentUtils::FindChild(*screens, screen);
        CollectRows(*root, rows);
        return rows;
    }
    static void CollectRows(GameObject& object, std::vector<std::string>& rows) {
        if (object.name() == "GamesRow") {
            // Only the row's own switch counts, so rows of a closed screen are listed too; whether
            // the screen is up needs Visible(). Rows come in child order, and the search does not
            // go below a row.
            if (object.activeSelf()) {
                rows.push_back(object.FindChild("RowTitle")->GetComponent<Platform::Text>()->text() +
                               ": " +
                               object.FindChild("RowValue")->GetComponent<Platform::Text>()->text());
            }
            return;
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) CollectRows(*object.GetChild(i), rows);
    }

    GameObject* screens = nullptr;
    TestSupport::RecordingGamesService* service_ = nullptr;
};

TEST_F(GamesServiceScreens, PleaseWaitClosesWhenTheSilentSignInFails) {
    Manager();
    Frames(1);
    Settle();
    EXPECT_FALSE(InfoShown()) << "the failed silent sign-in's answer closes \"Please wait...\"";
    EXPECT_TRUE(manager->popups.empty());
}

TEST_F(GamesServiceScreens, TheSheetPausesTakesTheMenusInputAndTheBackKeyCancelsIt) {
    auto& games = Manager();
    Frames(1);
    Settle();
    // Without this the later IsPaused() check would not show that the sheet did the pausing.
    ASSERT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
    games.Login();
    Frames(1);
    EXPECT_TRUE(InfoShown());
    EXPECT_TRUE(Visible("GamesSignInSheet"));
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused());
    EXPECT_FALSE(manager->IsInputEnabled());
    EXPECT_EQ(TextOf(Menu::InformationPopup, "InfoText"), "Signing in...");
    // "Signing in..." has moved in under the sheet by now, which gives the menus their
    // input back; the sheet keeps it from them.
    Settle();
    EXPECT_FALSE(manager->IsInputEnabled());
    // The button belongs to the settings menu that the constructor opened.
    EXPECT_FALSE(Press("MusicButton")) << "the menus under the sheet take no press";

    PressBack();
    Frames(1);
    Settle();
    EXPECT_FALSE(Visible("GamesSignInSheet"));
    EXPECT_FALSE(games.isLoggedIn());
    EXPECT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
    EXPECT_TRUE(manager->IsInputEnabled());
    EXPECT_FALSE(InfoShown()) << "\"Signing in...\" closes with the answer";
    EXPECT_EQ(manager->currentMenu, Menu::SettingsMenu) << "the back key went to the sheet only";
}

TEST_F(GamesServiceScreens, TheAchievementsScreenListsEveryAchievementAndKeepsAPausedGamePaused) {
    auto& games = Manager();
    Frames(1);
    SignIn(games);
    // These two are the first and last rows of the list, which leaves the three between them
    // locked.
    games.UnlockAchievement("achievement_score_100");
    games.UnlockAchievement("achievement_coins_1000");
    Frames(1);

    // Paused before the screen opens, so closing it must restore the earlier state rather than
    // simply resume.
    Zelkor::Gameplay::Engine::OnGamePaused();
    service_->ShowAchievementsScreen();
    Frames(1);
    ASSERT_TRUE(Visible(Screen::ACHIEVEMENTS_SCREEN));
    EXPECT_EQ(Rows(Screen::ACHIEVEMENTS_SCREEN),
              (std::vector<std::string>{"Score 100: Unlocked", "Score 500: Locked",
                                        "Score 1,000: Locked", "Score 5,000: Locked",
                                        "Earn 1,000 gems: Unlocked"}));
    ASSERT_TRUE(Press(Screen::CLOSE_BUTTON));
    Frames(1);
    EXPECT_FALSE(Visible(Screen::ACHIEVEMENTS_SCREEN));
    EXPECT_EQ(service_->shownScreen(), Shown::None);
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused()) << "paused before, paused after";
    EXPECT_TRUE(manager->IsInputEnabled());
    // The pause is static state and would otherwise reach the tests that follow.
    Zelkor::Gameplay::Engine::OnGameUnpaused();
}

TEST_F(GamesServiceScreens, TheLeaderboardScreenShowsTheBestScoreAndTheBackKeyClosesIt) {
    auto& games = Manager();
    Frames(1);
    // Opened before any sign-in and without naming a board: the row is there, with a text in place
    // of the score.
    service_->ShowLeaderboardsScreen(std::nullopt);
    Frames(1);
    EXPECT_EQ(Rows(Screen::LEADERBOARD_SCREEN), std::vector<std::string>{"Best score: No score yet"});
    PressBack();
    Frames(1);
    EXPECT_FALSE(Visible(Screen::LEADERBOARD_SCREEN));

    SignIn(games);
    games.PostScore(1200);
    // The lower score comes last, so a board that kept the latest one would show 800 instead of
    // 1,200.
    games.PostScore(800);
    Frames(1);
    service_->ShowLeaderboardsScreen(std::string(TestSupport::RecordingGamesService::kBoard));
    Frames(1);
    EXPECT_TRUE(Visible(Screen::LEADERBOARD_SCREEN));
    EXPECT_EQ(Rows(Screen::LEADERBOARD_SCREEN), std::vector<std::string>{"Best score: 1,200"});
    EXPECT_TRUE(Zelkor::Gameplay::Engine::IsPaused());
    PressBack();
    Frames(1);
    EXPECT_FALSE(Visible(Screen::LEADERBOARD_SCREEN));
    // The game was running before this screen opened, so here closing it resumes play.
    EXPECT_FALSE(Zelkor::Gameplay::Engine::IsPaused());
}

}  // namespace MenuScreenTests
