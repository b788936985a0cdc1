#pragma once

#include <cstdint>
#include <vector>

#include "economy/XpConfig.h"
#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// Experience levels over the player state's experience total (Xp): the configured levels,
// then endless extra levels whose points grow by a fixed step and whose rewards cycle
// through rewardsAfterAllLevels. Keeps the current level and the totals at which it starts
// and ends, and the progress inside it (XpProgress). Abstract: a game that wants active
// levels derives from it and gives the rewards.
//
// With no rewardsAfterAllLevels an extra level gives no reward (a coin reward of 0), and
// that is logged once as a warning.
class XpSystem : public Platform::Component {
public:
    struct Level {
        std::uint32_t points = 0;  // experience needed to complete it
        XpConfig::RewardType reward = XpConfig::RewardType::Coins;
        int rewardValue = 0;
    };
    struct RewardValueAfterAllLevels {
        XpConfig::RewardType reward = XpConfig::RewardType::Coins;
        int baseRewardValue = 0;
        int additionalRewardValue = 0;
    };

    static XpSystem* instance;

    // Scene values.
    std::vector<Level> levels;
    std::uint32_t basePointsAfterAllLevels = 0;
    std::uint32_t additionalPointsPerLevel = 0;
    std::vector<RewardValueAfterAllLevels> rewardsAfterAllLevels;

    static Level currentLevel;
    static std::uint32_t startXp;
    static std::uint32_t endXp;

    // Rebuilds currentLevel, startXp and endXp from XpLevel (making sure every passed
    // configured level's reward was given) and rewrites Xp from XpProgress.
    static void SetXpAccordingToState();
    // Moves to the next level; returns the progress in it.
    static float AdvanceToNextLevel();
    // The progress of Xp (or of `totalPoints`) inside the current level, 0..1.
    static float GetProgress();
    static float GetProgress(std::uint32_t totalPoints);
    // As GetProgress, stored in XpProgress.
    static float UpdateProgress();
    static float UpdateProgress(std::uint32_t totalPoints);
    // Gives the current level's reward and saves the player state.
    static void GrantCurrentLevelReward();
    // The reward of the extra level at `currentLevelIndex` (counted from the first
    // configured level).
    static void SetExtraLevelReward(Level& level, std::uint32_t currentLevelIndex);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void GrantLevelReward(const Level& level) = 0;
    virtual void MakeSureCurrentLevelRewardWasGiven() = 0;

private:
    static XpSystem& Instance();
};

}  // namespace Zelkor::Gameplay
