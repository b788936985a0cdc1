/*
 * Keeps a score table ordered best first by moving single entries instead of sorting again.
 * SetScore does the work: an entry whose new score still fits between its neighbours is changed in
 * place, otherwise it is removed and entered like a newcomer. The cached smallest score picks
 * between appending and searching for a place, so it has to follow the last entry's score. The
 * player calls reach the same path through the static player id.
 */
#include "social/Leaderboard.h"

#include <limits>
#include <utility>

#include "platform/core/Exceptions.h"

namespace Zelkor::Social {

namespace {

constexpr std::uint32_t kAllBits = std::numeric_limits<std::uint32_t>::max();

}  // namespace

const std::string Leaderboard::defaultPlayerId = "player";
std::string Leaderboard::playerId = Leaderboard::defaultPlayerId;

Leaderboard::Leaderboard() : leaderboard_(std::make_shared<ScoreMap>()), smallestScore_(kAllBits) {}

// Starts from an empty board, so the swap leaves the source with a real empty map and not a null
// pointer.
Leaderboard::Leaderboard(Leaderboard&& other) : Leaderboard() {
    std::swap(leaderboard_, other.leaderboard_);
    std::swap(smallestScore_, other.smallestScore_);
}

Leaderboard& Leaderboard::operator=(Leaderboard&& other) {
    if (this != &other) {
        Leaderboard fresh;
        leaderboard_ = std::exchange(other.leaderboard_, std::move(fresh.leaderboard_));
        smallestScore_ = std::exchange(other.smallestScore_, kAllBits);
    }
    return *this;
}

void Leaderboard::Set(std::shared_ptr<ScoreMap> scores) {
    if (!scores) throw Platform::NullValueException("The scores of a leaderboard are null.");
    leaderboard_ = std::move(scores);
    // An empty map has no last position to read.
    if (Count() > 0) smallestScore_ = LastScore();
}

void Leaderboard::SetScore(std::string id, std::uint32_t score) {
    std::uint32_t smallest = smallestScore_;
    if (leaderboard_->Contains(id)) {
        // Find the entry and its neighbours in one walk.
        ScoreMap::NodePtr node = leaderboard_->GetNodeAt(0);
        while (node->Value()->Key != id) node = node->Next();
        const ScoreMap::NodePtr previous = node->Previous();
        const ScoreMap::NodePtr next = node->Next();
        // A missing neighbour sets no bound on its side. In 90, 70, 50, changing 70 to 80 stays in
        // place, while 95 exceeds 90 and moves.
        const std::uint32_t above = previous ? previous->Value()->Value : kAllBits;
        const std::uint32_t below = next ? next->Value()->Value : 0;
        if (below <= score && score <= above) {
            node->Value()->Value = score;
            smallestScore_ = LastScore();
            return;
        }
        // Out of place: it leaves and comes in again below. A lone entry always fits
        // where it is, so the board still has a last entry here.
        leaderboard_->Remove(id);
        smallest = LastScore();
        smallestScore_ = smallest;
    }
    // Entering 70 into 90, 70, 50 stops at index 1, above the equal 70; entering 50 appends. A new
    // board's smallest score has all bits set, so its first entry is appended.
    if (smallest < score) {
        int index = 0;
        for (ScoreMap::NodePtr node = leaderboard_->GetNodeAt(0); node; node = node->Next()) {
            if (node->Value()->Value <= score) break;
            ++index;
        }
        // The last entry scores less than this one, so it stays last and the cached smallest score
        // still holds.
        leaderboard_->Insert(index, std::move(id), score);
    } else {
        leaderboard_->UnsafeAdd(std::move(id), score);
        smallestScore_ = score;
    }
}

void Leaderboard::SetPlayerId(std::string id) {
    if (id == playerId) return;
    if (leaderboard_->Contains(playerId)) {
        const std::uint32_t score = leaderboard_->Get(playerId);
        leaderboard_->Remove(playerId);
        SetScore(id, score);
    }
    playerId = std::move(id);
}

void Leaderboard::SetPlayerScore(std::uint32_t score) {
    SetScore(playerId, score);
}

int Leaderboard::GetScore(const std::string& id) const {
    return static_cast<int>(leaderboard_->Get(id));
}

int Leaderboard::GetScore(int rank) const {
    return static_cast<int>(leaderboard_->Get(leaderboard_->GetAt(rank)));
}

void Leaderboard::Log() const {
    // Reads every entry and keeps nothing: tracing the board is switched off in this game.
    for (ScoreMap::NodePtr node = leaderboard_->GetNodeAt(0); node; node = node->Next()) {
        static_cast<void>(node->Value()->Value);
    }
}

std::uint32_t Leaderboard::ScoreAt(int index) const {
    return leaderboard_->GetNodeAt(index)->Value()->Value;
}

}  // namespace Zelkor::Social
