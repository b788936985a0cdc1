#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/GameEngine.h"
#include "platform/canvas/Image.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/Leaderboard.h"
#include "social/FacebookUserDetailsCache.h"
#include "social/ui/FriendPointer.h"
#include "social/ui/LeaderboardList.h"
#include "social/ui/LeaderboardProfilePicture.h"
#include "social/ui/RoundPicture.h"
#include "unit/gameplay/GameImplTestSupport.h"

namespace LeaderboardMapTests {

using Platform::GameObject;
using Product::GameEngine;
using Product::UI::FriendPointer;
using Product::UI::LeaderboardList;

// A pointer as the map's template builds one: a picture with a name under it and the
// player's frame, on the map's layout of 100 / 40 / 60.
void BuildPointer(GameObject& root) {
    Platform::RectTransform::Of(root);
    auto& pointer = root.AddComponent<FriendPointer>();
    pointer.level1X = 100;
    pointer.levelsXDistance = 40;
    pointer.levelButtonWidth = 60;
    pointer.advanceTime = 1;
    GameObject* face = GameObject::Create("Picture", &root);
    face->AddComponent<Platform::Image>();
    pointer.picture = &face->AddComponent<Product::UI::LeaderboardProfilePicture>();
    pointer.nameText = &GameObject::Create("Name", &root)->AddComponent<Platform::Text>();
    pointer.playerFrame = GameObject::Create("Frame", &root);
}

// An engine over a three-level table of 1,000 each and a board laid out by hand, with the
// map under a canvas object and the participants' names in the cache.
class LeaderboardMap : public RunTesting::RunWorld {
protected:
    LeaderboardMap() {
        Levels({{1000, "sand"}, {1000, "moss"}, {1000, "ice"}});
        runtime.RegisterTemplate("Gui/Pointer", &BuildPointer);
        names = &Inactive<Zelkor::Social::FacebookUserDetailsCache>("Names");
        names->gameObject().SetActive(true);
        Challengers();
        engine = &Inactive<GameEngine>("Engine");
        engine->gameObject().SetActive(true);
        GameObject* map = GameObject::Create("Map");
        map->SetActive(false);
        Platform::RectTransform::Of(*map);
        GameObject* mine = GameObject::Create("PlayerPointer", map);
        BuildPointer(*mine);
        list = &map->AddComponent<LeaderboardList>();
        list->friendPointerPrefab = "Gui/Pointer";
        list->playerPointer = mine->GetComponent<FriendPointer>();
        map->SetActive(true);
        Frames(1);  // everything started
    }

    // `others` participants "r0", "r1", ... with falling scores, and the player at `rank`.
    void Board(int others, int rank) {
        engine->leaderboard = Zelkor::Social::Leaderboard();
        for (int i = 0; i < others; ++i) {
            engine->leaderboard.SetScore("r" + std::to_string(i),
                                         static_cast<std::uint32_t>(2000 - 10 * i));
        }
        const std::uint32_t best = static_cast<std::uint32_t>(2005 - 10 * rank);
        state->Highscore = best;
        engine->previousHighscore = static_cast<int>(best);
        engine->leaderboard.SetPlayerScore(best);
        ASSERT_EQ(engine->leaderboard.GetPlayerRank(), rank);
    }

    // The board positions of the shown friends' pointers, in pointer order.
    std::vector<int> Shown() const {
        std::vector<int> positions;
        for (FriendPointer* pointer : list->friendPointers) {
            if (pointer->gameObject().activeSelf()) positions.push_back(pointer->index);
        }
        return positions;
    }

