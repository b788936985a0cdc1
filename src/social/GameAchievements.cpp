#include "social/GameAchievements.h"

// Placeholder bodies: the achievements work replaces them.
namespace Product::Social {

GameAchievements* GameAchievements::instance = nullptr;

void GameAchievements::GrantScoreAchievementIfEligible(int) {}
void GameAchievements::GrantCoinsAchievementIfEligible(std::uint32_t) {}
void GameAchievements::Awake() { instance = this; }
void GameAchievements::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Product::Social
