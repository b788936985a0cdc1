#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content {

// The games service's own screens: a root canvas in front of the menus, the effects and
// the store's sheet with the GamesServiceScreen and its parts, each over a shade that
// takes every pointer: "GamesSignInSheet" ("GamesSignInButton", "GamesCancelButton"),
// "GamesAchievementsScreen" and "GamesLeaderboardScreen" (rows of a title and a state or
// score, and "GamesCloseButton"). Drawn in the service's own plain style, not the game's.
class GamesServiceScreenBuilder {
public:
    static constexpr const char* kName = "GamesServiceCanvas";
    // In front of the UI (0), the effects (10) and the store's sheet (20); behind the
    // house ads (30).
    static constexpr int kSortingOrder = 25;
    static constexpr int kAchievementRows = 8;
    static constexpr int kLeaderboardRows = 4;

    static Platform::GameObject& Build();
};

}  // namespace Content
