// Experience levels over the player's experience total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/XpSystem.h"
#include "platform/core/Log.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "support/TempDir.h"

using Zelkor::GameState;
using Zelkor::Gameplay::XpConfig;
using Zelkor::Gameplay::XpSystem;

namespace {

// A game's level component: records the rewards it is asked to give.
class RecordingXp : public XpSystem {
public:
    // Filled by GrantLevelReward, so a test can tell which level was paid out from the reward
    // value alone.
    std::vector<int> granted;            // rewardValue of each granted level
    std::vector<std::uint32_t> ensured;  // points of each level whose reward was made sure of

protected:
    void GrantLevelReward(const Level& level) override { granted.push_back(level.rewardValue); }
    void MakeSureCurrentLevelRewardWasGiven() override { ensured.push_back(currentLevel.points); }
};

class XpTest : public ::testing::Test {
protected:
    // Declared before xp, so it is destroyed after it; the directory still exists while the
    // destructor body and the other members are torn down.
    TestSupport::TempDir dir;
    RecordingXp xp;
    // A bare pointer out of the shared_ptr that Create returns. It stays valid only while
    // something else owns the state; the destructor lets go of GameState::instance.
    GameState* state = nullptr;

    XpTest() {
        // The paths are set before the state is created, so the save made in the reward test lands
        // in the temporary directory.
        Zelkor::GameStateManager::SetDataPaths(dir.Path().string(), dir.Path().string());
        state = GameState::Create().get();
        xp.Awake();
        // The points are lengths of levels, not totals. The three levels therefore start at 0, 100
        // and 300, and the first extra level starts at 600.
        xp.levels = {{100, XpConfig::RewardType::Coins, 10},
                     {200, XpConfig::RewardType::Coins, 20},
                     {300, XpConfig::RewardType::Coins, 30}};
        // An extra level's length grows with its index: 500 + 50 x (index - 3), so index 3 is 500
        // long, index 4 is 550 and index 5 is 600.
        xp.basePointsAfterAllLevels = 500;
        xp.additionalPointsPerLevel = 50;
        // Each entry holds a type, a base value and an increase per extra level. The entries are
        // used in turn by level index modulo their number.
        xp.rewardsAfterAllLevels = {{XpConfig::RewardType::Coins, 40, 5},
                                    {XpConfig::RewardType::Coins, 100, 1}};
    }
    ~XpTest() override {
        // These are process-wide, so they are undone here to keep one test's component, state and
        // paths out of the next.
        xp.OnDestroy();
        GameState::instance.reset();
        Zelkor::GameStateManager::Reset();
    }
};

}  // namespace

// Only the level index and the progress are given; the bounds and the total must come out of them.
// For index 5 the start is 600 + 500 + 550 = 1650, the end 2250, and half way is 1950.
TEST_F(XpTest, TheStateRebuildsTheLevelAndTheTotal) {
    struct Case {
        std::uint32_t level;
        float progress;
        std::uint32_t start, end, xp;
        // The lengths of the configured levels already passed, in order. Extra levels add nothing,
        // so index 5 still lists just three.
        std::vector<std::uint32_t> ensured;
    };
    const std::vector<Case> cases = {
        {0, 0.5f, 0, 100, 50, {}},
        {1, 0.25f, 100, 300, 150, {100}},
        {2, 2.0f, 300, 600, 600, {100, 200}},     // progress clamped to 1
        {3, -1.0f, 600, 1100, 600, {100, 200, 300}},  // the first extra level, clamped to 0
        {5, 0.5f, 1650, 2250, 1950, {100, 200, 300}},  // extra levels of 500, 550 and 600
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("XpLevel " + std::to_string(c.level));
        // The recorder only appends, so without this each case would also see the levels of the
        // cases before it.
        xp.ensured.clear();
        state->XpLevel = c.level;
        state->XpProgress = c.progress;
        XpSystem::SetXpAccordingToState();
        EXPECT_EQ(XpSystem::startXp, c.start);
        EXPECT_EQ(XpSystem::endXp, c.end);
        // The total is the start plus the clamped progress times the length: 100 + 0.25 x 200 =
        // 150 for level 1.
        EXPECT_EQ(state->Xp, c.xp);
        EXPECT_EQ(XpSystem::currentLevel.points, c.end - c.start);
        EXPECT_EQ(xp.ensured, c.ensured);
    }
}

TEST_F(XpTest, AFirstLevelOfAThousandAtHalfWayIsFiveHundred) {
    xp.levels = {{1000, XpConfig::RewardType::Coins, 0}};
    state->XpLevel = 0;
    state->XpProgress = 0.5f;
    XpSystem::SetXpAccordingToState();
    EXPECT_EQ(state->Xp, 500u);
}

