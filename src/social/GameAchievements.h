#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "social/GooglePlayAchievements.h"

namespace Product::Social {

// The game's achievements: score thresholds and total-coins thresholds. Unlocks that
// waited for a sign-in go out when the player signs in.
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

private:
    Platform::EventToken loggedInToken_ = 0;
};

}  // namespace Product::Social
