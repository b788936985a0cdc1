#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
class GameObject;
class LocalGamesService;
class Text;
}  // namespace Platform

namespace Zelkor::Social::UI {

// The local games service's own screens, drawn over everything while the service shows
// one: the sign-in sheet ("Sign in" / "Cancel"), the achievements screen (every
// achievement's title, locked or unlocked) and the leaderboard screen (the best score kept
// per leaderboard), the last two closed by their close button. The back key cancels the
// sheet and closes the screens. While one shows, the game is paused (and resumed after
// only when the screen paused it) and the menus under it take no input, even when a popup
// moving in under it (such as "Signing in...") ends its transition.
class GamesServiceScreen : public Platform::Component {
public:
    static constexpr const char* SIGN_IN_BUTTON = "GamesSignInButton";
    static constexpr const char* CANCEL_BUTTON = "GamesCancelButton";
    static constexpr const char* CLOSE_BUTTON = "GamesCloseButton";
    static constexpr const char* SIGN_IN_SHEET = "GamesSignInSheet";
    static constexpr const char* ACHIEVEMENTS_SCREEN = "GamesAchievementsScreen";
    static constexpr const char* LEADERBOARD_SCREEN = "GamesLeaderboardScreen";
    static constexpr std::string_view UNLOCKED_TEXT = "Unlocked";
    static constexpr std::string_view LOCKED_TEXT = "Locked";
    static constexpr std::string_view NO_SCORE_TEXT = "No score yet";

    // One line of a list: a title and its state (or score).
    struct Row {
        Platform::GameObject* object = nullptr;
        Platform::Text* title = nullptr;
        Platform::Text* value = nullptr;
    };

    // Scene: the three screens and their parts; the lists show as many rows as they have.
    Platform::GameObject* signInSheet = nullptr;
    Platform::GameObject* achievementsScreen = nullptr;
    Platform::GameObject* leaderboardScreen = nullptr;
    Platform::Button* signInButton = nullptr;
    Platform::Button* cancelButton = nullptr;
    std::vector<Platform::Button*> closeButtons;
    std::vector<Row> achievementRows;
    std::vector<Row> leaderboardRows;
    // The colours of an achievement's state.
    Platform::Color unlockedColor = Platform::Color::White();
    Platform::Color lockedColor = Platform::Color::White();
    // Who signs in, on the sheet, and the signed-in player's name over the lists (optional).
    Platform::Text* signInPlayer = nullptr;
    Platform::Text* achievementsPlayer = nullptr;
    Platform::Text* leaderboardPlayer = nullptr;

    // The live screens, published when they wake; null otherwise.
    static GamesServiceScreen* instance;

    // The name of the screen shown ("GamesSignInSheet", ACHIEVEMENTS_SCREEN or
    // LEADERBOARD_SCREEN), empty when none is.
    std::string shownName() const;
    // The rows the shown list holds, "title: value" each.
    std::vector<std::string> ShownRows() const;

    // The local service behind the games-service manager, or null.
    static Platform::LocalGamesService* Service();

    // Binds the buttons and hides every screen.
    void Awake() override;
    // Follows the service's shown screen; the back key answers as cancel / close.
    void Update() override;
    // Gives back the pause and the menus' input it took.
    void OnDestroy() override;

private:
    enum class Shown { None, SignIn, Achievements, Leaderboards };

    void Show(Shown shown, const Platform::LocalGamesService& service);
    void Hide();
    void FillAchievements(const Platform::LocalGamesService& service);
    void FillLeaderboards(const Platform::LocalGamesService& service);
    void Back();
    // Takes the menus' input again when a menu transition under the screen gave it back.
    void KeepMenusLocked();

    Shown shown_ = Shown::None;
    bool pausedGame_ = false;
    bool lockedMenus_ = false;
    Platform::EventToken frameToken_ = 0;
};

}  // namespace Zelkor::Social::UI
