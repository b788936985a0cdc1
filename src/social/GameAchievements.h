#pragma once

#include <cstdint>

#include "social/GooglePlayAchievements.h"

namespace Product::Social {

// The game's achievements: score thresholds and total-coins thresholds.
class GameAchievements : public Zelkor::Social::GooglePlayAchievements {
public:
    static GameAchievements* instance;

    Zelkor::Social::GooglePlayAchievements::AchievementsList scoreAchievements;
    Zelkor::Social::GooglePlayAchievements::AchievementsList coinsAchievements;

    // Nothing without an instance.
    static void GrantScoreAchievementIfEligible(int score);
    static void GrantCoinsAchievementIfEligible(std::uint32_t coins);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Product::Social