TEST_F(XpTest, ExtraLevelsCycleTheirRewards) {
    // Index 5 takes entry 5 % 2 = 1: 100 + 1 x (5 - 3).
    state->XpLevel = 5;
    XpSystem::SetXpAccordingToState();
    EXPECT_EQ(XpSystem::currentLevel.rewardValue, 102);
    XpSystem::Level level;
    XpSystem::SetExtraLevelReward(level, 4);  // entry 0: 40 + 5 x 1
    EXPECT_EQ(level.rewardValue, 45);
    state->Version = "1.1.06";
    XpSystem::GrantCurrentLevelReward();
    // Still 102: the call for index 4 wrote to the local level and left currentLevel alone.
    EXPECT_EQ(xp.granted, std::vector<int>{102});
    EXPECT_FALSE(Zelkor::GameStateManager::path().empty());
    EXPECT_TRUE(std::filesystem::exists(Zelkor::GameStateManager::path()));  // and saved
}

TEST_F(XpTest, AdvancingMovesTheTotalsAndKeepsTheProgress) {
    state->XpLevel = 2;
    state->XpProgress = 0;
    XpSystem::SetXpAccordingToState();  // level 300..600, Xp 300
    // 50 points past the end of level 2. They carry over, giving (650 - 600) / 500 = 0.1 in the
    // next level.
    state->Xp = 650;
    float p = XpSystem::AdvanceToNextLevel();  // the first extra level, 600..1100
    EXPECT_EQ(state->XpLevel, 3u);
    EXPECT_EQ(XpSystem::startXp, 600u);
    EXPECT_EQ(XpSystem::endXp, 1100u);
    EXPECT_FLOAT_EQ(p, 0.1f);
    EXPECT_FLOAT_EQ(state->XpProgress, 0.1f);
    EXPECT_EQ(XpSystem::currentLevel.rewardValue, 100 + 1 * 0);  // entry 3 % 2 = 1

    state->Xp = 100;  // below the new start: raised to it
    p = XpSystem::AdvanceToNextLevel();  // 1100..1650
    EXPECT_EQ(XpSystem::endXp - XpSystem::startXp, 550u);
    EXPECT_EQ(state->Xp, 1100u);
    EXPECT_FLOAT_EQ(p, 0);
}

TEST_F(XpTest, ProgressIsClampedAndZeroForAnEmptyLevel) {
    // The bounds are set by hand, so the formula is tested apart from the level table: (200 - 100)
    // / (300 - 100) = 0.5.
    XpSystem::startXp = 100;
    XpSystem::endXp = 300;
    EXPECT_FLOAT_EQ(XpSystem::GetProgress(200), 0.5f);
    EXPECT_FLOAT_EQ(XpSystem::GetProgress(50), 0);
    EXPECT_FLOAT_EQ(XpSystem::GetProgress(900), 1);
    // Unlike GetProgress, this also stores its result in the state.
    EXPECT_FLOAT_EQ(XpSystem::UpdateProgress(250), 0.75f);
    EXPECT_FLOAT_EQ(state->XpProgress, 0.75f);
    // Start and end are now equal, so a plain division would be 0 / 0; the result must be 0.
    XpSystem::endXp = 100;
    EXPECT_FLOAT_EQ(XpSystem::GetProgress(100), 0);
}

TEST_F(XpTest, WithoutRewardsAfterAllLevelsExtraLevelsGiveNothingAndSaySo) {
    xp.rewardsAfterAllLevels.clear();
    std::vector<std::string> warnings;
    // The callback holds a reference to the local vector, so it must be unsubscribed before the
    // test returns.
    const auto token = Platform::Log::Subscribe([&](const Platform::LogMessage& m) {
        if (m.kind == Platform::LogKind::Warning) warnings.push_back(m.text);
    });
    state->XpLevel = 4;
    XpSystem::SetXpAccordingToState();
    EXPECT_EQ(XpSystem::currentLevel.points, 550u);
    EXPECT_EQ(XpSystem::currentLevel.rewardValue, 0);
    // A second extra level without rewards, which must not add a second warning.
    XpSystem::AdvanceToNextLevel();
    EXPECT_EQ(XpSystem::currentLevel.rewardValue, 0);
    // Done before the ASSERT below, which returns from the test when it fails and would leave the
    // callback pointing at a dead vector.
    Platform::Log::Unsubscribe(token);
    // Once for the launch; no other test here reaches an extra level without rewards.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no rewards after all levels"), std::string::npos);
}
