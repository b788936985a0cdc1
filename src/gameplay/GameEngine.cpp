/*
 * Keeps the best score, the leaderboard and the current challenger in step with the player state
 * and the online services, and sets the volumes of the music channels. Awake repairs the state and
 * puts the player alone on the board; Start subscribes to the log-ins, adds the generated
 * challengers and looks for someone to race. While logged in to Facebook that search is
 * asynchronous: FetchChallenger asks for scores, OnScoresReceived rebuilds the board and
 * FindChallenger then picks from it. The challenger is held as an id only, so its score is read
 * from the board at each use.
 */
#include "gameplay/GameEngine.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "audio/AudioManager.h"
#include "economy/GameShop.h"
#include "economy/IAPConfig.h"
#include "gameplay/Game.h"
#include "gameplay/world/LevelsConfig.h"
#include "notifications/NotificationsConfig.h"
#include "notifications/NotificationsManager.h"
#include "reporting/BI.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookManager.h"
#include "social/FacebookUserDetails.h"
#include "social/FakeChallengersManager.h"
#include "social/GameAchievements.h"
#include "social/GooglePlayManager.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/UIManager.h"
#include "utils/RandomUtils.h"
#include "utils/TimeUtils.h"
#include "ui/InterstitialPopups.h"

namespace Product {

namespace {

using Zelkor::GameState;
using Zelkor::Audio::AudioManager;
using Zelkor::Audio::Music;
using Zelkor::Reporting::BI;
using Zelkor::Social::FacebookLeaderboard;
using Zelkor::Social::FacebookManager;
using Zelkor::Social::FacebookUserDetails;
using Zelkor::Social::GooglePlayManager;

// Shop constants such as STARTING_WEAPON lack the prefix, while the player state holds ids with
// it, so the defaults pass through here before they are stored or compared.
std::string WithGameNamespace(std::string_view suffix) {
    return std::string(Zelkor::InAppPurchase::IAPConfig::NAMESPACE_PREFIX) + std::string(suffix);
}

// A current item the catalogue does not hold (a save from another catalogue) becomes the
// starting one; reported once, here. Without a catalogue there is nothing to judge by.
template <class Table>
void ReplaceUnknownItem(std::optional<std::string>& current, const Table& table,
                        const std::string& starting, const std::string& kind) {
    // `current` is dereferenced without a test, so it must hold a value by now;
    // RepairStateDefaults fills an empty one first.
    if (table.Count() == 0 || table.Contains(*current)) return;
    // Reported before the assignment, so that the message names the unknown item and not its
    // replacement.
    Zelkor::Reporting::BI::Error(kind, kind + " not defined " + *current);
    current = starting;
}

}  // namespace

GameEngine* GameEngine::instance = nullptr;
Platform::Event<> GameEngine::OnLeaderboardUpdate;

// Music.

void GameEngine::PlayGameMusic() {
    // Only volumes change here. Start puts both tracks on their channels, and the equal delays let
    // one fade out while the other fades in.
    AudioManager::SetMusicVolume(MENU_MUSIC_INDEX, 0, MUSIC_TRANSITION_DELAY);
    AudioManager::SetMusicVolume(GAME_MUSIC_INDEX, 1, MUSIC_TRANSITION_DELAY);
}

void GameEngine::PlayMenuMusic() {
    AudioManager::SetMusicVolume(MENU_MUSIC_INDEX, 1, MUSIC_TRANSITION_DELAY);
    AudioManager::SetMusicVolume(GAME_MUSIC_INDEX, 0, MUSIC_TRANSITION_DELAY);
}

void GameEngine::PlayAmbienceMusic(Music music) {
    // The zero delay cuts the old track before the new one goes on the channel, so the fade-in
    // starts from silence and not from the old volume.
    AudioManager::SetMusicVolume(AMBIENCE_MUSIC_INDEX, 0, 0);
    AudioManager::PlayMusic(music, AMBIENCE_MUSIC_INDEX);
    AudioManager::SetMusicVolume(AMBIENCE_MUSIC_INDEX, 1, AMBIENCE_TRANSITION_DELAY);
}

void GameEngine::StopAmbienceMusic() {
    AudioManager::SetMusicVolume(AMBIENCE_MUSIC_INDEX, 0, AMBIENCE_TRANSITION_DELAY);
}

// Challenger and scores.

int GameEngine::challengerScore() {
    // A read with a side effect: an id that is no longer on the board is cleared. Code that needs
    // both should take the score first and test the id afterwards, as hasChallenger does.
    if (!challengerId.empty() && leaderboard.Contains(challengerId)) {
        return leaderboard.GetScore(challengerId);
    }
    challengerId.clear();
    return -1;
}

bool GameEngine::hasChallenger() {
    const int score = challengerScore();
    // Both sides are widened because the score is signed and Highscore unsigned. Compared as
    // 32-bit values, a score of -1 would turn into 4294967295 and beat any best.
    return static_cast<std::int64_t>(score) >
               static_cast<std::int64_t>(GameState::instance->Highscore) &&
           !challengerId.empty() && LevelsConfig::IsScoreInCurrentLevel(score);
}

void GameEngine::PostScore() {
    const std::uint32_t best = GameState::instance->Highscore;
    leaderboard.SetPlayerScore(best);
    // The limit applies to the online boards only, since the local entry is already set. A best of
    // 110000 is still sent; 110001 stays local.
    if (best > MAX_POSTED_SCORE) return;
    if (FacebookManager::LoggedIn()) FacebookLeaderboard::PostScore(best);
    if (GooglePlayManager::instance != nullptr) GooglePlayManager::instance->PostScore(best);
}

void GameEngine::FetchChallenger() {
    // A tie counts as reached: with a best of 500, a challenger at 500 is dropped and one at 501
    // stays.
    if (challengerScore() <= static_cast<int>(GameState::instance->Highscore)) challengerId.clear();
    if (FacebookManager::LoggedIn()) {
        FacebookLeaderboard::FetchScores(
            [](const std::optional<std::string>& error, const FacebookLeaderboard::Scores* scores) {
                // The answer may come after the engine has gone.
                if (instance != nullptr) instance->OnScoresReceived(error, scores);
            });
        // A search now would pick from a board that the answer is about to replace, so it is left
        // to OnScoresReceived.
        return;
    }
    FindChallenger();
}

void GameEngine::FindChallenger() {
    const std::int64_t best = GameState::instance->Highscore;
    // Rank 0 is the top of the board, so the walk climbs from the entry just above the player.
    // From rank 3 it tries 2, 1 and 0, and stops at the first score that beats the best. A player
    // at the top skips the loop.
    for (int rank = leaderboard.GetPlayerRank() - 1; rank >= 0; --rank) {
        if (static_cast<std::int64_t>(static_cast<std::uint32_t>(leaderboard.GetScore(rank))) >
            best) {
            challengerId = leaderboard.GetID(rank);
            return;
        }
    }
}

void GameEngine::ClearChallenger() {
    challengerId.clear();
}

bool GameEngine::SetChallengerInterstitialPopup() {
    // Each new challenger is announced once. Both ids start out empty, so this also returns while
    // no challenger has been chosen yet.
    if (challengerId == lastChallengerId) return false;
    const int score = challengerScore();
    if (!LevelsConfig::IsScoreInCurrentLevel(score)) return false;
    if (!Zelkor::UI::InterstitialPopups::SetInterstitialPopup(Zelkor::UI::Menu::ChallengeFriendPopup))
        return false;
    // Remembered only after the popup was accepted; a refused one leaves the old id, so a later
    // call can try the same challenger again.
    lastChallengerId = challengerId;
    // Cached for the popup; a generated challenger's picture is already there.
    FacebookUserDetails::FetchPicture(challengerId, nullptr, 128, 128);
    Zelkor::Reporting::EventRecord data = Zelkor::Reporting::BI::GetDataObject();
    data->Set("FBID", FacebookManager::CurrentUserId());
    data->Set("score", score);
    Zelkor::Reporting::BI::Event("FBChallenger", data);
    return true;
}

// Online services.

std::string GameEngine::LoginRewardText(unsigned reward) {
    return "Thanks for logging in!\nHere are " + std::to_string(reward) + " gems";
}

void GameEngine::OnLoggedInToFacebook() {
    GameState* state = GameState::instance.get();
    if (state == nullptr) return;
    leaderboard.SetPlayerId(FacebookManager::CurrentUserId());
    // Read before the flag is set, because it decides on the save below: a repeated notification
    // with no reward due writes nothing.
    const bool wasLoggedIn = state->LoggedInToFacebook;
    state->LoggedInToFacebook = true;
    const bool pay = state->GiveRewardToFacebookLogin;
    if (pay) {
        state->Coins += facebookLoginReward;
        state->TotalCoinsEarned += facebookLoginReward;
        Product::Social::GameAchievements::GrantCoinsAchievementIfEligible(state->TotalCoinsEarned);
        // Cleared along with the payment and before the save, so the saved state holds both
        // changes, and a second notification finds no reward waiting.
        state->GiveRewardToFacebookLogin = false;
    }
    if (pay || !wasLoggedIn) Zelkor::GameStateManager::Save();
    if (pay && Zelkor::UI::UIManager::instance != nullptr)
        Zelkor::UI::UIManager::instance->ShowInfo(LoginRewardText(facebookLoginReward), true, false);
    FacebookUserDetails::Fetch(
        "me",
        [](const std::optional<std::string>& error,
           const std::shared_ptr<FacebookUserDetails>& details) {
            if (instance != nullptr) instance->OnUserDetailsResponse(error, details);
        },
        PROFILE_FIELDS);
}

void GameEngine::OnUserDetailsResponse(const std::optional<std::string>& error,
                                       const std::shared_ptr<FacebookUserDetails>& details) {
    GameState* state = GameState::instance.get();
    if (error || details == nullptr || state == nullptr) {
        BI::Error("FBUser", error.value_or("No profile in the answer"));
    } else {
        playerFirstName = details->firstName;
        playerLastName = details->lastName;
        std::string genderLetter;
        // An unknown gender overwrites nothing: the value kept earlier stays, and the empty letter
        // keeps the field out of the event.
        if (details->gender != GameState::Gender::Unknown) {
            state->UserGender = details->gender;
            genderLetter = details->gender == GameState::Gender::Female ? "f" : "m";
        }
        GameState::UpdateMinAge(details->minAge);
        GameState::UpdateMaxAge(details->maxAge);
        Zelkor::Reporting::EventRecord data = BI::GetDataObject();
        data->Set("FBID", FacebookManager::CurrentUserId());
        // The bounds are read back from the state after the update, so the event carries what is
        // kept. Zero stands for an unknown bound and is not sent.
        if (state->MinAge != 0) data->Set("FBminAge", state->MinAge);
        if (state->MaxAge != 0) data->Set("FBmaxAge", state->MaxAge);
        if (!genderLetter.empty()) data->Set("gender", genderLetter);
        if (!details->locale.empty()) data->Set("locale", details->locale);
        BI::Event("FBuser", data);
    }
    FetchChallenger();
}

void GameEngine::OnScoresReceived(const std::optional<std::string>& error,
                                  const FacebookLeaderboard::Scores* scores) {
    GameState* state = GameState::instance.get();
    if (error || scores == nullptr) {
        BI::Error("FBScores", error.value_or("No scores in the answer"));
        return;
    }
    if (state == nullptr) return;
    const std::uint32_t known = FacebookLeaderboard::knownScore;
    bool changed = false;
    // With 900 kept here and 1200 known to the network, Highscore becomes 1200 and is saved. With
    // 1200 here and 900 known, 1200 is posted. Equal scores do neither.
    if (state->Highscore < known) {
        // The network knows a better score (another device): it becomes the best, kept.
        state->Highscore = known;
        changed = true;
        // The old board is still in place for this test. A reached challenger must go now, because
        // FindChallenger leaves the id alone when it finds nobody better.
        if (static_cast<std::int64_t>(state->Highscore) >= challengerScore()) challengerId.clear();
    } else if (known < state->Highscore && FacebookManager::LoggedIn()) {
        FacebookLeaderboard::PostScore(state->Highscore);
    }
    // Placed after the merge, so that a better score from the network opens its levels too.
    LevelsConfig::UnlockLevelsBasedOnHighscore();

    friendsPlaying = static_cast<unsigned>(scores->Count());
    if (state->MaxFriendsPlaying < 2) {
        // Compared before the assignment, which would hide the change from the save. Once the
        // maximum reaches 2 or more it is frozen: 1 followed by a list of 5 gives 5, and a later
        // list of 8 leaves it at 5.
        changed = changed || state->MaxFriendsPlaying != friendsPlaying;
        state->MaxFriendsPlaying = friendsPlaying;
    }
    if (changed) Zelkor::GameStateManager::Save();

    const std::string playerId = Zelkor::Social::Leaderboard::playerId;
    // Zero-based place in the answer's order, not the rank on the finished board; it stays -1 for
    // the event when the player is not listed.
    int position = -1;
    // Entered one by one in the answer's order: a list sorted best first gives the same
    // board as adopting it, and one out of order still gives a sorted board.
    leaderboard = Zelkor::Social::Leaderboard();
    for (int i = 0; i < scores->Count(); ++i) {
        const std::string& id = scores->GetAt(i);
        if (position < 0 && id == playerId) position = i;
        leaderboard.SetScore(id, scores->Get(id));
    }
    // A player with no score on the network yet (or a lower one, posted above) races with
    // the best score kept here.
    if (!leaderboard.Contains(playerId) ||
        static_cast<std::uint32_t>(leaderboard.GetPlayerScore()) < state->Highscore) {
        leaderboard.SetPlayerScore(state->Highscore);
    }
    // Filled after the player's own entry is in, and before the event and the search, so that
    // listeners and FindChallenger both see the complete board.
    FakeChallengersManager::FillLeaderboard(leaderboard);
    OnLeaderboardUpdate.Raise();
    FindChallenger();

    Zelkor::Reporting::EventRecord data = BI::GetDataObject();
    data->Set("FBID", FacebookManager::CurrentUserId());
    data->Set("size", scores->Count());
    data->Set("position", position);
    BI::Event("FBScores", data);
}

void GameEngine::OnLoggedOutFromFacebook() {
    leaderboard = Zelkor::Social::Leaderboard();
    // The id comes before the score, so that the best is entered under the local id and not the
    // network's.
    leaderboard.SetPlayerId(Zelkor::Social::Leaderboard::defaultPlayerId);
    if (GameState::instance) leaderboard.SetPlayerScore(GameState::instance->Highscore);
    FakeChallengersManager::FillLeaderboard(leaderboard);
    OnLeaderboardUpdate.Raise();
    if (GameState::instance) FetchChallenger();
}

void GameEngine::OnLoggedInToGooglePlay() {
    GameState* state = GameState::instance.get();
    if (state == nullptr) return;
    if (!state->LoggedInToGooglePlay) {
        state->LoggedInToGooglePlay = true;
        Zelkor::GameStateManager::Save();
    }
    // Outside the first-time test, so the best score goes out at each sign-in, not just the one
    // that is remembered.
    if (GooglePlayManager::instance != nullptr)
        GooglePlayManager::instance->PostScore(state->Highscore);
}

void GameEngine::Subscribe() {
    // Dropping earlier tokens first keeps a second call from registering the handlers twice.
    Unsubscribe();
    facebookLoggedIn_ = FacebookManager::OnLoggedIn.Add([this] { OnLoggedInToFacebook(); });
    facebookLoggedOut_ = FacebookManager::OnLoggedOut.Add([this] { OnLoggedOutFromFacebook(); });
    gamesLoggedIn_ = GooglePlayManager::OnLoggedIn.Add([] { OnLoggedInToGooglePlay(); });
}

void GameEngine::Unsubscribe() {
    // A zero token means no subscription. All three are zeroed below, so a repeated call removes
    // nothing.
    if (facebookLoggedIn_ != 0) FacebookManager::OnLoggedIn.Remove(facebookLoggedIn_);
    if (facebookLoggedOut_ != 0) FacebookManager::OnLoggedOut.Remove(facebookLoggedOut_);
    if (gamesLoggedIn_ != 0) GooglePlayManager::OnLoggedIn.Remove(gamesLoggedIn_);
    facebookLoggedIn_ = facebookLoggedOut_ = gamesLoggedIn_ = 0;
}

// Life cycle.

void GameEngine::RepairStateDefaults() {
    // Needs an existing GameState, since it is dereferenced without a test; Awake returns early
    // when there is none.
    GameState& state = *GameState::instance;
    // The first log-in sets LoggedInToFacebook and the log-out handler here does not clear it, so
    // the reward is not armed again for a player who was paid.
    if (!state.LoggedInToFacebook) state.GiveRewardToFacebookLogin = true;
    const double now = Zelkor::Utils::TimeUtils::NowUnixTimestamp();
    // Two days are 172800 seconds from now. Zero marks a deadline not set yet, so later launches
    // keep the first one.
    if (state.StarterPackTimeout == 0) state.StarterPackTimeout = now + STARTER_PACK_DAYS * 86400;
    if (state.FreeCoinsReadyTime == 0) state.FreeCoinsReadyTime = now;

    const std::string weapon = WithGameNamespace(GameShop::STARTING_WEAPON);
    // Added to the owned set whatever is current, so the item that ReplaceUnknownItem falls back
    // on is one the player owns.
    GameState::OwnedWeapons.insert(weapon);
    if (!state.CurrentWeapon || state.CurrentWeapon->empty()) state.CurrentWeapon = weapon;
    const std::string suit = WithGameNamespace(GameShop::STARTING_SUIT);
    GameState::OwnedSuits.insert(suit);
    if (!state.CurrentSuit || state.CurrentSuit->empty()) state.CurrentSuit = suit;
    // The owned sets keep what they hold: a later catalogue may know those items again.
    ReplaceUnknownItem(state.CurrentWeapon, GameShop::weaponsConfig, weapon, "Weapon");
    ReplaceUnknownItem(state.CurrentSuit, GameShop::suitsConfig, suit, "Suit");

    state.CurrentLevel = std::max<std::uint32_t>(state.CurrentLevel, 1);
    // A level beyond the table becomes the last one; the furthest level reached stays.
    if (LevelsConfig::instance != nullptr && !LevelsConfig::instance->levels.empty()) {
        const auto count = static_cast<std::uint32_t>(LevelsConfig::instance->levels.size());
        if (state.CurrentLevel > count) {
            Zelkor::Reporting::BI::Error("Level", "Level " + std::to_string(state.CurrentLevel) +
                                                      " is beyond the level table of " +
                                                      std::to_string(count) + " levels");
            state.CurrentLevel = count;
        }
    }
    // Taken after the limit above, and it can only rise: level 12 in a table of 10 becomes 10,
    // while a LastLevel of 12 stays 12.
    state.LastLevel = std::max(state.CurrentLevel, state.LastLevel);
}

void GameEngine::Awake() {
    Engine::Awake();
    instance = this;
    if (!GameState::instance) return;
    RepairStateDefaults();
    leaderboard = Zelkor::Social::Leaderboard();
    // Only the player is on the board for now; Start adds the generated challengers.
    leaderboard.SetPlayerScore(GameState::instance->Highscore);
}

void GameEngine::Start() {
    Engine::Start();
    // Subscribed before the log-in tests below, so a log-in is caught either by its event or by a
    // test.
    Subscribe();
    // A session kept from an earlier launch may have been announced before this start.
    if (FacebookManager::LoggedIn() && GameState::instance &&
        Zelkor::Social::Leaderboard::playerId != FacebookManager::CurrentUserId()) {
        // A log-in already handled has moved the player's id to the network's, so the id
        // comparison keeps it from being handled twice.
        OnLoggedInToFacebook();
    }
    if (GooglePlayManager::LoggedIn() && GameState::instance) OnLoggedInToGooglePlay();

    AudioManager::PlayMusic(Music::Menu, MENU_MUSIC_INDEX);
    AudioManager::PlayMusic(Music::Normal, GAME_MUSIC_INDEX);
    // The first menu has just come in: when it started a run (a new player's tutorial
    // run), that run's track is the one heard.
    const Zelkor::Gameplay::Game* run = Zelkor::Gameplay::Game::instance;
    const bool running = run != nullptr && run->hasStarted();
    AudioManager::SetMusicVolume(MENU_MUSIC_INDEX, running ? 0 : 1, 0);
    AudioManager::SetMusicVolume(GAME_MUSIC_INDEX, running ? 1 : 0, 0);
    AudioManager::SetMusicVolume(AMBIENCE_MUSIC_INDEX, 0, 0);

    ScheduleComeBackNotifications();

    FakeChallengersManager::FillLeaderboard(leaderboard);
    // Filled, then advanced, and both before FetchChallenger, so that a search on the local board
    // sees the advanced scores.
    FakeChallengersManager::AdvanceChallengers(leaderboard);
    FetchChallenger();
    // Equal to the best at first, so there is no improvement to show until a game over stores the
    // older score here.
    if (GameState::instance) previousHighscore = static_cast<int>(GameState::instance->Highscore);
}

void GameEngine::ScheduleComeBackNotifications() const {
    using Zelkor::Engagement::NotificationsConfig;
    using Zelkor::Engagement::NotificationsManager;
    using Zelkor::Utils::RandomUtils;
    if (notificationTitles.empty() || notificationTexts.empty()) return;
    const std::pair<int, int> reminders[] = {
        {NotificationsConfig::COME_BACK_DAY_ID, comeBackDayDelay},
        {NotificationsConfig::COME_BACK_WEEK_ID, comeBackWeekDelay}};
    for (const auto& [id, delay] : reminders) {
        // Title and text are drawn separately, so each title must make sense with each text.
        const std::string title = RandomUtils::ChooseRandom(notificationTitles);
        const std::string text = RandomUtils::ChooseRandom(notificationTexts);
        NotificationsManager::ScheduleNotificationInSeconds(id, delay, title, text, "", false);
    }
}

void GameEngine::OnDestroy() {
    Unsubscribe();
    // Another engine may have published itself since; its pointer must survive this one's end.
    if (instance == this) instance = nullptr;
    Engine::OnDestroy();
}

}  // namespace Product
