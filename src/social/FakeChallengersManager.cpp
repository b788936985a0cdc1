/*
 * Fills a leaderboard with generated entries and raises their scores, joining the roster, the
 * score slots and the player state's stored scores by index. Awake has to run first: it checks the
 * roster, settles its order and sets the instance that the static calls forward to. Fill enters
 * stored scores and appends new ones, while Advance rewrites them in place. Both work directly on
 * the lists inside the player state.
 */
#include "social/FakeChallengersManager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "platform/core/Exceptions.h"
#include "social/IUserDetailsStore.h"
#include "state/GameState.h"
#include "utils/RandomUtils.h"

namespace Product {

using Zelkor::Social::Leaderboard;

FakeChallengersManager* FakeChallengersManager::instance = nullptr;

void FakeChallengersManager::FillLeaderboard(Leaderboard& leaderboard) {
    Instance().Fill(leaderboard);
}

void FakeChallengersManager::AdvanceChallengers(Leaderboard& leaderboard) {
    Instance().Advance(leaderboard);
}

void FakeChallengersManager::Awake() {
    if (!Zelkor::GameState::instance) {
        throw Platform::NullValueException("The generated challengers need a player state.");
    }
    // Checked before `instance` is set, so a roster that fails leaves the player state and the
    // user-details cache untouched.
    CheckRoster();
    instance = this;

    if (Zelkor::Social::IUserDetailsStore* store = Zelkor::Social::IUserDetailsStore::current) {
        store->Store(Leaderboard::playerId, defaultPlayerName, defaultPlayerPicture);
        for (const FakeChallenger& challenger : fakeChallengers) {
            store->Store(challenger.id, challenger.name, challenger.picture);
        }
    }

    // The extra one is the player's own entry: six slots keep a size of 7, four slots lower it to
    // 5. A smaller configured size stays as it is.
    minLeaderboardSize =
        std::min(minLeaderboardSize, static_cast<int>(fakeChallengerScores.size()) + 1);

    Zelkor::GameState& state = *Zelkor::GameState::instance;
    // The presence of the list marks a started game, not its content: emplace leaves it present
    // but empty, so a later launch with this state does not shuffle again.
    if (!state.FakeChallengers) {
        // The very first start: a random selection of the roster, kept from now on.
        state.FakeChallengers.emplace();
        // Only the roster is shuffled. The score slots keep their places, so chance decides who
        // gets a slot but not which entry range slot i has.
        Zelkor::Utils::RandomUtils::Shuffle(fakeChallengers);
    } else if (!state.FakeChallengerOrder.empty()) {
        ArrangeRoster(state.FakeChallengerOrder);
    }
    // Without a stored order (a state from before it was stored) the scores have been
    // shown with the roster as set since that player's second launch: that order stays.
    state.FakeChallengerOrder.clear();
    // Rewritten from the arranged roster at every creation, so ids new to the roster join the
    // stored order and ids no longer in it drop out.
    for (const FakeChallenger& challenger : fakeChallengers) {
        state.FakeChallengerOrder.push_back(challenger.id);
    }
}

// The pointer leads into the roster vector itself, so it must not be kept past a change to that
// vector or the manager's destruction.
const FakeChallenger* FakeChallengersManager::Find(const std::string& id) {
    if (instance == nullptr || id.empty()) return nullptr;
    for (const FakeChallenger& challenger : instance->fakeChallengers) {
        if (challenger.id == id) return &challenger;
    }
    return nullptr;
}

void FakeChallengersManager::ArrangeRoster(const std::vector<std::string>& order) {
    std::map<std::string, std::size_t, std::less<>> position;
    // The size before insertion is the next free rank. A repeated id keeps its first rank and uses
    // none up: a, b, a, c gives 0, 1 and 2 to a, b and c.
    for (const std::string& id : order) position.emplace(id, position.size());
    auto rank = [&](const FakeChallenger& challenger) {
        auto it = position.find(challenger.id);
        return it != position.end() ? it->second : std::numeric_limits<std::size_t>::max();
    };
    // Unlisted ids share the largest rank and so go last; the stable sort keeps their present
    // order. A stored order of C, A turns the roster A, B, C into C, A, B.
    std::stable_sort(fakeChallengers.begin(), fakeChallengers.end(),
                     [&](const FakeChallenger& a, const FakeChallenger& b) {
                         return rank(a) < rank(b);
                     });
}

void FakeChallengersManager::OnDestroy() {
    // Another manager may have become `instance` since; only the current one clears it.
    if (instance == this) instance = nullptr;
}

void FakeChallengersManager::Fill(Leaderboard& leaderboard) {
    if (leaderboard.Count() >= minLeaderboardSize) return;
    std::vector<std::uint32_t>& stored = StoredScores();
    const std::size_t slots = SlotCount();
    std::size_t i = 0;
    // A board holding just the player, with a target of 7 and two stored scores, gets slots 0 and
    // 1 from here and slots 2 to 5 from the next loop. The size is tested before each entry,
    // because SetScore on an id already present moves that entry and adds none.
    for (; i < stored.size() && i < slots; ++i) {
        if (leaderboard.Count() >= minLeaderboardSize) return;
        leaderboard.SetScore(fakeChallengers[i].id, stored[i]);
    }
    // New slots follow the stored ones (none when more are stored than there are slots).
    for (; i < slots; ++i) {
        if (leaderboard.Count() >= minLeaderboardSize) return;
        const std::uint32_t score = fakeChallengerScores[i].GetStartingScore();
        // This loop is entered only with i equal to stored.size(), so the new score lands at index
        // i, the place its slot reads from later.
        stored.push_back(score);
        leaderboard.SetScore(fakeChallengers[i].id, score);
    }
}

void FakeChallengersManager::Advance(Leaderboard& leaderboard) {
    std::vector<std::uint32_t>& stored = StoredScores();
    // More scores may be stored than there are slots now; the surplus is neither advanced nor
    // removed.
    const std::size_t slots = std::min(stored.size(), SlotCount());
    for (std::size_t i = 0; i < slots; ++i) {
        const std::string& id = fakeChallengers[i].id;
        if (!leaderboard.Contains(id)) continue;
        stored[i] = fakeChallengerScores[i].Advance(stored[i]);
        leaderboard.SetScore(id, stored[i]);
    }
}

void FakeChallengersManager::CheckRoster() const {
    if (fakeChallengers.size() < fakeChallengerScores.size()) {
        throw Platform::InvalidOperationException(
            "FakeChallengersManager: " + std::to_string(fakeChallengerScores.size()) +
            " score slots need at least as many challengers, but the roster has " +
            std::to_string(fakeChallengers.size()) + ".");
    }
    std::set<std::string> ids;
    for (const FakeChallenger& challenger : fakeChallengers) {
        if (challenger.id.empty()) {
            throw Platform::InvalidOperationException("FakeChallengersManager: the challenger '" +
                                                      challenger.name + "' has no id.");
        }
        // Both ids are refused because the player can be entered under either. With a shared id,
        // SetScore would move the player's entry instead of adding a challenger.
        if (challenger.id == Leaderboard::playerId ||
            challenger.id == Leaderboard::defaultPlayerId) {
            throw Platform::InvalidOperationException(
                "FakeChallengersManager: the challenger id '" + challenger.id +
                "' is the player's id.");
        }
        // The insertion reports false for an id seen before. Two slots with one id would share a
        // single board entry.
        if (!ids.insert(challenger.id).second) {
            throw Platform::InvalidOperationException(
                "FakeChallengersManager: the challenger id '" + challenger.id + "' is used twice.");
        }
    }
}

FakeChallengersManager& FakeChallengersManager::Instance() {
    if (instance == nullptr) {
        throw Platform::InvalidOperationException(
            "There is no FakeChallengersManager: the generated challengers are not set up.");
    }
    return *instance;
}

std::vector<std::uint32_t>& FakeChallengersManager::StoredScores() {
    const auto& state = Zelkor::GameState::instance;
    if (!state) {
        throw Platform::NullValueException("The generated challengers need a player state.");
    }
    // Callers receive a reference into the live state, so what they push or assign is in the
    // record at its next save.
    if (!state->FakeChallengers) state->FakeChallengers.emplace();
    return *state->FakeChallengers;
}

std::size_t FakeChallengersManager::SlotCount() const {
    // Awake ensures the roster is long enough, but both lists are public; taking the shorter keeps
    // indexing in range if they change later.
    return std::min(fakeChallengerScores.size(), fakeChallengers.size());
}

std::vector<FakeChallenger> FakeChallengersManager::DefaultRoster() {
    // Eight challengers for the six default slots, so the first shuffle also decides which two
    // stay out.
    return {
        {"challenger.ayla", "Ayla", nullptr},     {"challenger.borin", "Borin", nullptr},
        {"challenger.cassia", "Cassia", nullptr}, {"challenger.dario", "Dario", nullptr},
        {"challenger.enna", "Enna", nullptr},     {"challenger.fennick", "Fennick", nullptr},
        {"challenger.galia", "Galia", nullptr},   {"challenger.hollis", "Hollis", nullptr},
    };
}

std::vector<FakeChallengerScoreParams> FakeChallengersManager::DefaultScoreSlots() {
    // Entry ranges that rise slot by slot; challengers behind the player catch up
    // faster than those ahead pull away.
    auto slot = [](std::uint32_t min, std::uint32_t max) {
        return FakeChallengerScoreParams{min, max, {0.6f, 20, 80}, {0.3f, 5, 30}};
    };
    // Neighbouring ranges share an inclusive end, so two challengers can start level, for instance
    // both at 150.
    return {slot(50, 150),   slot(150, 400),   slot(400, 800),
            slot(800, 1500), slot(1500, 2500), slot(2500, 4000)};
}

}  // namespace Product
