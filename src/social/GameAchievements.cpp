/*
 * Keeps two threshold lists, each with its own progress index, and hands reported values to the
 * inherited granting code.
 */
#include "social/GameAchievements.h"

#include "social/GooglePlayManager.h"

namespace Product::Social {

using Zelkor::Social::GooglePlayManager;

GameAchievements* GameAchievements::instance = nullptr;

void GameAchievements::GrantScoreAchievementIfEligible(int score) {
    if (instance == nullptr) return;
    GrantAchievementIfEligible(score, instance->scoreAchievements);
}

void GameAchievements::GrantCoinsAchievementIfEligible(std::uint32_t coins) {
    if (instance == nullptr) return;
    GrantAchievementIfEligible(coins, instance->coinsAchievements);
}

void GameAchievements::Awake() {
    instance = this;
    // The handler captures `this`, so OnDestroy has to remove it by this token before the object
    // is gone.
    loggedInToken_ = GooglePlayManager::OnLoggedIn.Add([this] {
        GrantWaiting(scoreAchievements);
        GrantWaiting(coinsAchievements);
    });
}

void GameAchievements::OnDestroy() {
    // Removed even when another object has become `instance`, since each one registered its own
    // handler.
    GooglePlayManager::OnLoggedIn.Remove(loggedInToken_);
    if (instance == this) instance = nullptr;
}

}  // namespace Product::Social
