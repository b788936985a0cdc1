// The levels screen as the game builds it, over a level table, the generated challengers'
// names and an engine whose board the tests lay out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "MenuScreensWorld.h"
#include "audio/GameAudio.h"
#include "gameplay/GameEngine.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/NamedControls.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/FakeChallengersManager.h"
#include "social/Leaderboard.h"
#include "social/FacebookUserDetailsCache.h"
#include "social/ui/FriendPointer.h"
#include "social/ui/LeaderboardList.h"

namespace MenuScreenTests {

class LevelsScreen : public MenuScreensWorld {
protected:
    LevelsScreen() {
        Inactive<Zelkor::Social::FacebookUserDetailsCache>("Names").gameObject().SetActive(true);
        auto& levels = Inactive<Product::LevelsConfig>("Levels");
        levels.levelsAsset.clear();
        for (int length : {500, 700, 900, 1200, 1500, 1800})
            levels.levels.push_back({0, length, 0, "t"});
        levels.gameObject().SetActive(true);
        Product::Audio::GameAudio::CreateAudioManager();
        Inactive<Product::FakeChallengersManager>("Challengers").gameObject().SetActive(true);
        engine = &Inactive<Product::GameEngine>("Engine");
        engine->gameObject().SetActive(true);
        Frames(1);
    }
    ~LevelsScreen() override {
        Zelkor::Social::Leaderboard::playerId = Zelkor::Social::Leaderboard::defaultPlayerId;
    }

    template <class T>
    T& Inactive(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // The player with `best` and the roster's first challengers with `scores`.
    void Board(std::uint32_t best, const std::vector<std::uint32_t>& scores) {
        state->Highscore = best;
        engine->previousHighscore = static_cast<int>(best);
        engine->leaderboard = Zelkor::Social::Leaderboard();
        engine->leaderboard.SetPlayerScore(best);
        const auto& roster = Product::FakeChallengersManager::instance->fakeChallengers;
        for (std::size_t i = 0; i < scores.size(); ++i)
            engine->leaderboard.SetScore(roster[i].id, scores[i]);
    }

    // The shown name plates' rectangles on the canvas, with their names.
    std::vector<std::pair<std::string, Platform::Rect>> Plates() const {
        std::vector<std::pair<std::string, Platform::Rect>> plates;
        GameObject& map = Get(Menu::LevelsMenu, "Map");
        for (std::size_t i = 0; i < map.childCount(); ++i) {
            GameObject* pointer = map.GetChild(i);
            if (!pointer->activeInHierarchy() ||
                pointer->GetComponent<Product::UI::FriendPointer>() == nullptr)
                continue;
            GameObject* plate = pointer->FindChild("NamePlate");
            if (plate != nullptr && !plate->activeSelf()) continue;  // a face without a name
            GameObject* name = plate != nullptr ? plate->FindChild("Name") : nullptr;
            if (name == nullptr) {
                ADD_FAILURE() << pointer->name() << " has no name plate";
                continue;
            }
            plates.emplace_back(name->GetComponent<Platform::Text>()->text(),
                                Platform::RectTransform::Of(*plate).GetWorldRect());
        }
        return plates;
    }

    Product::GameEngine* engine = nullptr;
};

TEST_F(LevelsScreen, OpenLevelsHaveButtonsNamedAfterThemAndTheRestShowTheirLocks) {
    state->LastLevel = 3;
    state->CurrentLevel = 2;
    Board(800, {});
    Open(Menu::LevelsMenu);
    for (const char* name : {"Level1", "Level2", "Level3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Platform::NamedControls::Pressable(runtime, name).size(), 1u);
    }
    EXPECT_FALSE(Platform::NamedControls::Shown(runtime, "Level4"));
    // The chosen level stands in the middle.
    const Vector2 middle = Platform::NamedControls::Pressable(runtime, "Level2").front();
    EXPECT_NEAR(middle.x, 480, 1);

    Tap(Menu::LevelsMenu, "Level3");
    EXPECT_EQ(state->CurrentLevel, 3u);
}

// Two racers close together in score (one of them beside the player) stand in different
// lanes, so no two names cover each other; the player's own pointer is called "You" and
// each challenger by its name.
TEST_F(LevelsScreen, NamesOfRacersCloseTogetherDoNotCoverEachOther) {
    Board(300, {330, 900, 905, 2000, 2600});
    Open(Menu::LevelsMenu);
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 6u);
    const auto& roster = Product::FakeChallengersManager::instance->fakeChallengers;
    std::vector<std::string> names;
    for (const auto& [name, rect] : plates) names.push_back(name);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NE(std::find(names.begin(), names.end(), roster[i].name), names.end())
            << roster[i].name;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "You"), names.end());
    for (std::size_t a = 0; a < plates.size(); ++a) {
        for (std::size_t b = a + 1; b < plates.size(); ++b) {
            const Platform::Rect& p = plates[a].second;
            const Platform::Rect& q = plates[b].second;
            const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x ||
                               p.y + p.height <= q.y || q.y + q.height <= p.y;
            EXPECT_TRUE(apart) << plates[a].first << " and " << plates[b].first;
        }
    }
}

// Three racers and the player within a few points: there are two lanes, so one racer
// shows its face without a name rather than covering another's; the player's name stays.
TEST_F(LevelsScreen, ARacerWithBothLanesCrowdedShowsNoName) {
    Board(300, {302, 304, 306, 2000});
    Open(Menu::LevelsMenu);
    const auto plates = Plates();
    EXPECT_LT(plates.size(), 5u);
    std::vector<std::string> names;
    for (const auto& [name, rect] : plates) names.push_back(name);
    EXPECT_NE(std::find(names.begin(), names.end(), "You"), names.end());
    for (std::size_t a = 0; a < plates.size(); ++a) {
        for (std::size_t b = a + 1; b < plates.size(); ++b) {
            const Platform::Rect& p = plates[a].second;
            const Platform::Rect& q = plates[b].second;
            const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x ||
                               p.y + p.height <= q.y || q.y + q.height <= p.y;
            EXPECT_TRUE(apart) << plates[a].first << " and " << plates[b].first;
        }
    }
}

}  // namespace MenuScreenTests
