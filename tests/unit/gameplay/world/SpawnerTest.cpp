#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ObstaclesTestSupport.h"
#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/Spawner.h"
#include "gameplay/world/TriggerClearCheck.h"

using namespace ObstacleTesting;
using Product::DifficultyConfig;
using Product::Gameplay::Spawner;

namespace {

// Records where it was laid out.
class RecordingConstruct : public Product::Gameplay::IConstruct {
public:
    explicit RecordingConstruct(float halfWidth) : halfWidth_(halfWidth) {}
    const std::string& Name() const override { return name_; }
    int MinLevel() const override { return 1; }
    int MaxLevel() const override { return 100; }
    float HalfWidth() const override { return halfWidth_; }
    // Keeps the origin instead of building anything, so the number of entries is the number of
    // constructs laid out.
    void Spawn(Platform::Vector2 origin) override { origins.push_back(origin); }
    std::vector<Platform::Vector2> origins;

private:
    std::string name_ = "recorder";
    float halfWidth_;
};

class SpawnerTest : public ObstaclesTest {
protected:
    SpawnerTest() {
        construct = std::make_shared<RecordingConstruct>(2.5f);
        // The construct list and the difficulty are static, so each test sets them afresh;
        // otherwise one test's difficulty would carry over into the next.
        DifficultyConfig::obstacleConstructs = {construct};
        DifficultyConfig::Reset();

        Platform::GameObject* checkObject = Thing("ClearCheck", {20, 1, 0});
        clear = &checkObject->AddComponent<Zelkor::Gameplay::TriggerClearCheck>();
        clear->SetEnabled(false);  // the test says whether the area is clear
        Platform::GameObject* triggerObject = Thing("Spacing", {20, 1, 0});
        trigger = &triggerObject->AddComponent<Platform::BoxCollider2D>();
        trigger->SetIsTrigger(true);

        // The spawner stays inactive until both references are set, because it takes
        // spacingTriggerX from the trigger.
        Platform::GameObject* spawnerObject = Inactive("Spawner", {18, 0.5f, 0});
        spawner = &spawnerObject->AddComponent<Spawner>();
        spawner->clearCheck = clear;
        spawner->spacingTrigger = trigger;
        spawnerObject->SetActive(true);
    }

    std::shared_ptr<RecordingConstruct> construct;
    Zelkor::Gameplay::TriggerClearCheck* clear = nullptr;
    Platform::Collider* trigger = nullptr;
    Spawner* spawner = nullptr;
};

}  // namespace

TEST_F(SpawnerTest,
       WhileClearItLaysOutOneConstructPerFrameHalfItsWidthAheadAndRaisesTheDifficulty) {
    EXPECT_FLOAT_EQ(spawner->spacingTriggerX, 20);
    EXPECT_TRUE(spawner->isWaitingForSpacing);
    clear->isClear = true;
    Frames(3);
    ASSERT_EQ(construct->origins.size(), 3u);
    for (Platform::Vector2 origin : construct->origins) {
        // The spawner's x of 18 plus the half width of 2.5.
        EXPECT_FLOAT_EQ(origin.x, 20.5f);
        EXPECT_FLOAT_EQ(origin.y, 0.5f);
    }
    EXPECT_EQ(DifficultyConfig::difficulty.difficulty, 3);
    EXPECT_TRUE(spawner->isWaitingForSpacing);

    clear->isClear = false;
    Frames(5);
    EXPECT_EQ(construct->origins.size(), 3u);
    EXPECT_EQ(DifficultyConfig::difficulty.difficulty, 3);
}

TEST_F(SpawnerTest, ASecondClearStepInAFrameMovesTheSpacingTriggerAGapAheadUntilTheFrameEnds) {
    clear->isClear = true;
    // Direct calls put two physics steps in a row with no Update between them.
    spawner->FixedUpdate();
    EXPECT_EQ(construct->origins.size(), 1u);
    EXPECT_FALSE(spawner->isWaitingForSpacing);

    // Difficulty 1 inside the first wave: a gap of the range (4 to 4, shrunk once by 1).
    spawner->FixedUpdate();
    EXPECT_EQ(construct->origins.size(), 1u);
    // 22 is 4 ahead of the spawner at 18, and the trigger also takes the spawner's height.
    EXPECT_FLOAT_EQ(trigger->transform().position().x, 22);
    EXPECT_FLOAT_EQ(trigger->transform().position().y, 0.5f);
    EXPECT_TRUE(spawner->isWaitingForSpacing);

    // The frame puts it back where it started and re-arms the spawner.
    spawner->isWaitingForSpacing = false;
    spawner->Update();
    EXPECT_FLOAT_EQ(trigger->transform().position().x, 20);
    // Only x is restored: y stays at 0.5, not the 1 the trigger was created with.
    EXPECT_FLOAT_EQ(trigger->transform().position().y, 0.5f);
    EXPECT_TRUE(spawner->isWaitingForSpacing);
}

TEST_F(SpawnerTest, TheFirstGapOfAWaveIsTheLongOne) {
    clear->isClear = true;
    // Clearing the flag by hand reaches the gap step without laying out a construct, so the
    // difficulty is still 0.
    spawner->isWaitingForSpacing = false;
    // Difficulty 0 is the start of the first wave.
    spawner->FixedUpdate();
    // 6 ahead of the spawner at 18, against 4 inside the wave.
    EXPECT_FLOAT_EQ(trigger->transform().position().x, 24);
}

// A temple at x 40, 7 wide: its front is at 36.5. The spawner walks on one unit a frame
// from 18 with its area always clear, laying a construct 5 wide every frame.
TEST_F(SpawnerTest, NothingIsLaidAtOrPastTheTemplesFrontUntilTheNextRun) {
    Platform::GameObject* templeObject = Thing("Temple", {40, 0, 0});
    auto& temple = templeObject->AddComponent<Product::Gameplay::LevelEnd>();
    temple.halfWidth = 3.5f;
    spawner->levelEnd = &temple;
    clear->isClear = true;
    auto walk = [this](float from, float to) {
        for (float x = from; x <= to; x += 1) {
            spawner->transform().SetPosition({x, 0.5f, 0});
            Frames(1);
        }
    };
    walk(18, 60);
    // From 18 to 31: the last ends at 36, short of the front; 32 would end at 37.
    ASSERT_EQ(construct->origins.size(), 14u);
    for (Platform::Vector2 origin : construct->origins) EXPECT_LT(origin.x + 2.5f, 36.5f);
    EXPECT_FLOAT_EQ(construct->origins.back().x, 33.5f);
    EXPECT_TRUE(spawner->stoppedAtTemple());

    // Enabled again for the next run, with the temple further on, it lays out up to it.
    temple.transform().SetPosition({100, 0, 0});
    spawner->gameObject().SetActive(false);
    spawner->gameObject().SetActive(true);
    EXPECT_FALSE(spawner->stoppedAtTemple());
    walk(61, 100);
    EXPECT_EQ(construct->origins.size(), 14u + 31u);  // 61 to 91, ending at 96 < 96.5
    // Without a temple (the last level) nothing stops it.
    templeObject->SetActive(false);
    spawner->gameObject().SetActive(false);
    spawner->gameObject().SetActive(true);
    walk(101, 110);
    EXPECT_EQ(construct->origins.size(), 14u + 31u + 10u);
}
