#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "audio/Music.h"
#include "gameplay/Engine.h"
#include "platform/core/Event.h"
#include "social/FacebookLeaderboard.h"
#include "social/Leaderboard.h"

namespace Zelkor::Social {
class FacebookUserDetails;
}

namespace Product {

// The game's engine shell: at start-up it repairs the player state's defaults, builds the
// leaderboard with the generated challengers, starts the music and keeps the challenger
// and the best-score bookkeeping; it follows the social network's and the games service's
// log-ins (the friends' scores on the board, the one-time log-in reward, the best score
// posted online) and offers the music switching used by the run and by the lottery and
// gift screens.
//
// Start-up needs a FakeChallengersManager created before the engine's first frame (its
// FillLeaderboard fails otherwise). Without a social-network or games-service manager the
// online half does nothing and the board holds the player and the generated challengers.
class GameEngine : public Zelkor::Gameplay::Engine {
public:
    // Music channels of the audio manager.
    static constexpr int MENU_MUSIC_INDEX = 0;
    static constexpr int GAME_MUSIC_INDEX = 1;
    static constexpr int AMBIENCE_MUSIC_INDEX = 2;
    // Seconds of a cross-fade between the menu and the game music.
    static constexpr float MUSIC_TRANSITION_DELAY = 1.0f;
    // Seconds of the ambience track's fade in and out.
    static constexpr float AMBIENCE_TRANSITION_DELAY = 0.7f;
    // Days from the first start to the end of the starter-pack offer.
    static constexpr double STARTER_PACK_DAYS = 2;

    // The live engine, published when it is created; null otherwise.
    static GameEngine* instance;

    // Scene values.
    // Coins for the first social-network log-in.
    unsigned facebookLoginReward = 0;
    Zelkor::Audio::AdjustableAudioClip purchaseCoinsSound, purchaseGunSound, purchaseSuitSound;
    // Texts of the local notifications scheduled at start.
    std::vector<std::string> notificationTitles;
    std::vector<std::string> notificationTexts;
    // Seconds from start to the two come-back notifications.
    int comeBackDayDelay = 60;
    int comeBackWeekDelay = 90;

    // From the player's social-network profile.
    std::string playerFirstName;
    std::string playerLastName;
    // The participant the player races now, a friend or a generated challenger (empty:
    // none), and the one the challenge popup announced last.
    std::string challengerId;
    std::string lastChallengerId;
    // The best score before its latest improvement (the map's player pointer glides from
    // it to the best score).
    int previousHighscore = 0;
    // Scores of the player, friends and generated challengers; built when created.
    Zelkor::Social::Leaderboard leaderboard;
    // Raised when the leaderboard has been rebuilt.
    static Platform::Event<> OnLeaderboardUpdate;
    // Entries of the last friends' score list (the player among them); 0 until one came.
    unsigned friendsPlaying = 0;

    // Menu track to 0 and game track to 1, each over MUSIC_TRANSITION_DELAY real seconds.
    static void PlayGameMusic();
    // Menu track to 1 and game track to 0, each over MUSIC_TRANSITION_DELAY.
    static void PlayMenuMusic();
    // The ambience track silenced at once, `music` started on it, then faded in.
    static void PlayAmbienceMusic(Zelkor::Audio::Music music);
    // The ambience track faded out.
    static void StopAmbienceMusic();

    // The challenger's score on the board; -1 (and the challenger cleared) when there is
    // none or it has left the board.
    int challengerScore();
    // A challenger is set whose score is above the best score and inside the current level.
    bool hasChallenger();
    // The best score on the local board; up to MAX_POSTED_SCORE also to the social network
    // (while logged in) and to the games service's default leaderboard (which sends it
    // only while signed in).
    void PostScore();
    // Drops a challenger the best score has reached and looks for the next: on the local
    // board, or, while logged in to the social network, once the friends' scores arrive
    // (OnScoresReceived).
    void FetchChallenger();
    // The nearest participant above the player whose score beats the best score becomes
    // the challenger; without one the challenger stays as it was.
    void FindChallenger();
    void ClearChallenger();
    // Announces a new challenger of the current level with the challenge popup (its
    // picture asked for, "FBChallenger" sent); whether it did (the popup may be refused,
    // and then nothing is announced).
    bool SetChallengerInterstitialPopup();

    // A log-in to the social network (every notification, the publish-permission ones
    // too): the player's entry moves to the network's id and LoggedInToFacebook is saved;
    // while the reward waits (GiveRewardToFacebookLogin) facebookLoginReward is paid once:
    // coins and total earned, offered to the coins achievements, saved, with a thank-you
    // note. Then the player's profile is asked for.
    void OnLoggedInToFacebook();
    // The board starts afresh under the local id with the generated challengers, and the
    // challenger is looked up on it.
    void OnLoggedOutFromFacebook();
    // The player's profile: names, gender and age bounds kept, "FBuser" sent (an error is
    // reported as "FBUser"); the friends' scores are asked for either way.
    void OnUserDetailsResponse(const std::optional<std::string>& error,
                               const std::shared_ptr<Zelkor::Social::FacebookUserDetails>& details);
    // The friends' scores: the network's best for the player raises Highscore (saved), a
    // lower one has the best score posted; the levels the best reaches open;
    // friendsPlaying is the list's length (and MaxFriendsPlaying too, saved, while below
    // 2); the board becomes the list (the player at least at its best score) topped up
    // with generated challengers, OnLeaderboardUpdate is raised, the challenger looked up
    // and "FBScores" sent. An error is reported as "FBScores" and changes nothing.
    void OnScoresReceived(const std::optional<std::string>& error,
                          const Zelkor::Social::FacebookLeaderboard::Scores* scores);
    // A sign-in to the games service: remembered and the best score sent to it.
    static void OnLoggedInToGooglePlay();

    // The thank-you note of the first social-network log-in, which pays `reward` gems.
    static std::string LoginRewardText(unsigned reward);
    // The profile's fields the log-in asks for.
    static constexpr const char* PROFILE_FIELDS = "id,first_name,last_name,gender,locale,age_range";

    static constexpr std::uint32_t MAX_POSTED_SCORE = 110000;
    // The victory popup's parameter: the score of the challenger the run beat.
    static constexpr const char* CHALLENGER_SCORE_PARAMETER = "challengerScore";

    // After the shell's set-up: publishes `instance` and repairs the state's defaults
    // (log-in reward, starter-pack deadline, free coins, default weapon and suit, levels);
    // creates the leaderboard with the player's best score.
    void Awake() override;
    // After the shell's start: listens to the online services' log-ins and log-out (and
    // takes up a log-in they announced before this start), then
    // the music (both tracks playing, the menu track heard), the two come-back
    // notifications scheduled, the generated challengers filled in and advanced, the
    // challenger fetched and previousHighscore taken from the state.
    void Start() override;
    // Stops listening to the online services.
    void OnDestroy() override;

    // The defaults step of creation, on the current player state. A current weapon or suit
    // the shop's tables do not hold becomes the starting one, and a current level beyond
    // the level table the last level; each is reported once (analytics error "Weapon",
    // "Suit", "Level"), so every reader sees the corrected state and the next save holds it.
    static void RepairStateDefaults();
    // The two come-back notifications, each with a random title and text, in the allowed
    // hours.
    void ScheduleComeBackNotifications() const;

private:
    void Subscribe();
    void Unsubscribe();

    Platform::EventToken facebookLoggedIn_ = 0;
    Platform::EventToken facebookLoggedOut_ = 0;
    Platform::EventToken gamesLoggedIn_ = 0;
};

}  // namespace Product
