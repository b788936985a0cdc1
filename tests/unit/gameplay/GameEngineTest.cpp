/*
 * Checks the engine's offline side: the repair of a player's state, the leaderboard with generated
 * challengers, the music channels and the engine's static instance. Activating the engine does the
 * creation work, repairing the state and putting the player on the board, while the challengers
 * come in with the first frame. Tests of creation therefore look at the results before running a
 * frame, and the music tests run one first. The shop and any stored values have to be in place
 * before the engine is made, because the player's choices are checked against the catalogue at
 * that moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameImplTestSupport.h"
#include "audio/GameAudio.h"
#include "audio/Music.h"
#include "economy/GameShop.h"
#include "gameplay/GameEngine.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"
#include "social/Leaderboard.h"
#include "state/GameState.h"

using Product::GameEngine;
using Zelkor::GameState;
using Zelkor::Audio::Music;

namespace {

// In seconds, like the day below, so expected times can be written as plain sums.
constexpr double kNow = 1'700'000'000;
constexpr double kDay = 86'400;
// The state stores full ids, this prefix plus a suffix, while the shop's tables are filled with
// the suffix alone: "normal" in the shop is "com.zelkor.mirkzal.normal" in the state.
const std::string kPrefix = "com.zelkor.mirkzal.";

// Gives every test a known clock and a table of three levels; the engine and the shop are left to
// the tests, as some change the state or the catalogue first.
class GameEngineTest : public RunTesting::RunWorld {
protected:
    GameEngineTest() {
        Platform::WallClock::StartAt(kNow);
        Levels({{500, "sand"}, {700, "moss"}, {900, "ice"}});
    }
    // The clock is global, so leaving it set would carry into the tests that follow.
    ~GameEngineTest() override { Platform::WallClock::UseSystemClock(); }

    // The engine as the main scene makes it, after the generated challengers' manager.
    GameEngine& MakeEngine() {
        // Returns without running a frame, so the caller sees the engine as creation left it.
        Challengers();
        auto& engine = Inactive<GameEngine>("Engine");
        engine.gameObject().SetActive(true);
        return engine;
    }
    // A shop of the given weapon and suit suffixes (nothing read from the assets).
    void Shop(const std::vector<std::string>& weapons, const std::vector<std::string>& suits) {
        // The asset names are cleared and the tables filled while the shop is inactive, since
        // activation is when it would load them. Call this before MakeEngine, or the engine has no
        // such catalogue to check the choices against.
        auto& shop = Inactive<Product::GameShop>("Shop");
        shop.weaponsAsset.clear();
        shop.suitsAsset.clear();
        shop.shopAsset.clear();
        for (const std::string& suffix : weapons) {
            Product::GameShop::WeaponConfig weapon;
            weapon.comZelkorGame = suffix;
            shop.weapons.push_back(weapon);
        }
        for (const std::string& suffix : suits) {
            Product::GameShop::SuitConfig suit;
            suit.comZelkorGame = suffix;
            shop.suits.push_back(suit);
        }
        shop.gameObject().SetActive(true);
    }
    // The "error" texts of the queued error events with `suffix`.
    static std::vector<std::string> Errors(const std::string& suffix) {
        // Gives the texts in queue order and keeps repeats, so comparing with a list of one also
        // proves that nothing was reported twice.
        std::vector<std::string> texts;
        for (const auto& event : Events("ERROR" + suffix)) {
            texts.push_back(event->Get("error").ToString());
        }
        return texts;
    }
    // An empty name stands for a channel without a clip; a channel number past the sources throws
    // and fails the test.
    std::string TrackOn(int channel) const {
        const auto& clip = audio->musicSources.at(static_cast<std::size_t>(channel))->clip();
        return clip ? clip->name() : std::string();
    }
};

// No shop is made here, so the default weapon and suit must be given without a catalogue. The
// starter pack's time is two days on, 1,700,000,000 + 172,800, and the free coins are ready at
// once.
TEST_F(GameEngineTest, AFreshStateGetsItsDefaults) {
    GameEngine& engine = MakeEngine();

    EXPECT_EQ(GameEngine::instance, &engine);
    EXPECT_TRUE(state->GiveRewardToFacebookLogin);
    EXPECT_DOUBLE_EQ(state->StarterPackTimeout, kNow + 2 * kDay);
    EXPECT_DOUBLE_EQ(state->FreeCoinsReadyTime, kNow);
    EXPECT_TRUE(GameState::OwnedWeapons.count(kPrefix + "normal"));
    EXPECT_TRUE(GameState::OwnedSuits.count(kPrefix + "suitnormal"));
    EXPECT_EQ(state->CurrentWeapon, kPrefix + "normal");
    EXPECT_EQ(state->CurrentSuit, kPrefix + "suitnormal");
    EXPECT_EQ(state->CurrentLevel, 1u);
    EXPECT_EQ(state->LastLevel, 1u);
}

TEST_F(GameEngineTest, AStoredStateKeepsWhatItHas) {
    state->LoggedInToFacebook = true;
    // Both times are long past but not zero, so they count as set and must not be renewed.
    state->StarterPackTimeout = 123;
    state->FreeCoinsReadyTime = 456;
    state->CurrentWeapon = kPrefix + "triple";
    state->CurrentSuit = kPrefix + "ninja";
    // The catalogue has to hold the chosen weapon and suit, or they would be replaced by the
    // defaults and this test would not show that stored choices stay.
    Shop({"normal", "triple"}, {"suitnormal", "ninja"});

    MakeEngine();

    EXPECT_FALSE(state->GiveRewardToFacebookLogin);
    EXPECT_DOUBLE_EQ(state->StarterPackTimeout, 123);
    EXPECT_DOUBLE_EQ(state->FreeCoinsReadyTime, 456);
    EXPECT_EQ(state->CurrentWeapon, kPrefix + "triple");
    EXPECT_EQ(state->CurrentSuit, kPrefix + "ninja");
    // The defaults are owned all the same.
    EXPECT_TRUE(GameState::OwnedWeapons.count(kPrefix + "normal"));
    EXPECT_TRUE(GameState::OwnedSuits.count(kPrefix + "suitnormal"));
}

// The current level is raised first and the last one then follows it: 0/0 becomes 1/1 and 3/1
// becomes 3/3. A last level already ahead is kept, so 0/4 becomes 1/4.
TEST_F(GameEngineTest, LevelsAreRaisedToAtLeastOneAndTheLastToTheCurrent) {
    struct Case {
        std::uint32_t current, last, wantCurrent, wantLast;
    };
    for (const Case& c : {Case{0, 0, 1, 1}, Case{3, 1, 3, 3}, Case{2, 5, 2, 5}, Case{0, 4, 1, 4}}) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.last));
        state->CurrentLevel = c.current;
        state->LastLevel = c.last;
        GameEngine::RepairStateDefaults();
        EXPECT_EQ(state->CurrentLevel, c.wantCurrent);
        EXPECT_EQ(state->LastLevel, c.wantLast);
    }
}

// A save from another catalogue: what the tables no longer hold is replaced once, at
// creation, and reported once; what the player owns stays.
TEST_F(GameEngineTest, ChoicesTheCatalogueDoesNotHoldFallBackOnceAndAreReportedOnce) {
    Shop({"normal", "triple"}, {"suitnormal", "ninja"});
    // Owned but missing from the shop, so the choice falls back while the ownership remains.
    GameState::OwnedWeapons.insert(kPrefix + "retired");
    state->CurrentWeapon = kPrefix + "retired";
    state->CurrentSuit = kPrefix + "retiredsuit";
    state->CurrentLevel = 7;
    state->LastLevel = 9;

    MakeEngine();
    // By now the choices are valid, so a second repair finds nothing to replace and adds no
    // report.
    GameEngine::RepairStateDefaults();

    EXPECT_EQ(state->CurrentWeapon, kPrefix + "normal");
    EXPECT_EQ(state->CurrentSuit, kPrefix + "suitnormal");
    // Level 7 is cut to the table's three levels, but the last level of 9 is left alone, so
    // progress is not lost to a shorter table.
    EXPECT_EQ(state->CurrentLevel, 3u) << "the last of the three levels";
    EXPECT_EQ(state->LastLevel, 9u);
    EXPECT_TRUE(GameState::OwnedWeapons.count(kPrefix + "retired"));
    EXPECT_EQ(Errors("Weapon"),
              std::vector<std::string>{"Weapon not defined " + kPrefix + "retired"});
    EXPECT_EQ(Errors("Suit"),
              std::vector<std::string>{"Suit not defined " + kPrefix + "retiredsuit"});
    EXPECT_EQ(Errors("Level"),
              std::vector<std::string>{"Level 7 is beyond the level table of 3 levels"});
}

// Right after creation the board holds the player alone.
TEST_F(GameEngineTest, TheLeaderboardHoldsThePlayerAndTheGeneratedChallengers) {
    state->Highscore = 420;
    GameEngine& engine = MakeEngine();
    EXPECT_EQ(engine.leaderboard.GetPlayerScore(), 420);
    EXPECT_EQ(engine.leaderboard.Count(), 1);

    Frames(1);  // first frame: the challengers come in
    EXPECT_GT(engine.leaderboard.Count(), 1);
    EXPECT_EQ(engine.leaderboard.GetPlayerScore(), 420);
    EXPECT_EQ(engine.previousHighscore, 420);
    ASSERT_TRUE(state->FakeChallengers.has_value());
    // The stored list and the board must agree: everyone on the board except the player is a
    // generated challenger kept in the state.
    EXPECT_EQ(static_cast<int>(state->FakeChallengers->size()), engine.leaderboard.Count() - 1);
}

// The game track is already running at volume 0 beside the menu track, so a later switch only has
// to move volumes.
TEST_F(GameEngineTest, BothTracksPlayAndOnlyTheMenuTrackIsHeard) {
    MakeEngine();
    Frames(1);
    EXPECT_EQ(TrackOn(GameEngine::MENU_MUSIC_INDEX),
              Product::Audio::GameAudio::TrackName(Music::Menu));
    EXPECT_EQ(TrackOn(GameEngine::GAME_MUSIC_INDEX),
              Product::Audio::GameAudio::TrackName(Music::Normal));
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 1);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::GAME_MUSIC_INDEX), 0);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::AMBIENCE_MUSIC_INDEX), 0);
}

// Halfway through, the menu volume should be near 0.5; the wide bounds allow for frame steps.
// After 1.1 seconds in total the fade must have ended exactly at 0 and 1.
TEST_F(GameEngineTest, MusicSwitchesCrossFadeOverOneSecond) {
    MakeEngine();
    Frames(1);
    GameEngine::PlayGameMusic();
    Seconds(0.5);
    EXPECT_GT(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 0.1f);
    EXPECT_LT(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 0.9f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 0);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::GAME_MUSIC_INDEX), 1);
}

// Three frames are far shorter than the one-second fade, so each switch cuts into the one before.
// The last request has to win, with no older fade still pulling on the volumes.
TEST_F(GameEngineTest, SwitchingToGameMusicAndBackTwiceEndsOnTheMenuTrack) {
    MakeEngine();
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        GameEngine::PlayGameMusic();
        Frames(3);
        GameEngine::PlayMenuMusic();
        Frames(3);
    }
    Seconds(1.2);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 1);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::GAME_MUSIC_INDEX), 0);
}

TEST_F(GameEngineTest, MusicSwitchesGoOnWhileTheGameIsPaused) {
    MakeEngine();
    Frames(1);
    // With the time scale at 0 scaled time stands still, so the fade can finish only if it runs on
    // unscaled time.
    Platform::Time::SetTimeScale(0);
    GameEngine::PlayGameMusic();
    Seconds(1.2);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::GAME_MUSIC_INDEX), 1);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 0);
}

TEST_F(GameEngineTest, AmbienceStartsSilentFadesInAndOut) {
    MakeEngine();
    Frames(1);
    GameEngine::PlayAmbienceMusic(Music::Lottery);
    EXPECT_EQ(TrackOn(GameEngine::AMBIENCE_MUSIC_INDEX),
              Product::Audio::GameAudio::TrackName(Music::Lottery));
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::AMBIENCE_MUSIC_INDEX), 0);
    Seconds(0.8);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::AMBIENCE_MUSIC_INDEX), 1);
    // The menu track is left as it was.
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::MENU_MUSIC_INDEX), 1);

    GameEngine::StopAmbienceMusic();
    Seconds(0.35);
    EXPECT_GT(MusicVolume(GameEngine::AMBIENCE_MUSIC_INDEX), 0);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::AMBIENCE_MUSIC_INDEX), 0);

    // Another ambience replaces it from silence.
    GameEngine::PlayAmbienceMusic(Music::Gift);
    EXPECT_EQ(TrackOn(GameEngine::AMBIENCE_MUSIC_INDEX),
              Product::Audio::GameAudio::TrackName(Music::Gift));
    EXPECT_FLOAT_EQ(MusicVolume(GameEngine::AMBIENCE_MUSIC_INDEX), 0);
}

// Reading the score can change the engine: when the challenger's id is no longer on the board, the
// getter returns -1 and clears the id as well.
TEST_F(GameEngineTest, TheChallengersScoreIsReadFromTheBoardAndClearedWhenItLeft) {
    GameEngine& engine = MakeEngine();
    EXPECT_EQ(engine.challengerScore(), -1);

    engine.leaderboard.SetScore("friend", 900);
    engine.challengerId = "friend";
    EXPECT_EQ(engine.challengerScore(), 900);
    EXPECT_EQ(engine.challengerId, "friend");

    // An empty board takes the friend away while the id still names it. The score must be read
    // before the id is checked, as that read does the clearing.
    engine.leaderboard = Zelkor::Social::Leaderboard();
    EXPECT_EQ(engine.challengerScore(), -1);
    EXPECT_TRUE(engine.challengerId.empty());
}

// The engine is registered in two static pointers, its own and the base class's, and both must be
// cleared or later code would follow a pointer to a destroyed object. The local reference is dead
// after the destruction, so only the statics are read.
TEST_F(GameEngineTest, TheInstanceGoesWithTheEngine) {
    GameEngine& engine = MakeEngine();
    ASSERT_EQ(GameEngine::instance, &engine);
    ASSERT_EQ(Zelkor::Gameplay::Engine::instance, &engine);
    Platform::GameObject::DestroyImmediate(&engine.gameObject());
    EXPECT_EQ(GameEngine::instance, nullptr);
    EXPECT_EQ(Zelkor::Gameplay::Engine::instance, nullptr);
}

}  // namespace
