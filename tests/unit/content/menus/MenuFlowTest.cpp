/*
 * Plays through the menus by tapping named objects and checks, after each step, which screen is
 * current, whether time is held and whether a run is going. Screens change over many frames, so a
 * tap is usually followed by Settle before anything is looked at. The manager, the player state
 * and the run controller come from the fixture and are shared by the whole test; state that a run
 * or screen reads at its start, such as Games or Highscore, is therefore set before the run
 * begins. In-game happenings (the end of a run, a jump, a shot) are raised directly on the run or
 * on the player's events, since there is no player object in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScreensWorld.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/RunOutcomeTitle.h"
#include "content/menus/SaveMePopupTemplate.h"
#include "content/menus/TutorialOverlay.h"
#include "gameplay/ui/product/GameOverInputCapture.h"
#include "gameplay/world/Player.h"
#include "gameplay/world/Weapon.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/time/Time.h"

namespace MenuScreenTests {

// Screens driven the way a player drives them: taps on the buttons' rectangles, the back
// key, and a run controller behind the in-run menu.
class MenuFlow : public MenuScreensWorld {
protected:
    Menu Current() const { return manager->currentMenu; }
    // A time scale of 0 is what counts as paused here; the fixture's constructor sets it to 1, so
    // each test begins unpaused.
    bool Paused() const { return Platform::Time::timeScale() == 0; }
    // run stays null until RunController is called, so the null check makes this false, not a
    // crash, before then.
    bool Running() const { return run != nullptr && run->hasStarted(); }

    // From the main menu into a run.
    void StartRunFromTheMainMenu() {
        // The controller comes first because the screens loaded by Open read it.
        RunController();
        Open(Menu::MainMenu);
        Tap(Menu::MainMenu, "PlayButton");
        // The tap itself lasts two frames; the change of screens needs the further 1.2 seconds,
        // which is 72 frames at 60 a second.
        Settle();
    }
};

}  // namespace MenuScreenTests

using MenuScreenTests::MenuFlow;

TEST_F(MenuFlow, PlayStartsARunThatThePauseMenuHoldsAndResumes) {
    StartRunFromTheMainMenu();
    EXPECT_EQ(Current(), Menu::GameGuiMenu);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(Paused());
    // The fixture starts with 5 games and starting a run counts one more, hence 6.
    EXPECT_EQ(state->Games, 6u);
    EXPECT_TRUE(stage->activeSelf());
    // The menus' backdrop has left: the world shows.
    EXPECT_FALSE(Part("MenuBackdrop")->activeSelf());

    Tap(Menu::GameGuiMenu, "PauseButton");
    Settle();
    EXPECT_EQ(Current(), Menu::PauseMenu);
    EXPECT_TRUE(Paused());
    // A pause holds time but does not end the run, so both Paused and Running are true here.
    EXPECT_TRUE(Running());
    EXPECT_FALSE(Screen(Menu::GameGuiMenu)->activeSelf());

    Tap(Menu::PauseMenu, "ResumeButton");
    Settle();
    EXPECT_EQ(Current(), Menu::GameGuiMenu);
    EXPECT_FALSE(Paused());
    // The same run goes on.
    EXPECT_TRUE(Running());
    // Still 6: had resuming gone through a new start, the count would be 7.
    EXPECT_EQ(state->Games, 6u);
    EXPECT_FALSE(Screen(Menu::PauseMenu)->activeSelf());
}

// The back key must do what the ResumeButton does: release time and return to the same run, which
// the unchanged count of 6 shows.
TEST_F(MenuFlow, TheBackKeyFromThePauseMenuResumesTheRun) {
    StartRunFromTheMainMenu();
    Tap(Menu::GameGuiMenu, "PauseButton");
    Settle();
    ASSERT_EQ(Current(), Menu::PauseMenu);
    PressBack();
    Settle();
    EXPECT_EQ(Current(), Menu::GameGuiMenu);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(state->Games, 6u);
}

TEST_F(MenuFlow, HomeFromThePauseMenuEndsTheRun) {
    StartRunFromTheMainMenu();
    Tap(Menu::GameGuiMenu, "PauseButton");
    Settle();
    Tap(Menu::PauseMenu, "HomeButton");
    Settle();
    EXPECT_EQ(Current(), Menu::MainMenu);
    EXPECT_FALSE(Running());
    // Leaving by the home button has to release time too, or the scale of 0 set by the pause would
    // carry over into the main menu and the next run.
    EXPECT_FALSE(Paused());

    // Play again starts a fresh run.
    Tap(Menu::MainMenu, "PlayButton");
    Settle();
    EXPECT_TRUE(Running());
    // 5 from the fixture, 6 after the first start, 7 after this one.
    EXPECT_EQ(state->Games, 7u);
}

TEST_F(MenuFlow, TheGameOverScreenOffersAnotherRunOrTheMainMenu) {
    StartRunFromTheMainMenu();
    // Set before the run ends, so that the game-over screen has an amount to show: 12 becomes "+12
    // gems".
    run->coinsEarnedInGame = 12;
    run->OnGameOver();
    Settle();
    ASSERT_EQ(Current(), Menu::GameOverMenu);
    EXPECT_FALSE(Running());
    EXPECT_EQ(TextOf(Menu::GameOverMenu, "Title"), Content::Menus::RunOutcomeTitle::kDefeat);
    EXPECT_EQ(TextOf(Menu::GameOverMenu, "GemsValue"), "+12 gems");
    EXPECT_TRUE(Shown(Menu::GameOverMenu, "ScoreValue"));

    Tap(Menu::GameOverMenu, "PlayAgainButton");
    Settle();
    EXPECT_EQ(Current(), Menu::GameGuiMenu);
    EXPECT_TRUE(Running());
    EXPECT_EQ(state->Games, 7u);

    // The second run is ended as well, to reach the game-over screen again and try its other
    // button.
    run->OnGameOver();
    Settle();
    Tap(Menu::GameOverMenu, "HomeButton");
    Settle();
    EXPECT_EQ(Current(), Menu::MainMenu);
    EXPECT_FALSE(Running());
}

TEST_F(MenuFlow, TheGameOverScreenSaysHowTheRunEnded) {
    StartRunFromTheMainMenu();
    run->OnVictory();
    Settle();
    ASSERT_EQ(Current(), Menu::GameOverMenu);
    EXPECT_EQ(TextOf(Menu::GameOverMenu, "Title"), Content::Menus::RunOutcomeTitle::kVictory);
    // The shadow is a text object of its own, so it has to be given the same words as the title or
    // the two would differ on screen.
    EXPECT_EQ(TextOf(Menu::GameOverMenu, "TitleShadow"), Content::Menus::RunOutcomeTitle::kVictory);
    // After a level's end, playing again goes by the levels screen.
    Tap(Menu::GameOverMenu, "PlayAgainButton");
    Settle();
    ASSERT_EQ(Current(), Menu::LevelsMenu);
    Tap(Menu::LevelsMenu, "PlayButton");
    Settle();
    run->OnGameOver();
    Settle();
    // The earlier visit showed a victory; the title must follow the new outcome and not keep the
    // old words.
    EXPECT_EQ(TextOf(Menu::GameOverMenu, "Title"), Content::Menus::RunOutcomeTitle::kDefeat);
}

TEST_F(MenuFlow, TheGameOverTapCatcherIsThereForAListenerEachTimeTheScreenIsShown) {
    using Catcher = Product::UI::GameOverInputCapture;
    int taps = 0;
    // OnClick belongs to the class, not to one catcher, and the lambda refers to the local
    // counter. Each token is therefore removed before the test returns, or a later click would
    // reach a variable that no longer exists.
    const Platform::EventToken token = Catcher::OnClick.Add([&] { ++taps; });
    RunController();
    Open(Menu::GameOverMenu);
    ASSERT_TRUE(Shown(Menu::GameOverMenu, "TapCatcher"));
    // Beside the panel nothing else takes the tap.
    TapAt({80, 270});
    // The press and the release fall in separate frames but make one click.
    EXPECT_EQ(taps, 1);

    // Nobody listens: the catcher goes, and a tap reaches nothing.
    Catcher::OnClick.Remove(token);
    // The catcher is not told that its listener has gone, so it is given frames in which to
    // notice.
    Frames(2);
    EXPECT_FALSE(Shown(Menu::GameOverMenu, "TapCatcher"));

    // Shown again with a listener, it is back.
    const Platform::EventToken again = Catcher::OnClick.Add([&] { ++taps; });
    // Going by the main menu makes the game-over screen appear anew, this time with the listener
    // already added.
    manager->ToggleMenu(Menu::MainMenu);
    Settle();
    manager->ToggleMenu(Menu::GameOverMenu);
    Settle();
    EXPECT_TRUE(Shown(Menu::GameOverMenu, "TapCatcher"));
    TapAt({80, 270});
    EXPECT_EQ(taps, 2);
    Catcher::OnClick.Remove(again);
}

TEST_F(MenuFlow, TheInRunTouchSurfaceTakesEveryTouchButThePauseButtons) {
    StartRunFromTheMainMenu();
    const Platform::EventSystem& events = Platform::EventSystem::Of(runtime);
    GameObject& inputArea = Get(Menu::GameGuiMenu, "InputArea");
    // Both halves, and over the score and gems plates, which do not hold touches.
    for (const GameObject* over :
         {&Get(Menu::GameGuiMenu, "ScorePlate"), &Get(Menu::GameGuiMenu, "GemsPlate")}) {
        // The raycast gives the topmost object that accepts pointers. A plate that accepted them
        // would be returned here, and touches on it would be lost to the run.
        EXPECT_EQ(events.Raycast(CenterOf(*over)).gameObject, &inputArea) << over->name();
    }
    // One point in the left half, one in the right half and the exact middle of the 960 x 540
    // screen.
    for (Vector2 point : {Vector2{120, 200}, Vector2{840, 200}, Vector2{480, 270}}) {
        EXPECT_EQ(events.Raycast(point).gameObject, &inputArea);
    }
    GameObject& pause = Get(Menu::GameGuiMenu, "PauseButton");
    // The button has to lie above the touch surface, otherwise a run could not be paused by touch.
    EXPECT_EQ(events.Raycast(CenterOf(pause)).gameObject, &pause);
}

TEST_F(MenuFlow, SettingsSwitchTheMusicAndGoBackOverAStillBackdrop) {
    // Both settings are given a known value, since the taps below only flip them.
    state->IsMusicEnabled = true;
    state->IsSoundEnabled = true;
    Open(Menu::MainMenu);
    GameObject* backdrop = Part("MenuBackdrop");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(backdrop->activeSelf());

    Tap(Menu::MainMenu, "SettingsButton");
    // The backdrop never leaves the screen while the menus change.
    for (int i = 0; i < 70; ++i) {
        // 70 single frames, about 1.17 seconds, take the place of Settle: a backdrop that vanished
        // for one frame in the middle would go unseen if only the end were checked.
        Frames(1);
        ASSERT_TRUE(backdrop->activeSelf()) << "frame " << i;
    }
    ASSERT_EQ(Current(), Menu::SettingsMenu);

    auto& musicImage = *Get(Menu::SettingsMenu, "MusicButton").GetComponent<Platform::Image>();
    // The picture for "on" is kept so that the first tap can be shown to change it and the second
    // to bring the same one back.
    const auto onPicture = musicImage.sprite();
    Tap(Menu::SettingsMenu, "MusicButton");
    EXPECT_FALSE(state->IsMusicEnabled);
    EXPECT_NE(musicImage.sprite(), onPicture);
    Tap(Menu::SettingsMenu, "SoundButton");
    EXPECT_FALSE(state->IsSoundEnabled);
    Tap(Menu::SettingsMenu, "MusicButton");
    EXPECT_TRUE(state->IsMusicEnabled);
    EXPECT_EQ(musicImage.sprite(), onPicture);

    Tap(Menu::SettingsMenu, "BackButton");
    Settle();
    EXPECT_EQ(Current(), Menu::MainMenu);
    EXPECT_TRUE(backdrop->activeSelf());
}

TEST_F(MenuFlow, TheStatisticsShowTheRecordsOfThePlayerState) {
    state->Highscore = 12840;
    state->Games = 37;
    // 3725 seconds are 3600 + 120 + 5, so one hour, two minutes and five seconds: "1:02:05".
    state->MaxSecondsInGame = 3725;
    state->MaxCoinsInGame = 96;
    state->TotalCoinsEarned = 4310;
    Open(Menu::MainMenu);
    Tap(Menu::MainMenu, "StatisticsButton");
    Settle();
    ASSERT_EQ(Current(), Menu::StatisticsMenu);
    EXPECT_EQ(TextOf(Menu::StatisticsMenu, "BestScoreValue"), "12,840");
    EXPECT_EQ(TextOf(Menu::StatisticsMenu, "GamesValue"), "37");
    EXPECT_EQ(TextOf(Menu::StatisticsMenu, "LongestRunValue"), "1:02:05");
    EXPECT_EQ(TextOf(Menu::StatisticsMenu, "MostGemsValue"), "96");
    EXPECT_EQ(TextOf(Menu::StatisticsMenu, "TotalGemsValue"), "4,310");

    // Records change between visits: the next visit shows the new ones.
    Tap(Menu::StatisticsMenu, "BackButton");
    Settle();
    // 75 seconds are one minute and 15 seconds; below an hour the hours are left out, giving
    // "1:15".
    state->MaxSecondsInGame = 75;
    Tap(Menu::MainMenu, "StatisticsButton");
    Settle();
    EXPECT_EQ(TextOf(Menu::StatisticsMenu, "LongestRunValue"), "1:15");
}

TEST_F(MenuFlow, TheBackKeyWithNothingToGoBackToOffersToLeave) {
    Open(Menu::MainMenu);
    PressBack();
    Settle();
    // Asserted, because the taps that follow need the popup's buttons.
    ASSERT_TRUE(manager->IsPopupShown(Menu::ExitPopup));
    Tap(Menu::ExitPopup, "ExitNoButton");
    Settle();
    EXPECT_FALSE(manager->IsPopupShown(Menu::ExitPopup));
    EXPECT_FALSE(runtime.quitRequested());

    // A tap beside the panel closes it too.
    PressBack();
    Settle();
    TapAt({40, 500});
    Settle();
    EXPECT_FALSE(manager->IsPopupShown(Menu::ExitPopup));

    PressBack();
    Settle();
    // Accepting comes last, after the earlier rounds have shown that declining does not ask the
    // program to quit.
    Tap(Menu::ExitPopup, "ExitYesButton");
    EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(MenuFlow, InformationTextsShowTheirTextAndCloseOnlyWhenDismissible) {
    Open(Menu::MainMenu);
    // The second argument decides whether the player may close the text: true shows the OkButton,
    // false hides it.
    manager->ShowInfo("Not enough gems!", true, false);
    Settle();
    ASSERT_TRUE(manager->IsPopupShown(Menu::InformationPopup));
    EXPECT_EQ(TextOf(Menu::InformationPopup, "InfoText"), "Not enough gems!");
    EXPECT_TRUE(Shown(Menu::InformationPopup, "OkButton"));
    Tap(Menu::InformationPopup, "OkButton");
    Settle();
    EXPECT_FALSE(manager->IsPopupShown(Menu::InformationPopup));

    manager->ShowInfo("Signing in...", false, false);
    Settle();
    EXPECT_EQ(TextOf(Menu::InformationPopup, "InfoText"), "Signing in...");
    EXPECT_FALSE(Shown(Menu::InformationPopup, "OkButton"));
    // The same spot closes the exit popup in the test above; here it must do nothing, and only
    // HideInfo takes the text away.
    TapAt({40, 500});
    Settle();
    EXPECT_TRUE(manager->IsPopupShown(Menu::InformationPopup));
    manager->HideInfo();
    Settle();
    EXPECT_FALSE(manager->IsPopupShown(Menu::InformationPopup));
}

TEST_F(MenuFlow, TheSaveMeOfferShowsTheRunsPriceAndLapsesWhenItsCountdownEnds) {
    StartRunFromTheMainMenu();
    // Price and wallet are set before the popup is shown, and differ so that the two texts cannot
    // be mistaken for each other.
    run->saveMePrice = 3200;
    state->Coins = 12345;
    manager->ShowPopup(Menu::SaveMePopup, std::nullopt, false);
    Settle();
    ASSERT_TRUE(manager->IsPopupShown(Menu::SaveMePopup));
    EXPECT_EQ(TextOf(Menu::SaveMePopup, "SaveMePrice"), "3,200");
    EXPECT_EQ(TextOf(Menu::SaveMePopup, "WalletValue"), "12,345");
    // Counted from ShowPopup, the 1.2 seconds of Settle and this wait end 0.8 seconds short of the
    // countdown, so the popup is still up and shows its last second.
    Seconds(Content::Menus::SaveMePopupTemplate::kCountdownSeconds - 2);
    EXPECT_TRUE(manager->IsPopupShown(Menu::SaveMePopup));
    EXPECT_EQ(TextOf(Menu::SaveMePopup, "Seconds"), "1");
    // Two more seconds pass the end by 1.2 seconds, enough for the popup to have gone.
    Seconds(2);
    EXPECT_FALSE(manager->IsPopupShown(Menu::SaveMePopup));

    // Declined at once.
    manager->ShowPopup(Menu::SaveMePopup, std::nullopt, false);
    Settle();
    // A new offer starts its countdown afresh; it does not go on from where the first one stopped.
    EXPECT_EQ(TextOf(Menu::SaveMePopup, "Seconds"), "4");
    Tap(Menu::SaveMePopup, "NoThanksButton");
    EXPECT_FALSE(manager->IsPopupShown(Menu::SaveMePopup));
}

TEST_F(MenuFlow, TheFirstRunIsATutorialWhoseHintsLeaveAsThePlayerJumpsAndShoots) {
    using Content::Menus::TutorialOverlay;
    // The tutorial belongs to a player without any games, so the fixture's 5 is replaced before
    // the run starts.
    state->Games = 0;
    StartRunFromTheMainMenu();
    ASSERT_TRUE(Running());
    EXPECT_TRUE(run->showingTutorial);
    GameObject* overlay = Part(TutorialOverlay::kName);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->activeInHierarchy());
    GameObject* jump = overlay->FindChild("Jump");
    GameObject* shoot = overlay->FindChild("Shoot");
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(shoot, nullptr);
    // Drawn behind the in-run screen, so its touch surface stays on top.
    EXPECT_LT(overlay->GetSiblingIndex(), Screen(Menu::GameGuiMenu)->GetSiblingIndex());

    // The introduction first; the hints once it is over.
    EXPECT_FALSE(jump->activeSelf());
    EXPECT_FALSE(shoot->activeSelf());
    // This comes on top of the settling time already spent, so the introduction is over whichever
    // moment it began.
    Seconds(TutorialOverlay::kIntroSeconds);
    EXPECT_TRUE(jump->activeSelf());
    EXPECT_TRUE(shoot->activeSelf());
    EXPECT_EQ(overlay->FindChild("Jump/Text")->GetComponent<Platform::Text>()->text(), "Jump");
    EXPECT_EQ(overlay->FindChild("Shoot/Text")->GetComponent<Platform::Text>()->text(), "Shoot");

    // Only the jump hint may leave: each hint waits for its own event.
    Product::Gameplay::Player::OnJump.Raise();
    EXPECT_FALSE(jump->activeSelf());
    EXPECT_TRUE(shoot->activeSelf());

    // A pause takes the overlay away; back in the run, the hint still waiting is there.
    Tap(Menu::GameGuiMenu, "PauseButton");
    Settle();
    EXPECT_FALSE(overlay->activeInHierarchy());
    Tap(Menu::PauseMenu, "ResumeButton");
    Settle();
    EXPECT_TRUE(overlay->activeInHierarchy());
    EXPECT_FALSE(jump->activeSelf());
    EXPECT_TRUE(shoot->activeSelf());

    Product::Gameplay::Player::OnShoot.Raise(Vector2{0, 0}, Product::Weapon{});
    EXPECT_FALSE(shoot->activeSelf());
}

// The overlay's divider between the halves goes with the hints once the player has both
// jumped and shot, and stays away in the runs after.
TEST_F(MenuFlow, TheTutorialOverlayLeavesWithItsDividerOnceTheTutorialIsOver) {
    using Content::Menus::TutorialOverlay;
    state->Games = 0;
    StartRunFromTheMainMenu();
    Seconds(TutorialOverlay::kIntroSeconds);
    GameObject* overlay = Part(TutorialOverlay::kName);
    ASSERT_NE(overlay, nullptr);
    GameObject* divider = overlay->FindChild("Divider");
    ASSERT_NE(divider, nullptr);
    ASSERT_TRUE(divider->activeInHierarchy());

    Product::Gameplay::Player::OnJump.Raise();
    Product::Gameplay::Player::OnShoot.Raise(Vector2{0, 0}, Product::Weapon{});
    // As the run controller does on the second of the two.
    run->TutorialOver();
    Frames(1);
    EXPECT_FALSE(divider->activeInHierarchy());
    // Time alone must not bring the divider back, as it does bring the hints in after the
    // introduction.
    Seconds(3);
    EXPECT_FALSE(divider->activeInHierarchy());

    // Two further runs, named 2 and 3 in a failure's message.
    for (int later = 0; later < 2; ++later) {
        run->OnGameOver();
        Settle();
        Tap(Menu::GameOverMenu, "PlayAgainButton");
        Settle();
        ASSERT_TRUE(Running());
        EXPECT_FALSE(run->showingTutorial);
        EXPECT_FALSE(divider->activeInHierarchy()) << "run " << later + 2;
    }
}

TEST_F(MenuFlow, LaterRunsHaveNoTutorial) {
    // The smallest count that must not give a tutorial; with 0 the run is one.
    state->Games = 1;
    StartRunFromTheMainMenu();
    ASSERT_TRUE(Running());
    EXPECT_FALSE(run->showingTutorial);
    GameObject* overlay = Part(Content::Menus::TutorialOverlay::kName);
    ASSERT_NE(overlay, nullptr);
    // The overlay is loaded even without a tutorial, but stays switched off.
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(MenuFlow, TheBestScoreMarkerLeavesTheRunScreenOnceTheRunPassesTheBestScore) {
    state->Highscore = 1000;
    StartRunFromTheMainMenu();
    ASSERT_TRUE(Running());
    ASSERT_FALSE(run->highscoreBroken());
    EXPECT_TRUE(Shown(Menu::GameGuiMenu, "BestScore"));
    EXPECT_EQ(TextOf(Menu::GameGuiMenu, "BestValue"), "1,000");

    // The flag changes while the screen stays: the marker follows within a frame.
    state->Highscore = 0;
    // Without a player the score does not climb past 1000, so the best score is lowered to 0 and
    // the reset makes the run judge the flag again.
    run->ResetGame();
    ASSERT_TRUE(run->highscoreBroken());
    Frames(1);
    EXPECT_FALSE(Shown(Menu::GameGuiMenu, "BestScore"));
}

TEST_F(MenuFlow, TheFirstRunOfAllShowsNoBestScoreToBeat) {
    // With no best score yet the run starts at it, so it has passed it from the start.
    // The first visit opens straight into the run; the marker does not show even for the
    // first frame.
    state->Highscore = 0;
    RunController();
    // MoveMenuIn is called directly because Open would settle first, and the next checks must see
    // the screen before a frame has run.
    manager->MoveMenuIn(Menu::GameGuiMenu);
    ASSERT_TRUE(Running());
    ASSERT_TRUE(run->highscoreBroken());
    EXPECT_FALSE(Shown(Menu::GameGuiMenu, "BestScore"));
    Settle();
    EXPECT_FALSE(Shown(Menu::GameGuiMenu, "BestScore"));
}
