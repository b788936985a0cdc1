/*
 * Checks when the saver component writes the state: on pause, on quit and at the end of a headless
 * run, but not on resume. The tests change the current record, let the runtime deliver the event
 * and read the file back, without calling Save themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameStateManagerTestSupport.h"
#include "platform/backends/headless/HeadlessFrontEnd.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "state/GameStateSaver.h"

namespace {

using StateManagerTest::ManagerTest;
using Zelkor::GameState;
using Zelkor::GameStateManager;
using Zelkor::GameStateSaver;
namespace fs = std::filesystem;

class GameStateSaverTest : public ManagerTest {
protected:
    // The base SetUp comes first because the object needs its runtime. NewProcess would destroy
    // that runtime, so these tests call Load directly instead of LaunchAt.
    void SetUp() override {
        ManagerTest::SetUp();
        Platform::GameObject::Create("services")->AddComponent<GameStateSaver>();
    }
};

TEST_F(GameStateSaverTest, PausingSavesAndResumingDoesNot) {
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    GameState::instance->Coins = 70;
    runtime->SetApplicationPaused(true);
    EXPECT_EQ(Stored(StatePath())->Coins, 70u);

    GameState::instance->Coins = 71;
    // Coins is 71 in memory by now; the 70 still in the file shows that resuming wrote nothing.
    runtime->SetApplicationPaused(false);
    EXPECT_EQ(Stored(StatePath())->Coins, 70u);
}

TEST_F(GameStateSaverTest, QuittingSavesTheVisitBookkeeping) {
    WriteBytes(StatePath(), Encode([](GameState& s) { s.Visits = 6; }));
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    EXPECT_EQ(Stored(StatePath())->Visits, 6u);  // the load itself does not save
    GameState::OwnedWeapons.insert("com.zelkor.mirkzal.bow");
    runtime->DeliverQuit();
    const auto stored = Stored(StatePath());
    EXPECT_EQ(stored->Visits, 7u);
    EXPECT_EQ(stored->LastVisitDate, GameState::LocalToday);
    EXPECT_EQ(stored->_OwnedWeapons, std::vector<std::string>{"com.zelkor.mirkzal.bow"});
}

// The run stops at its limit of three frames, and that end alone has to trigger the save.
TEST_F(GameStateSaverTest, TheEndOfAHeadlessRunSaves) {
    WriteBytes(StatePath(), Encode([](GameState& s) { s.Visits = 2; }));
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    GameState::instance->Highscore = 345;
    Platform::HeadlessFrontEnd frontEnd;
    Platform::RunLimits limits;
    limits.frames = 3;
    EXPECT_EQ(frontEnd.Run(*runtime, limits), 3);
    const auto stored = Stored(StatePath());
    EXPECT_EQ(stored->Visits, 3u);
    EXPECT_EQ(stored->Highscore, 345u);
}

TEST_F(GameStateSaverTest, WithoutAStateNothingIsWritten) {
    runtime->SetApplicationPaused(true);
    runtime->DeliverQuit();
    EXPECT_FALSE(fs::exists(StatePath()));
}

// The component was created before the scene change and must still receive the quit after it.
TEST_F(GameStateSaverTest, ItStaysAcrossSceneLoads) {
    runtime->RegisterScene("next", [](Platform::Scene&) {});
    runtime->LoadScene("next");
    GameStateManager::Load();
    ASSERT_TRUE(GameState::instance);
    GameState::instance->Coins = 5;
    runtime->DeliverQuit();
    EXPECT_EQ(Stored(StatePath())->Coins, 5u);
}

}  // namespace
