#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collections/OrderedMap.h"

namespace Zelkor::Social {

// The in-memory score table the player competes on: one entry per participant (the
// player, social-network friends, generated challengers), kept best first, so a
// participant's rank is its position (0 = best). Scores are unsigned and compared as
// such. It is not saved; the game builds a fresh board at every start.
//
// Invariant: scores never increase from one position to the next; ids are unique.
//
// Ties: a participant that moves or arrives with a score above the board's smallest
// score goes above every entry with an equal score; one that arrives at or below it is
// appended, below an equal last entry.
class Leaderboard {
public:
    using ScoreMap = Collections::OrderedMap<std::string, std::uint32_t>;

    // The local player's id when no social-network id is known.
    static const std::string defaultPlayerId;
    // The id the local player is entered under, shared by every board.
    static std::string playerId;

    // An empty board whose cached smallest score has all bits set.
    Leaderboard();
    Leaderboard(const Leaderboard&) = delete;
    Leaderboard& operator=(const Leaderboard&) = delete;
    // Moving hands the entries over and leaves the source a fresh, empty board.
    Leaderboard(Leaderboard&& other);
    Leaderboard& operator=(Leaderboard&& other);

    // The number of entries.
    int Count() const { return leaderboard_->Count(); }

    // Adopts `scores` (already ordered best first) as the board: the same map, not a
    // copy, so later changes through either side are seen by both. A non-empty map sets
    // the cached smallest score to its last score; an empty one leaves the cache as it
    // was. A null map is a NullValueException.
    void Set(std::shared_ptr<ScoreMap> scores);

    // Enters `id` with `score`, or moves its entry to the place the score earns. The id
    // is taken by value, so an id read from the board itself stays valid while its entry
    // moves.
    void SetScore(std::string id, std::uint32_t score);
    // Moves the local player's entry (if any) under `id`, then makes `id` the player id.
    void SetPlayerId(std::string id);
    // SetScore(playerId, score).
    void SetPlayerScore(std::uint32_t score);

    bool Contains(const std::string& id) const { return leaderboard_->Contains(id); }
    // The entry's score reinterpreted as a signed int; KeyNotFoundException when absent.
    int GetScore(const std::string& id) const;
    int GetPlayerScore() const { return GetScore(playerId); }
    // The entry's position from 0, or -1 when absent.
    int GetRank(const std::string& id) const { return leaderboard_->IndexOf(id); }
    int GetPlayerRank() const { return GetRank(playerId); }
    // The score (reinterpreted as a signed int) and the id at a position; outside
    // 0 .. Count - 1 an IndexOutOfRangeException "Attempt to get index I when Count is C".
    int GetScore(int rank) const;
    std::string GetID(int rank) const { return leaderboard_->GetAt(rank); }

    // Walks the entries; it has no visible effect (kept for callers that trace the board).
    void Log() const;

    // The entries, best first.
    const ScoreMap& leaderboard() const { return *leaderboard_; }
    // The cached score of the last entry, which decides between appending and ordered
    // insertion (see the class comment on ties).
    std::uint32_t smallestScore() const { return smallestScore_; }

private:
    // The score at a position that is known to exist.
    std::uint32_t ScoreAt(int index) const;
    std::uint32_t LastScore() const { return ScoreAt(Count() - 1); }

    std::shared_ptr<ScoreMap> leaderboard_;
    std::uint32_t smallestScore_;
};

}  // namespace Zelkor::Social
