#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "social/ChallengerAdvancement.h"
#include "social/FakeChallenger.h"
#include "social/FakeChallengerScoreParams.h"
#include "social/Leaderboard.h"

namespace Product {

// Tops the leaderboard up with generated challengers, so the player always has someone
// to beat, and moves their scores up after every run: slowly or quickly depending on
// whether they are behind or ahead of the player's best score.
//
// Slot i pairs fakeChallengers[i] with fakeChallengerScores[i]; the player state's
// FakeChallengers list holds slot i's current score at index i and only grows, so the
// challengers keep their scores across launches. The roster's order is stored beside the
// scores (FakeChallengerOrder, the ids), so every launch deals the same challenger to a
// slot. The manager never saves the state: its callers do (the run controller after
// every game over).
//
// The field values below are defaults for a scene that sets none; the content sets the
// real roster, slots and sizes. Challenger ids must differ from each other and from the
// player's id, and the roster must be at least as long as the slot list: creation fails
// with an InvalidOperationException naming the fault otherwise.
class FakeChallengersManager : public Platform::Component {
public:
    using FakeChallenger = Product::FakeChallenger;
    using ChallengerAdvancement = Product::ChallengerAdvancement;
    using FakeChallengerScoreParams = Product::FakeChallengerScoreParams;

    // The manager of the scene, set when it is created; null before and after.
    static FakeChallengersManager* instance;

    // The number of entries a filled board reaches; lowered at creation to at most the
    // number of slots + 1 (the player).
    int minLeaderboardSize = 7;
    // Shown for the local player while no social-network profile is known.
    std::string defaultPlayerName = "You";
    std::shared_ptr<Platform::Picture> defaultPlayerPicture;
    // The roster. On the very first start (no stored challenger scores) it is shuffled, so
    // a fresh player meets a random selection, and the order is stored; later launches
    // arrange it in the stored order. A state with scores but no stored order (kept
    // before the order was stored) keeps the order set here, which is the one its scores
    // have been shown with.
    std::vector<FakeChallenger> fakeChallengers = DefaultRoster();
    // The score slots; their number is how many challengers can ever appear.
    std::vector<FakeChallengerScoreParams> fakeChallengerScores = DefaultScoreSlots();

    // Tops `leaderboard` up to minLeaderboardSize entries: first the challengers already
    // introduced, with their stored scores, then new slots with starting scores (which
    // are stored). An InvalidOperationException when no manager has been created.
    static void FillLeaderboard(Zelkor::Social::Leaderboard& leaderboard);
    // Advances every introduced challenger that is on `leaderboard`, storing its new
    // score in the player state (not saving it). Those not on the board keep their
    // scores. An InvalidOperationException when no manager has been created.
    static void AdvanceChallengers(Zelkor::Social::Leaderboard& leaderboard);

    // The roster entry of a generated challenger, or null (no manager, another id).
    static const FakeChallenger* Find(const std::string& id);

    // Creation: checks the roster, becomes `instance`, stores the player's and every
    // challenger's name and picture in the user-details cache, lowers
    // minLeaderboardSize, and on the very first start creates the stored list and
    // shuffles the roster; otherwise arranges the roster in the stored order. The order
    // is then stored in the player state (saved with the next save). Needs a player
    // state (NullValueException otherwise).
    void Awake() override;
    void OnDestroy() override;

    // The roster and slots of a scene that sets none.
    static std::vector<FakeChallenger> DefaultRoster();
    static std::vector<FakeChallengerScoreParams> DefaultScoreSlots();

private:
    void Fill(Zelkor::Social::Leaderboard& leaderboard);
    void Advance(Zelkor::Social::Leaderboard& leaderboard);
    void CheckRoster() const;
    // Moves the challengers named in `order` to the front, in that order; the others
    // follow in their present order. Ids the roster no longer has are passed over.
    void ArrangeRoster(const std::vector<std::string>& order);
    static FakeChallengersManager& Instance();
    // The player state's stored scores; a record made after creation that has none gets
    // an empty list.
    static std::vector<std::uint32_t>& StoredScores();
    // The slots that have both a challenger and score parameters.
    std::size_t SlotCount() const;
};

}  // namespace Product