    Zelkor::Social::FacebookUserDetailsCache* names = nullptr;
    GameEngine* engine = nullptr;
    LeaderboardList* list = nullptr;
};

TEST_F(LeaderboardMap, UpToTenRacersAroundThePlayerNeverBeforeTheTop) {
    struct Case {
        const char* name;
        int participants;
        int rank;
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        // Two above the player, the rest below; the last lies past the board.
        {"middle", 15, 7, {5, 6, 8, 9, 10, 11, 12, 13, 14}},
        // At the top the window starts at the top: ten racers below.
        {"top", 15, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"one below the top", 15, 1, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Near the bottom the window ends with the board.
        {"bottom", 15, 14, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
        // A small board: everyone but the player.
        {"small", 5, 2, {0, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(c.participants - 1, c.rank);
        list->OnDraw();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(list->playerPointer->index, c.rank);
        EXPECT_TRUE(list->playerPointer->gameObject().activeSelf());
        EXPECT_TRUE(list->playerPointer->isPlayer);
        EXPECT_TRUE(list->playerPointer->playerFrame->activeSelf());
    }
    // Pointers are made as needed, named after the template, and reused.
    ASSERT_EQ(list->friendPointers.size(), 10u);
    EXPECT_EQ(list->friendPointers[0]->gameObject().name(), "Pointer0");
    EXPECT_EQ(list->friendPointers[9]->gameObject().name(), "Pointer9");
    EXPECT_FALSE(list->friendPointers[4]->gameObject().activeSelf());  // after the small board
    EXPECT_FALSE(list->friendPointers[0]->isPlayer);
    EXPECT_FALSE(list->friendPointers[0]->playerFrame->activeSelf());
}

TEST_F(LeaderboardMap, APointerStandsAtItsScoreWithTheParticipantsPictureAndName) {
    const std::shared_ptr<Platform::Picture> face = Platform::Picture::Filled(4, 4, Platform::Color{});
    names->Store("r1", "Borin", face);
    Board(3, 3);  // r0 2000, r1 1990, r2 1980, the player 1975
    list->OnDraw();
    FriendPointer& second = *list->friendPointers[1];
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(second.score, 1990);
    // 1,990 is 99% into level 2: along the gap after the second button.
    EXPECT_FLOAT_EQ(second.GetXFromProgress(Product::LevelsConfig::GetProgressInLevel(1990)),
                    Platform::RectTransform::Of(second.gameObject()).anchoredPosition().x);
    EXPECT_EQ(second.nameText->text(), "Borin");
    EXPECT_EQ(second.picture->shownId(), "r1");
    ASSERT_NE(second.picture->GetComponent<Platform::Image>()->sprite(), nullptr);
    // The picture, cut round for the pin: its middle kept, its corners clear.
    const Platform::Picture* shown = second.picture->GetComponent<Platform::Image>()->sprite()->picture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, Product::UI::RoundPicture::Of(face).get());
    EXPECT_EQ(shown->GetPixel(2, 2), face->GetPixel(2, 2));
    EXPECT_EQ(shown->GetPixel(0, 0).a, 0);
    EXPECT_EQ(list->friendPointers[0]->picture->shownId(), "r0");
}

TEST_F(LeaderboardMap, TheLayoutPutsWholeLevelsOnTheButtonsAndPartsAlongTheGaps) {
    const FriendPointer& pointer = *list->playerPointer;
    EXPECT_FLOAT_EQ(pointer.GetXFromProgress(1.0f), 100);
    EXPECT_FLOAT_EQ(pointer.GetXFromProgress(3.0f), 300);
    EXPECT_FLOAT_EQ(pointer.GetXFromProgress(3.5f), 350);  // 100 + 30 + 2.5 * 40 + 2 * 60
    EXPECT_FLOAT_EQ(pointer.GetXFromProgress(1.25f), 140);
}

TEST_F(LeaderboardMap, ThePlayersPointerGlidesFromThePreviousBestToTheBest) {
    Board(4, 2);
    engine->previousHighscore = 500;  // half into level 1
    list->OnDraw();
    FriendPointer& mine = *list->playerPointer;
    auto x = [&] { return Platform::RectTransform::Of(mine.gameObject()).anchoredPosition().x; };
    EXPECT_EQ(mine.score, 500);
    EXPECT_FLOAT_EQ(x(), mine.GetXFromProgress(1.5f));
    EXPECT_FLOAT_EQ(mine.targetPosition.x,
                    mine.GetXFromProgress(Product::LevelsConfig::GetProgressInLevel(1985)));
    EXPECT_TRUE(mine.shouldAdvance);

    Seconds(0.5);
    EXPECT_GT(x(), mine.sourcePosition.x);
    EXPECT_LT(x(), mine.targetPosition.x);
    EXPECT_EQ(engine->previousHighscore, 500);

    Seconds(0.6);
    EXPECT_FLOAT_EQ(x(), mine.targetPosition.x);
    EXPECT_FALSE(mine.shouldAdvance);
    EXPECT_EQ(engine->previousHighscore, 1985);
    // The next drawing starts at the new best and has nowhere to go.
    list->OnDraw();
    EXPECT_FLOAT_EQ(x(), mine.targetPosition.x);
    EXPECT_FALSE(mine.shouldAdvance);
}

TEST_F(LeaderboardMap, ARebuiltBoardIsDrawnAgain) {
    Board(2, 1);
    list->OnDraw();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 2}));
    engine->leaderboard.SetScore("late", 10);
    GameEngine::OnLeaderboardUpdate.Raise();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 2, 3}));
}

}  // namespace LeaderboardMapTests
