/*
 * Exercises the list that places a figure in the world for each friend just ahead of the player's
 * best score. The fixture builds a world with an engine, a run controller, a figure template and
 * the list itself. A test then sets the current level, fills the score board and calls Reset,
 * which turns board entries into figures. The figures are read back through the list's own vector,
 * where hidden ones stay for reuse. The engine's leaderboard and the shared game state are the
 * only inputs that change between placements, so Reset has to follow each change to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../GameImplTestSupport.h"
#include "audio/GameAudio.h"
#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"
#include "gameplay/world/DyingFriend.h"
#include "gameplay/world/DyingFriendsList.h"
#include "gameplay/world/SkeletonSingleAnimationPlayer.h"
#include "platform/core/Exceptions.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SkeletonLoader.h"
#include "platform/render/Sprite.h"
#include "platform/render/TrackEntry.h"
#include "platform/scene/Transform.h"
#include "social/Leaderboard.h"
#include "social/ui/ChallengerProfilePicture.h"

using Product::GameEngine;
using Product::GameImpl;
using Product::Gameplay::DyingFriend;
using Product::Gameplay::DyingFriendsList;

namespace {

constexpr const char* kTemplate = "World/DyingFriend";
// "Taken" is the animation the reward test expects on track 0 once the player has touched a
// figure.
constexpr const char* kFriendSkeleton = R"({
  "bones": [{"name": "root"}],
  "animations": {"Stand": {"duration": 1}, "Taken": {"duration": 0.4}}
})";

// Levels of 1000 points each; the game engine's board is set by the tests; a run
// controller scores from x 40; the figure template is a trigger with a skeleton.
class DyingFriendsListTest : public RunTesting::RunWorld {
protected:
    DyingFriendsListTest() {
        Levels({{1000, "a"}, {1000, "b"}, {1000, "c"}, {1000, "d"}});
        runtime.RegisterTemplate(kTemplate, [](Platform::GameObject& root) {
            root.AddComponent<Platform::SkeletonAnimation>().SetSkeletonData(
                Platform::SkeletonLoader::FromText(kFriendSkeleton, "friend"));
            root.AddComponent<Zelkor::SkeletonSingleAnimationPlayer>();
            auto& trigger = root.AddComponent<Platform::CircleCollider2D>();
            trigger.SetRadius(0.5f);
            trigger.SetIsTrigger(true);
            auto& figure = root.AddComponent<DyingFriend>();
            figure.soundEffect =
                Product::Audio::GameAudio::Sound(Product::Audio::GameAudio::kFriendTaken);
        });

        Challengers();
        engine = &Inactive<GameEngine>("Engine");
        engine->gameObject().SetActive(true);
        // The run controller gets its reward while its object is still inactive, so the value is
        // in place before activation runs any start-up code.
        run = &Inactive<GameImpl>("Run");
        run->BEAT_CHALLENGER_REWARD = 25;
        run->gameObject().SetActive(true);
        // Figures stand at this x plus the distance of their score into the level: a score of 1100
        // in a level that starts at 1000 stands at 40 + 100 = 140.
        run->startScoreFromDistance = 40;

        // The list's object is not activated here. Tests call Reset and then check that the object
        // is active.
        list = &Inactive<DyingFriendsList>("Friends");
        list->dyingFriendTemplate = kTemplate;
        Frames(1);
        // Replaced after the first frame, so that whatever the engine may have put on its board
        // while starting cannot reach a test.
        engine->leaderboard = Zelkor::Social::Leaderboard();
    }

    // The board: the player with `best`, and friends "f<score>" with these scores.
    void Board(int best, const std::vector<int>& friends) {
        // Entries are only added or updated here. A test that wants other friends on a second call
        // must first assign a new Leaderboard, or the earlier ones stay ahead of the player.
        state->Highscore = static_cast<std::uint32_t>(best);
        engine->leaderboard.SetPlayerScore(state->Highscore);
        for (int score : friends) {
            engine->leaderboard.SetScore("f" + std::to_string(score),
                                         static_cast<std::uint32_t>(score));
        }
    }

    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        // Goes by the active flag because the vector also keeps figures that are hidden for now,
        // so its size can be larger than the number shown. The ids come in placement order.
        for (DyingFriend* figure : list->dyingFriendsList) {
            if (figure->gameObject().activeSelf()) ids.push_back(figure->userId);
        }
        return ids;
    }

    // A body tagged as the player (or not) that can run into a figure.
    Platform::GameObject* Runner(const std::string& tag, float x) {
        Platform::GameObject* object = Platform::GameObject::Create("Runner" + tag);
        object->SetTag(tag);
        object->transform().SetPosition({x, 0, 0});
        // Without gravity the runner stays at the height of the figures, and only MoveTo changes
        // its place.
        object->AddComponent<Platform::Rigidbody2D>().SetGravityScale(0);
        // With the figure's radius of 0.5 the two circles meet within 0.8 units, so a runner
        // parked 5 units away is clearly outside the trigger.
        object->AddComponent<Platform::CircleCollider2D>().SetRadius(0.3f);
        return object;
    }
    // Places the body rather than the transform. The contact is only noticed once the physics has
    // stepped, so callers run frames after each move.
    static void MoveTo(Platform::GameObject* object, float x) {
        object->GetComponent<Platform::Rigidbody2D>()->SetPosition({x, 0});
    }

    GameEngine* engine = nullptr;
    GameImpl* run = nullptr;
    DyingFriendsList* list = nullptr;
};

// Levels of a board's ranks, for the counting rule.
std::vector<int> levelsOfRanks;
// CountFriendsAhead is handed this as a plain function, which cannot carry data of its own, so the
// levels come from the variable above. The checked at() makes a count that runs off either end of
// the board throw instead of reading stray memory.
int LevelOfRank(int rank) {
    return levelsOfRanks.at(static_cast<std::size_t>(rank));
}

TEST_F(DyingFriendsListTest, CountsTheFriendsDirectlyAheadInTheCurrentLevel) {
    struct Case {
        std::string what;
        std::vector<int> levels;  // by rank, best first
        int playerRank, max, level, count;
    };
    // The limit counts the ranks examined, the player's own included. At rank 12 with a limit of
    // 10 the ranks 12 down to 3 are looked at, which leaves nine friends; with a limit of 1 only
    // the player is looked at, which leaves none. A friend in another level ends the count, and a
    // player whose own rank lies in another level gives -1 rather than 0.
    const std::vector<Case> cases = {
        {"twelve ahead, ten examined", std::vector<int>(13, 2), 12, 10, 2, 9},
        {"three ahead, then a higher level", {3, 2, 2, 2, 2}, 4, 10, 2, 3},
        {"the player's own best is elsewhere (none shown)", {2, 2, 3}, 2, 10, 2, -1},
        {"the player leads", {2, 1}, 0, 10, 2, 0},
        {"everyone ahead, fewer than examined", {2, 2, 2}, 2, 10, 2, 2},
        {"one rank examined", {2, 2, 2}, 2, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        levelsOfRanks = c.levels;
        EXPECT_EQ(DyingFriendsList::CountFriendsAhead(c.playerRank, c.max, c.level, &LevelOfRank),
                  c.count);
    }
    // A negative rank stands for a player who is not on the board. LevelOfRank would throw if it
    // were asked about it.
    EXPECT_LT(DyingFriendsList::CountFriendsAhead(-1, 10, 2, &LevelOfRank), 0);
}

TEST_F(DyingFriendsListTest, NineOfTwelveFriendsAheadAreShownNearestFirstAtTheirScores) {
    state->CurrentLevel = 2;  // scores 1000 to 1999
    std::vector<int> friends;
    // All twelve lie in level 2 and ahead of 1010, so only the limit on examined ranks keeps 1500,
    // 1550 and 1600 out.
    for (int i = 1; i <= 12; ++i) friends.push_back(1000 + 50 * i);  // 1050 ... 1600
    Board(1010, friends);
    EXPECT_EQ(DyingFriendsList::GetFriendLevel(0), 2);

    list->Reset();

    EXPECT_TRUE(list->gameObject().activeSelf());
    ASSERT_EQ(list->dyingFriendsList.size(), 9u);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"f1050", "f1100", "f1150", "f1200", "f1250",
                                                    "f1300", "f1350", "f1400", "f1450"}));
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        DyingFriend* figure = list->dyingFriendsList[i];
        EXPECT_EQ(figure->gameObject().name(), "DyingFriend" + std::to_string(i));
        EXPECT_EQ(figure->gameObject().parent(), &list->gameObject());
        // x = start of scoring + distance of the score into the level.
        EXPECT_FLOAT_EQ(figure->transform().position().x, 40.0f + 50.0f * (i + 1) + 0.0f);
        EXPECT_FALSE(figure->triggered);
    }
}

TEST_F(DyingFriendsListTest, ReplayingAnEarlierLevelShowsNoFriends) {
    state->CurrentLevel = 2;
    Board(1010, {1100, 1200, 1300});
    list->Reset();
    ASSERT_EQ(ShownIds().size(), 3u);

    // The player's best, 1010, is now outside the level being played, so there is no place in this
    // level from which to count friends ahead.
    state->CurrentLevel = 1;  // the best score lies in level 2
    list->Reset();
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_EQ(list->dyingFriendsList.size(), 3u);  // kept for later
}

TEST_F(DyingFriendsListTest, FiguresAreReusedAndSurplusOnesHidden) {
    state->CurrentLevel = 2;
    Board(1010, {1100, 1200, 1300, 1400});
    list->Reset();
    std::vector<DyingFriend*> first = list->dyingFriendsList;
    ASSERT_EQ(first.size(), 4u);

    // A new board drops the four earlier friends, so two of the four figures are given new ids and
    // the other two must be hidden.
    engine->leaderboard = Zelkor::Social::Leaderboard();
    Board(1010, {1500, 1600});
    list->Reset();
    EXPECT_EQ(list->dyingFriendsList, first);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"f1500", "f1600"}));
}

TEST_F(DyingFriendsListTest, APlayerWithoutARankOrWithoutAnEngineSeesNone) {
    state->CurrentLevel = 2;
    // Only the friend gets a score, so the player has no rank to count from. The list's object is
    // still switched on, just without figures.
    engine->leaderboard.SetScore("f1100", 1100);  // the player is not on the board
    list->Reset();
    EXPECT_TRUE(list->dyingFriendsList.empty());
    EXPECT_TRUE(list->gameObject().activeSelf());

    Board(1010, {1100});
    list->Reset();
    ASSERT_EQ(ShownIds().size(), 1u);
    // From here on the fixture's engine pointer must not be used. Reset has to cope with the lost
    // engine by hiding the figure it had placed, while GetFriendLevel throws.
    Platform::GameObject::DestroyImmediate(&engine->gameObject());
    list->Reset();
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_THROW(DyingFriendsList::GetFriendLevel(0), Platform::InvalidOperationException);
}

TEST_F(DyingFriendsListTest, PreparingMakesTheFiguresAndFacesAheadOneACallAndResetUsesThem) {
    state->CurrentLevel = 2;
    Board(1010, {1100, 1200});
    // Two generated challengers ahead too: their faces are drawn for the figures.
    const std::vector<std::string> generated{"challenger.galia", "challenger.hollis"};
    engine->leaderboard.SetScore(generated[0], 1300);
    engine->leaderboard.SetScore(generated[1], 1400);
    list->gameObject().SetActive(false);  // as while the tutorial shows

    int calls = 0;
    // PrepareNext returns true for as long as it found something to make, so the loop runs until
    // all is ready. The bound on calls inside it stops the test if that never happens.
    while (list->PrepareNext()) {
        ++calls;
        ASSERT_LE(calls, 6);  // four figures and at most two faces
        // One thing a call: the figures first, each made hidden.
        EXPECT_EQ(list->dyingFriendsList.size(), static_cast<std::size_t>(std::min(calls, 4)));
        EXPECT_FALSE(list->dyingFriendsList.back()->gameObject().activeSelf());
    }
    EXPECT_GE(calls, 4);
    // Preparing must not switch the list on, as it is meant to run while the list is hidden.
    EXPECT_FALSE(list->gameObject().activeSelf());
    for (const std::string& id : generated) {
        SCOPED_TRACE(id);
        auto face = Product::UI::ChallengerProfilePicture::FallbackFace(id);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->PrepareMesh());  // made already
    }

    const std::vector<DyingFriend*> made = list->dyingFriendsList;
    // Reset after preparing must take the same figure objects in the same order, so nothing is
    // made at the moment of placement.
    list->Reset();
    EXPECT_EQ(list->dyingFriendsList, made);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"f1100", "f1200", "challenger.galia",
                                                    "challenger.hollis"}));
}

TEST_F(DyingFriendsListTest, AMissingTemplateIsNamed) {
    state->CurrentLevel = 2;
    Board(1010, {1100});
    // The board has a friend to show, so Reset needs a figure and has to look this unregistered
    // name up.
    list->dyingFriendTemplate = "World/Nobody";
    try {
        list->Reset();
        FAIL() << "no figure template was needed";
    } catch (const Platform::KeyNotFoundException& failure) {
        EXPECT_NE(std::string(failure.what()).find("World/Nobody"), std::string::npos);
    }
}

TEST_F(DyingFriendsListTest, EachFigurePaysTheRewardOncePerPlacement) {
    state->CurrentLevel = 2;
    state->Coins = 100;
    Board(1010, {1100});
    list->Reset();
    ASSERT_EQ(list->dyingFriendsList.size(), 1u);
    DyingFriend* figure = list->dyingFriendsList[0];
    const float at = figure->transform().position().x;  // 140
    Frames(1);

    Platform::GameObject* stranger = Runner("Untagged", at - 5);
    Platform::GameObject* player = Runner("Player", at - 5);
    Frames(2);
    Played();

    // The untagged runner stays on the figure for the rest of the test, so the payments below can
    // only come from the tagged one.
    MoveTo(stranger, at);
    Frames(2);
    EXPECT_FALSE(figure->triggered);
    EXPECT_EQ(state->Coins, 100u);

    // The player enters and leaves three times, but only the first touch pays: 100 + 25 = 125.
    for (int touch = 0; touch < 3; ++touch) {
        MoveTo(player, at);
        Frames(2);
        MoveTo(player, at - 5);
        Frames(2);
    }
    EXPECT_TRUE(figure->triggered);
    EXPECT_EQ(state->Coins, 125u);
    // The reward goes to the balance alone; neither the lifetime total nor the coins of this run
    // may move.
    EXPECT_EQ(state->TotalCoinsEarned, 0u);
    EXPECT_EQ(run->coinsEarnedInGame, 0);
    std::vector<std::string> played = Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), Product::Audio::GameAudio::kFriendTaken), 1);
    const auto* track =
        figure->gameObject().GetComponent<Platform::SkeletonAnimation>()->state().GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animationName(), "Taken");

    // Placed again, it pays again.
    list->Reset();
    // Placing the figure clears its triggered flag, which is what lets the next touch pay another
    // 25 and bring the balance to 150.
    EXPECT_FALSE(figure->triggered);
    MoveTo(player, at);
    Frames(2);
    EXPECT_EQ(state->Coins, 150u);
}

}  // namespace
