#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// "Menus/MainMenu", the home of the game, over the menu backdrop. Showing it puts the
// world back at the level start (a GameRestarter), so a run left from the pause menu ends.
//   "Title", "Tagline"   the game's name, top left
//   "PlayButton"         a run (the in-run menu)
//   "SettingsButton"     the settings menu
//   "StatisticsButton"   the statistics menu
//   "CreditsButton"      the credits menu
//   "WalletPlate"        top right: the player's gems ("WalletValue")
//   "BestPlate"          under it: the best score ("BestValue")
class MainMenuTemplate {
public:
    static constexpr const char* kPath = "Menus/MainMenu";
    static void Build(Platform::GameObject& root);
};

}  // namespace Content::Menus
