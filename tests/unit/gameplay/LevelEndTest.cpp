/*
 * Drives LevelEnd frame by frame inside a Platform::Runtime and checks which events it raises and
 * when. The fixture builds the level table, an inactive temple and two bodies, and subscribes to
 * the three static events. A test calls Reset to place and activate the temple, moves a body onto
 * it with MoveTo and lets time pass with Frames. Raised events land in the journal as
 * "name@frame", which FrameOf and CountOf read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/world/LevelEnd.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "state/GameState.h"

using Product::LevelsConfig;
using Product::Gameplay::LevelEnd;
using Zelkor::GameState;

namespace {

// Serves as the fixed step and as the length given to Runtime::Frame, so delays convert directly
// to frame counts: 0.5 s is 30 frames.
constexpr double kFrame = 1.0 / 60.0;

// A temple (trigger box and skeleton with a skin per level) under three levels, a player
// object, and a wheel: a separate body that reaches the temple. The events' raises are
// journaled with the frame they came in.
class LevelEndTest : public ::testing::Test {
protected:
    LevelEndTest() {
        runtime.clock().SetFixedDeltaTime(kFrame);
        state->CurrentLevel = 1;

        Platform::GameObject* levelsObject = Platform::GameObject::Create("levels");
        levelsObject->SetActive(false);
        LevelsConfig& levels = levelsObject->AddComponent<LevelsConfig>();
        levels.levelsAsset.clear();
        levels.levels = {{0, 500, 0, "sand"}, {1, 700, 0, "moss"}, {2, 900, 0, "ice"}};
        levelsObject->SetActive(true);

        Platform::GameObject* temple = Platform::GameObject::Create("temple");
        temple->SetActive(false);
        // With the 1 by 4 box the temple reaches from y -0.5 to 3.5, so after Reset(0) a circle of
        // radius 0.4 centred at (0, 0) overlaps it.
        temple->transform().SetPosition({0, 1.5f, 0});
        Platform::BoxCollider2D& box = temple->AddComponent<Platform::BoxCollider2D>();
        box.SetSize({1, 4});
        box.SetIsTrigger(true);
        skeleton = &temple->AddComponent<Platform::SkeletonAnimation>();
        skeleton->SetSkeletonData(Platform::SkeletonLoader::FromText(
            R"({"bones": [{"name": "root"}], "skins": {"sand": {}, "moss": {}, "ice": {}}})",
            "temple"));
        levelEnd = &temple->AddComponent<LevelEnd>();
        levelEnd->timeToPlayerAnimation = 0.5f;
        levelEnd->timeToGameOver = 2.0f;
        collider = &box;

        player = Body("player", {-20, 0});
        wheel = Body("wheel", {-30, 0});
        levelEnd->playerObject = player;

        // The events are static and the handlers capture this fixture, so the destructor must
        // remove them; it picks the tokens by the order used here.
        tokens = {LevelEnd::OnVictoryTriggered.Add([this] { Note("victory"); }),
                  LevelEnd::OnPlayerVictory.Add([this] { Note("player"); }),
                  LevelEnd::OnLevelCompleted.Add([this] { Note("completed"); })};
        Frames(1);
    }
    ~LevelEndTest() override {
        LevelEnd::OnVictoryTriggered.Remove(tokens[0]);
        LevelEnd::OnPlayerVictory.Remove(tokens[1]);
        LevelEnd::OnLevelCompleted.Remove(tokens[2]);
    }

    Platform::GameObject* Body(const std::string& name, Platform::Vector2 at) {
        Platform::GameObject* o = Platform::GameObject::Create(name);
        o->transform().SetPosition({at.x, at.y, 0});
        o->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
        o->AddComponent<Platform::CircleCollider2D>().SetRadius(0.4f);
        return o;
    }
    void MoveTo(Platform::GameObject* o, float x) {
        o->GetComponent<Platform::Rigidbody2D>()->SetPosition({x, 0});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so an event raised inside it is noted with that
            // frame's number.
            ++frame;
            runtime.Frame(kFrame);
        }
    }
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(frame)); }
    // The frame of the first journal entry starting with `what`, or -1.
    int FrameOf(const std::string& what) const {
        for (const std::string& entry : journal) {
            // The "@" is part of the match, so a name that merely begins another is not taken for
            // it. "victory@12" yields 12.
            if (entry.rfind(what + "@", 0) == 0) return std::stoi(entry.substr(what.size() + 1));
        }
        return -1;
    }
    int CountOf(const std::string& what) const {
        int n = 0;
        for (const std::string& entry : journal) n += entry.rfind(what + "@", 0) == 0 ? 1 : 0;
        return n;
    }

    std::vector<std::string> journal;  // outlives the runtime's teardown
    Platform::Runtime runtime;
    std::shared_ptr<GameState> state = GameState::Create();
    LevelEnd* levelEnd = nullptr;
    Platform::Collider* collider = nullptr;
    Platform::SkeletonAnimation* skeleton = nullptr;
    Platform::GameObject* player = nullptr;
    Platform::GameObject* wheel = nullptr;
    std::vector<Platform::EventToken> tokens;
    int frame = 0;
};

}  // namespace

TEST_F(LevelEndTest, ResetPlacesTheNextLevelsTempleAndShowsIt) {
    // Both start out wrong, so the checks below fail unless Reset itself enables the collider and
    // picks the skin.
    collider->SetEnabled(false);
    skeleton->skeleton()->SetSkin("ice");

    // Placed before it was ever active, it finds its parts itself.
    levelEnd->Reset(42.5f);
    EXPECT_EQ(levelEnd->colliderComponent, collider);
    EXPECT_EQ(levelEnd->animationPlayer, skeleton);
    EXPECT_TRUE(levelEnd->gameObject().activeSelf());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(skeleton->skeleton()->skinName(), "moss");  // level 2's, where the next run starts
    EXPECT_EQ(levelEnd->transform().position().x, 42.5f);
    EXPECT_EQ(levelEnd->transform().position().y, 1.5f);

    // CurrentLevel counts from 1, so as an index into the rows it points at the next level: 1
    // gives "moss", 2 gives "ice", and 3 lies past the last index, 2.
    state->CurrentLevel = 2;
    levelEnd->Reset(10);
    EXPECT_EQ(skeleton->skeleton()->skinName(), "ice");

    // After the last level no temple follows.
    state->CurrentLevel = 3;
    EXPECT_THROW(levelEnd->Reset(10), Platform::IndexOutOfRangeException);
}

TEST_F(LevelEndTest, EnteringPlaysTheVictorySequenceOnce) {
    levelEnd->Reset(0);
    Frames(2);
    MoveTo(wheel, 0);
    Frames(1);
    ASSERT_EQ(journal, std::vector<std::string>{"victory@" + std::to_string(frame)});
    const int triggeredAt = frame;
    EXPECT_TRUE(levelEnd->triggered);
    EXPECT_FALSE(collider->enabled());

    // Something else entering meanwhile changes nothing.
    MoveTo(wheel, -30);
    Frames(2);
    MoveTo(wheel, 0);
    // Longer than the whole sequence of 120 frames, so a second one started by this entry would
    // show in the counts.
    Frames(200);
    EXPECT_EQ(CountOf("victory"), 1);
    EXPECT_EQ(CountOf("player"), 1);
    EXPECT_EQ(CountOf("completed"), 1);
    // 0.5 s and 2 s of game time after the trigger.
    EXPECT_NEAR(FrameOf("player") - triggeredAt, 30, 1);
    // Both delays run from the trigger, so completion comes 120 frames after it, not 30 + 120. One
    // frame of tolerance absorbs rounding in the summed frame times.
    EXPECT_NEAR(FrameOf("completed") - triggeredAt, 120, 1);
    EXPECT_FALSE(levelEnd->triggered);
}

TEST_F(LevelEndTest, ThePlayersOwnObjectDoesNotTriggerIt) {
    levelEnd->Reset(0);
    Frames(1);
    // The same spot where the wheel sets off the temple; what differs is that this body is
    // LevelEnd's playerObject.
    MoveTo(player, 0);
    Frames(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(levelEnd->triggered);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(LevelEndTest, PauseHoldsTheSequence) {
    levelEnd->Reset(0);
    Frames(1);
    MoveTo(wheel, 0);
    Frames(1);
    ASSERT_EQ(CountOf("victory"), 1);
    Platform::Time::SetTimeScale(0);
    Frames(300);
    EXPECT_EQ(CountOf("player"), 0);
    EXPECT_EQ(CountOf("completed"), 0);
    Platform::Time::SetTimeScale(1);
    // The 300 frames at time scale 0 must count for nothing, so nearly the full 120 are still to
    // run here.
    Frames(130);
    EXPECT_EQ(CountOf("completed"), 1);
}

TEST_F(LevelEndTest, ARunResetDuringTheSequenceLeavesTheNextTempleWorking) {
    levelEnd->Reset(0);
    Frames(1);
    MoveTo(wheel, 0);
    // Stops between the two delays, after 30 frames and before 120, so one event is out and the
    // other still pending.
    Frames(40);
    ASSERT_EQ(CountOf("player"), 1);
    // The run is reset before the level completes: the temple goes away, then comes back.
    levelEnd->gameObject().SetActive(false);
    MoveTo(wheel, -30);
    // Takes the old sequence well past its 120 frames. The wheel has left meanwhile, so moving it
    // back later is a fresh entry.
    Frames(200);
    EXPECT_EQ(CountOf("completed"), 0);
    levelEnd->Reset(0);
    EXPECT_FALSE(levelEnd->triggered);
    Frames(1);
    MoveTo(wheel, 0);
    Frames(130);
    EXPECT_EQ(CountOf("victory"), 2);
    EXPECT_EQ(CountOf("completed"), 1);
}
