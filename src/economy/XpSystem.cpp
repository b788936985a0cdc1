/*
 * Tracks which experience level the player is in and the Xp totals at which it starts and ends.
 * Start rebuilds these shared static values from the saved XpLevel and XpProgress; after that
 * AdvanceToNextLevel moves them on step by step, each level starting where the last one ended. The
 * progress methods measure a total against that range, so they depend on the rebuild having run.
 * Calls that need the component or the player state throw when it is absent.
 */
#include "economy/XpSystem.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Zelkor::Gameplay {

namespace {

bool loggedNoExtraRewards = false;

GameState& State() {
    if (!GameState::instance) {
        throw Platform::InvalidOperationException("The XP system needs a player state");
    }
    return *GameState::instance;
}

}  // namespace

XpSystem* XpSystem::instance = nullptr;
XpSystem::Level XpSystem::currentLevel;
std::uint32_t XpSystem::startXp = 0;
std::uint32_t XpSystem::endXp = 0;

XpSystem& XpSystem::Instance() {
    if (!instance) throw Platform::InvalidOperationException("There is no XP system");
    return *instance;
}

void XpSystem::SetExtraLevelReward(Level& level, std::uint32_t currentLevelIndex) {
    const XpSystem& self = Instance();
    if (self.rewardsAfterAllLevels.empty()) {
        // Nothing to cycle through: the level gives nothing.
        level.reward = XpConfig::RewardType::Coins;
        level.rewardValue = 0;
        if (!loggedNoExtraRewards) {
            loggedNoExtraRewards = true;
            Platform::Log::Warning(
                "XP: there are no rewards after all levels; the extra levels give none");
        }
        return;
    }
    // The index counts from the first configured level, while the bonus counts from the first
    // extra one. With 10 configured levels and 3 entries, index 12 takes entry 12 % 3 = 0 and
    // beyond = 2, so a base of 50 with 10 more per level gives 70.
    const auto& entry =
        self.rewardsAfterAllLevels[currentLevelIndex % self.rewardsAfterAllLevels.size()];
    level.reward = entry.reward;
    const std::int64_t beyond =
        static_cast<std::int64_t>(currentLevelIndex) - static_cast<std::int64_t>(self.levels.size());
    level.rewardValue = static_cast<int>(entry.baseRewardValue + entry.additionalRewardValue * beyond);
}

void XpSystem::SetXpAccordingToState() {
    XpSystem& self = Instance();
    GameState& state = State();
    startXp = endXp = 0;
    std::uint32_t i = 0;
    for (; i < self.levels.size(); ++i) {
        currentLevel = self.levels[i];
        // Each pass opens the level where the previous one ended. With levels of 100 and 200
        // points and XpLevel 1, the loop stops at the range 100 to 300.
        startXp = endXp;
        endXp += currentLevel.points;
        if (i == state.XpLevel) break;
        // Reached for passed levels alone, as the break comes first. The hook takes no argument,
        // so currentLevel must already hold the level being checked.
        self.MakeSureCurrentLevelRewardWasGiven();
    }
    if (i == self.levels.size()) {
        startXp = endXp;
        std::uint32_t points = self.basePointsAfterAllLevels;
        endXp += points;
        // Continuing with 2 configured levels ending at 300, a base of 300, a step of 50 and
        // XpLevel 3: the first extra level spans 300 to 600, the second 600 to 950.
        while (i < state.XpLevel) {
            startXp = endXp;
            points += self.additionalPointsPerLevel;
            endXp += points;
            ++i;
        }
        currentLevel = Level{points, XpConfig::RewardType::Coins, 0};
        SetExtraLevelReward(currentLevel, i);
    }
    const double progress = std::clamp(static_cast<double>(state.XpProgress), 0.0, 1.0);
    // Xp is derived from the saved fraction, so changed level points keep the player's level and
    // relative progress. Half of the range 100 to 300 gives 200; fractions are cut off.
    state.Xp = static_cast<std::uint32_t>(startXp + (static_cast<double>(endXp) - startXp) * progress);
}

float XpSystem::AdvanceToNextLevel() {
    XpSystem& self = Instance();
    GameState& state = State();
    state.XpLevel += 1;
    if (state.XpLevel < self.levels.size()) {
        currentLevel = self.levels[state.XpLevel];
    } else {
        const auto beyond = static_cast<std::uint32_t>(state.XpLevel - self.levels.size());
        // Must agree with the loop in SetXpAccordingToState, or a reload would shift the range:
        // the second extra level has beyond = 1, so 300 + 50 = 350 points both ways.
        currentLevel = Level{self.basePointsAfterAllLevels + self.additionalPointsPerLevel * beyond,
                             XpConfig::RewardType::Coins, 0};
        SetExtraLevelReward(currentLevel, state.XpLevel);
    }
    startXp = endXp;
    endXp += currentLevel.points;
    // Advancing early lifts Xp to the new start, so the total never lies below the current level.
    if (state.Xp < startXp) state.Xp = startXp;
    const float p = GetProgress();
    state.XpProgress = std::min(p, 1.0f);
    return p;
}

float XpSystem::GetProgress() {
    return GetProgress(State().Xp);
}

float XpSystem::GetProgress(std::uint32_t totalPoints) {
    // A level of zero points has no range to divide by.
    if (startXp == endXp) return 0;
    // Computed in doubles because an unsigned total below startXp would wrap; here it turns
    // negative and is clamped to 0.
    const auto p = static_cast<float>((static_cast<double>(totalPoints) - startXp) /
                                      (static_cast<double>(endXp) - startXp));
    return std::clamp(p, 0.0f, 1.0f);
}

float XpSystem::UpdateProgress() {
    return UpdateProgress(State().Xp);
}

float XpSystem::UpdateProgress(std::uint32_t totalPoints) {
    const float p = GetProgress(totalPoints);
    // Only the fraction is stored; a total passed in does not change Xp.
    State().XpProgress = p;
    return p;
}

void XpSystem::GrantCurrentLevelReward() {
    Instance().GrantLevelReward(currentLevel);
    GameStateManager::Save();
}

void XpSystem::Awake() {
    instance = this;
}

void XpSystem::Start() {
    SetXpAccordingToState();
}

void XpSystem::OnDestroy() {
    // A newer system may have taken over the instance, which must then survive this one's end.
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Gameplay
