#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/GameOverMenu", shown at the end of a run:
//   "TapCatcher"       the game-over tap catcher behind everything (GameOverInputCapture;
//                      it switches itself off while nothing listens to it, and comes back
//                      each time the screen is drawn)
//   "Panel"            the result panel; its title says "Game over" or "Temple reached!"
//     "ScoreValue"     the run's score, large
//     "NewBest"        a star badge "New best!" when the run passed the best score
//     "BestScore"      otherwise a cup and the best score ("BestValue")
//     "GemsValue"      the run's gems ("+12 gems"), counted up from 0
//     "PlayAgainButton" a new run (the in-run menu)
//     "HomeButton"     the main menu
//   "WalletPlate"      top right: all the player's gems ("WalletValue")
class GameOverMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/GameOverMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
