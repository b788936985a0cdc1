/*
 * Checks the scoreboard, which keeps unique ids in falling order of their scores. Placement rests
 * on a cached smallest score: a new score at or below it is appended, while a higher one is placed
 * by walking down from the top and goes in front of the first entry that is not greater. Much of
 * the testing therefore concerns ties and whether the cache follows when entries move. The
 * player's id is static and shared between boards, so the fixture resets it around each test.
 * Further tests cover adopting a score map from outside, renaming the player and moving a board.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "social/Leaderboard.h"

using Zelkor::Social::Leaderboard;

namespace {

// Also the smallest score that a new board reports. Since no score is greater, the first entry is
// appended whatever it scores.
constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

using Entries = std::vector<std::pair<std::string, std::uint32_t>>;

// Lists the entries from the best rank down. The cast turns the signed result of GetScore back
// into the unsigned score, so that 3000000000 compares as itself.
Entries EntriesOf(const Leaderboard& board) {
    Entries entries;
    for (int rank = 0; rank < board.Count(); ++rank) {
        entries.emplace_back(board.GetID(rank), static_cast<std::uint32_t>(board.GetScore(rank)));
    }
    return entries;
}

// Each entry goes through SetScore separately, so an id that appears twice moves its existing
// entry instead of adding another.
void Apply(Leaderboard& board, const Entries& scores) {
    for (const auto& [id, score] : scores) board.SetScore(id, score);
}

// The board's own invariant: scores never rise down the board, ids are unique, and rank
// and id look-ups agree.
void ExpectOrdered(const Leaderboard& board) {
    std::set<std::string> ids;
    for (int rank = 0; rank < board.Count(); ++rank) {
        const std::string& id = board.GetID(rank);
        EXPECT_TRUE(ids.insert(id).second) << "duplicate " << id;
        EXPECT_EQ(board.GetRank(id), rank);
        EXPECT_EQ(board.GetScore(id), board.GetScore(rank));
        if (rank > 0) {
            // Compared as unsigned, like the board's own order. As signed values, 3000000000 would
            // be negative and seem to rank below 100.
            EXPECT_GE(static_cast<std::uint32_t>(board.GetScore(rank - 1)),
                      static_cast<std::uint32_t>(board.GetScore(rank)))
                << "at rank " << rank;
        }
    }
}

// The player id is static and would otherwise carry over from a test that renames the player.
class LeaderboardTest : public ::testing::Test {
protected:
    void SetUp() override { Leaderboard::playerId = Leaderboard::defaultPlayerId; }
    void TearDown() override { Leaderboard::playerId = Leaderboard::defaultPlayerId; }
};

// Setup and moves go through the same calls; they are kept apart to show which step the case is
// about. The expected list pins the order of ties as well.
struct ScoreCase {
    const char* name;
    Entries setup;  // entered one by one, in this order
    Entries moves;  // then these, one by one
    Entries expected;
    std::uint32_t expectedSmallest;
};

// Lets GoogleTest name the case in its messages.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaderboardOrdering : public LeaderboardTest,
                            public ::testing::WithParamInterface<ScoreCase> {};

// Besides the literal expectations, the general invariant is checked, so look-ups by id and by
// rank must agree after each case.
TEST_P(LeaderboardOrdering, PlacesEachScoreByTheTieRules) {
    const ScoreCase& c = GetParam();
    Leaderboard board;
    Apply(board, c.setup);
    Apply(board, c.moves);
    EXPECT_EQ(EntriesOf(board), c.expected);
    EXPECT_EQ(board.smallestScore(), c.expectedSmallest);
    EXPECT_EQ(board.Count(), static_cast<int>(c.expected.size()));
    ExpectOrdered(board);
}

// An entry keeps its rank while its new score lies between its neighbours' scores, both included;
// otherwise it is taken out and entered again like a new one. With 100, 50, 10, raising b to 100
// only matches a, so b stays second. Raising c to 100 passes b, so c is entered anew and lands
// above a. The cache follows the last entry: when c leaves the end for 60, the smallest score
// becomes 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderboardOrdering,
    ::testing::Values(
        ScoreCase{"FirstEntryOfAnEmptyBoardAppends", {}, {{"a", 40}}, {{"a", 40}}, 40},
        ScoreCase{"FirstEntryWithTheLargestScore", {}, {{"a", kMax}}, {{"a", kMax}}, kMax},
        ScoreCase{"FirstEntryWithZero", {}, {{"a", 0}}, {{"a", 0}}, 0},
        ScoreCase{"EqualToTheSmallestGoesBelowIt",
                  {{"a", 100}, {"b", 50}},
                  {{"c", 50}},
                  {{"a", 100}, {"b", 50}, {"c", 50}},
                  50},
        ScoreCase{"BetweenTwoIsInserted",
                  {{"a", 100}, {"b", 50}, {"c", 50}},
                  {{"d", 70}},
                  {{"a", 100}, {"d", 70}, {"b", 50}, {"c", 50}},
                  50},
        ScoreCase{"EqualToTheBestGoesAboveIt",
                  {{"a", 100}, {"d", 70}, {"b", 50}, {"c", 50}},
                  {{"e", 100}},
                  {{"e", 100}, {"a", 100}, {"d", 70}, {"b", 50}, {"c", 50}},
                  50},
        ScoreCase{"EqualToAMiddleScoreGoesAboveIt",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"d", 50}},
                  {{"a", 100}, {"d", 50}, {"b", 50}, {"c", 10}},
                  10},
        ScoreCase{"BelowTheSmallestAppendsAndLowersIt",
                  {{"a", 100}, {"b", 50}},
                  {{"c", 7}},
                  {{"a", 100}, {"b", 50}, {"c", 7}},
                  7},
        ScoreCase{"UnsortedEntryOrderStillSorts",
                  {{"a", 10}, {"b", 30}, {"c", 20}, {"d", 40}},
                  {},
                  {{"d", 40}, {"b", 30}, {"c", 20}, {"a", 10}},
                  10},
        ScoreCase{"ScoresAboveTheSignedRangeRankHighest",
                  {{"a", 100}, {"b", 3000000000u}},
                  {},
                  {{"b", 3000000000u}, {"a", 100}},
                  100},
        ScoreCase{"RisingWithinItsNeighboursKeepsTheRank",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"b", 80}},
                  {{"a", 100}, {"b", 80}, {"c", 10}},
                  10},
        ScoreCase{"MatchingTheNeighbourAboveKeepsTheRank",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"b", 100}},
                  {{"a", 100}, {"b", 100}, {"c", 10}},
                  10},
        ScoreCase{"MatchingTheNeighbourBelowKeepsTheRank",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"b", 10}},
                  {{"a", 100}, {"b", 10}, {"c", 10}},
                  10},
        ScoreCase{"PassingTheBestMovesToTheTop",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"b", 120}},
                  {{"b", 120}, {"a", 100}, {"c", 10}},
                  10},
        ScoreCase{"ClimbingToAnEqualScoreGoesAboveIt",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"c", 100}},
                  {{"c", 100}, {"a", 100}, {"b", 50}},
                  50},
        ScoreCase{"FallingBelowTheLastMovesToTheEnd",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"b", 5}},
                  {{"a", 100}, {"c", 10}, {"b", 5}},
                  5},
        ScoreCase{"FallingToTheLastScoreGoesBelowIt",
                  {{"a", 100}, {"b", 50}, {"c", 10}, {"d", 10}},
                  {{"a", 10}},
                  {{"b", 50}, {"c", 10}, {"d", 10}, {"a", 10}},
                  10},
        ScoreCase{"FallingIntoTheMiddleIsInsertedThere",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"a", 20}},
                  {{"b", 50}, {"a", 20}, {"c", 10}},
                  10},
        ScoreCase{"TheLastRisingInPlaceRefreshesTheSmallest",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"c", 40}},
                  {{"a", 100}, {"b", 50}, {"c", 40}},
                  40},
        ScoreCase{"TheLastPassingOthersLeavesANewSmallest",
                  {{"a", 100}, {"b", 50}, {"c", 10}},
                  {{"c", 60}},
                  {{"a", 100}, {"c", 60}, {"b", 50}},
                  50},
        ScoreCase{"ALoneEntryKeepsItsPlaceWhateverItScores",
                  {{"a", 100}},
                  {{"a", 5}, {"a", kMax}, {"a", 0}, {"a", 77}},
                  {{"a", 77}},
                  77},
        ScoreCase{"TheSameScoreAgainChangesNothing",
                  {{"a", 100}, {"b", 100}, {"c", 100}},
                  {{"b", 100}, {"a", 100}, {"c", 100}},
                  {{"a", 100}, {"b", 100}, {"c", 100}},
                  100}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Looking up the rank of an unknown id is not an error; it gives -1.
TEST_F(LeaderboardTest, ANewBoardIsEmptyWithEveryBitOfTheSmallestScoreSet) {
    Leaderboard board;
    EXPECT_EQ(board.Count(), 0);
    EXPECT_EQ(board.smallestScore(), kMax);
    EXPECT_EQ(board.GetRank("a"), -1);
    EXPECT_FALSE(board.Contains("a"));
    EXPECT_EQ(Leaderboard::defaultPlayerId, "player");
    EXPECT_EQ(Leaderboard::playerId, "player");
}

// Checks the invariant over a long random sequence, which reaches combinations of ties and moves
// that the listed cases do not spell out. The fixed seed makes a failure repeatable.
TEST_F(LeaderboardTest, ManyRandomMovesKeepTheBoardOrdered) {
    Platform::Random::Seed(1234);
    Leaderboard board;
    const std::vector<std::string> ids{"a", "b", "c", "d", "e", "f", "g", "h"};
    for (int step = 0; step < 3000; ++step) {
        // The upper bound is exclusive, so the index runs from 0 to 7 and fits the eight ids.
        const std::string& id = ids[static_cast<std::size_t>(Platform::Random::Range(0, 8))];
        // Few distinct values, so ties are frequent.
        const auto score = static_cast<std::uint32_t>(Platform::Random::Range(0, 6) * 10);
        board.SetScore(id, score);
        ASSERT_EQ(board.GetScore(id), static_cast<int>(score));
        // The EXPECT checks in ExpectOrdered do not end the test. Stopping here keeps one broken
        // step from being reported again in thousands of later ones.
        if (HasFailure()) break;
        ExpectOrdered(board);
    }
    EXPECT_EQ(board.Count(), 8);
}

// Scores are stored unsigned but returned as int with the same 32 bits: 3000000000 - 4294967296 =
// -1294967296. The order still follows the unsigned value, so a stays above b despite its negative
// result.
TEST_F(LeaderboardTest, ScoresAreTheStoredBitsAsSignedInts) {
    Leaderboard board;
    board.SetScore("a", 3000000000u);
    board.SetScore("b", 12);
    EXPECT_EQ(board.GetScore("a"), -1294967296);
    EXPECT_EQ(board.GetScore(0), -1294967296);
    EXPECT_EQ(board.GetScore("b"), 12);
    EXPECT_EQ(board.GetScore(1), 12);
    EXPECT_EQ(board.GetRank("b"), 1);
}

TEST_F(LeaderboardTest, PositionsOutsideTheBoardFailWithTheIndexMessage) {
    Leaderboard board;
    Apply(board, {{"a", 3}, {"b", 2}, {"c", 1}});
    // The ranks cover one below the start, the first one past the end, and one far outside.
    for (int rank : {-1, 3, 10}) {
        const std::string message =
            "Attempt to get index " + std::to_string(rank) + " when Count is 3";
        // The exception is caught by hand because its text is compared too, and the line after the
        // call is reached only when nothing was thrown.
        try {
            board.GetScore(rank);
            ADD_FAILURE() << "GetScore(" << rank << ") did not fail";
        } catch (const Platform::IndexOutOfRangeException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        try {
            board.GetID(rank);
            ADD_FAILURE() << "GetID(" << rank << ") did not fail";
        } catch (const Platform::IndexOutOfRangeException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    Leaderboard empty;
    EXPECT_THROW(empty.GetScore(0), Platform::IndexOutOfRangeException);
    EXPECT_THROW(empty.GetID(0), Platform::IndexOutOfRangeException);
}

// The two look-ups treat a missing id differently: asking for its score throws, asking for its
// rank gives -1. The player is no exception, so callers should test the rank before reading the
// score.
TEST_F(LeaderboardTest, AnAbsentIdHasNoScoreAndNoRank) {
    Leaderboard board;
    board.SetScore("a", 5);
    EXPECT_THROW(board.GetScore(std::string("zed")), Platform::KeyNotFoundException);
    EXPECT_THROW(board.GetPlayerScore(), Platform::KeyNotFoundException);
    EXPECT_EQ(board.GetRank("zed"), -1);
    EXPECT_EQ(board.GetPlayerRank(), -1);
}

TEST_F(LeaderboardTest, AnIdReadFromTheBoardCanBeMovedWithItsOwnText) {
    // The id is the entry's own key text; it must survive its entry leaving the board.
    Leaderboard board;
    Apply(board, {{"first", 100}, {"second", 50}, {"a-rather-long-third-participant-id", 10}});
    // The text is long enough to live outside the string object in common library implementations,
    // so a reference used after its entry was erased would read freed memory. The entry rises from
    // 10 to 500 and reaches the top, where the next call finds it at index 0 and sends it back to
    // the end with 1.
    board.SetScore(board.leaderboard().GetAt(2), 500);
    board.SetScore(board.leaderboard().GetAt(0), 1);
    EXPECT_EQ(EntriesOf(board),
              (Entries{{"first", 100}, {"second", 50}, {"a-rather-long-third-participant-id", 1}}));
}

TEST_F(LeaderboardTest, SetAdoptsTheSameMapAndTakesItsLastScore) {
    Leaderboard board;
    auto scores = std::make_shared<Leaderboard::ScoreMap>();
    scores->Add("x", 90);
    scores->Add("y", 60);
    scores->Add("z", 30);
    // The board shares ownership of the map instead of copying it. It expects the map to be in
    // falling order already, since the last score is taken as the smallest.
    board.Set(scores);
    EXPECT_EQ(board.smallestScore(), 30u);
    EXPECT_EQ(&board.leaderboard(), scores.get());
    // One map seen from both sides.
    board.SetScore("w", 45);
    // 45 lies between 60 and 30, so w lands at index 2, and the outside pointer sees the change at
    // once.
    EXPECT_EQ(scores->IndexOf("w"), 2);
    scores->Add("v", 10);
    EXPECT_EQ(board.GetRank("v"), 4);
    EXPECT_EQ(board.Count(), 5);
}

TEST_F(LeaderboardTest, SetWithAnEmptyMapKeepsTheCachedSmallestScore) {
    Leaderboard board;
    Apply(board, {{"a", 30}, {"b", 10}});
    // An empty map has no last entry to take a score from, so the 10 from the previous map
    // remains.
    board.Set(std::make_shared<Leaderboard::ScoreMap>());
    EXPECT_EQ(board.Count(), 0);
    EXPECT_EQ(board.smallestScore(), 10u);
    // The kept value still decides: above it a score is placed by the walk (at the end of
    // an empty board, and above an equal score), and the cache is left alone.
    board.SetScore("x", 50);
    board.SetScore("y", 50);
    EXPECT_EQ(EntriesOf(board), (Entries{{"y", 50}, {"x", 50}}));
    EXPECT_EQ(board.smallestScore(), 10u);
    // At or below it the score is appended and becomes the cache.
    board.SetScore("z", 10);
    EXPECT_EQ(EntriesOf(board), (Entries{{"y", 50}, {"x", 50}, {"z", 10}}));
    EXPECT_EQ(board.smallestScore(), 10u);
    ExpectOrdered(board);
}

// The null pointer is refused before the old map is given up, so the board still has its entry
// afterwards.
TEST_F(LeaderboardTest, SetWithoutAMapFailsAndKeepsTheBoard) {
    Leaderboard board;
    board.SetScore("a", 1);
    EXPECT_THROW(board.Set(nullptr), Platform::NullValueException);
    EXPECT_EQ(EntriesOf(board), (Entries{{"a", 1}}));
}

// The board before the rename, the new id, and the entries expected afterwards.
struct PlayerIdCase {
    const char* name;
    Entries setup;
    const char* newId;
    Entries expected;
};

void PrintTo(const PlayerIdCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaderboardPlayerId : public LeaderboardTest,
                            public ::testing::WithParamInterface<PlayerIdCase> {};

// SetPlayerId changes the shared id and, if the board holds an entry under the old one, carries
// its score over to the new id.
TEST_P(LeaderboardPlayerId, MovesThePlayersEntryUnderTheNewId) {
    const PlayerIdCase& c = GetParam();
    Leaderboard board;
    Apply(board, c.setup);
    board.SetPlayerId(c.newId);
    EXPECT_EQ(Leaderboard::playerId, c.newId);
    EXPECT_EQ(EntriesOf(board), c.expected);
    ExpectOrdered(board);
}

// Renaming removes the old entry and enters its score under the new id, so the tie rules apply
// afresh. With player and b both at 50, b is the last one left after the removal, and fb1 is
// appended below it. With b and player at 70 above c, fb1 goes in front of b. An entry that
// already has the new id is overwritten, even by a lower score: 80 becomes 50. Setting the same id
// again must not re-enter the player, who would then drop below a.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderboardPlayerId,
    ::testing::Values(
        PlayerIdCase{"WithoutAnEntryOnlyTheIdChanges", {{"a", 10}}, "fb1", {{"a", 10}}},
        PlayerIdCase{"TheEntryKeepsItsScore",
                     {{"a", 100}, {"player", 70}, {"b", 50}},
                     "fb1",
                     {{"a", 100}, {"fb1", 70}, {"b", 50}}},
        PlayerIdCase{"EnteredAgainItGoesBelowAnEqualLastEntry",
                     {{"a", 100}, {"player", 50}, {"b", 50}},
                     "fb1",
                     {{"a", 100}, {"b", 50}, {"fb1", 50}}},
        PlayerIdCase{"EnteredAgainItGoesAboveAnEqualScoreHigherUp",
                     {{"a", 100}, {"b", 70}, {"player", 70}, {"c", 10}},
                     "fb1",
                     {{"a", 100}, {"fb1", 70}, {"b", 70}, {"c", 10}}},
        PlayerIdCase{"ALonePlayerIsRenamed", {{"player", 9}}, "fb1", {{"fb1", 9}}},
        PlayerIdCase{"AnEntryAlreadyUnderTheNewIdTakesThePlayersScore",
                     {{"a", 100}, {"fb1", 80}, {"player", 50}},
                     "fb1",
                     {{"a", 100}, {"fb1", 50}}},
        PlayerIdCase{"TheSameIdChangesNothing",
                     {{"player", 50}, {"a", 50}},
                     "player",
                     {{"player", 50}, {"a", 50}}}),
    [](const ::testing::TestParamInfo<PlayerIdCase>& info) {
        // GoogleTest builds the test name from this text, so each case name must be unique and
        // consist of letters, digits or underscores.
        return std::string(info.param.name);
    });

TEST_F(LeaderboardTest, ThePlayerIdIsSharedByEveryBoard) {
    Leaderboard first;
    first.SetPlayerScore(20);
    EXPECT_EQ(first.GetID(0), "player");
    // Renaming on a board without the player's entry still renames for every board.
    Leaderboard other;
    other.SetPlayerId("fb7");
    other.SetPlayerScore(33);
    EXPECT_EQ(EntriesOf(other), (Entries{{"fb7", 33}}));
    EXPECT_EQ(other.GetPlayerScore(), 33);
    EXPECT_EQ(other.GetPlayerRank(), 0);
    // The first board kept its entry under the old id and no longer finds the player.
    EXPECT_EQ(EntriesOf(first), (Entries{{"player", 20}}));
    EXPECT_EQ(first.GetPlayerRank(), -1);
    first.SetPlayerScore(40);
    // The entry under the old id has become an ordinary one. The new score does not replace it but
    // enters above it under the current id.
    EXPECT_EQ(EntriesOf(first), (Entries{{"fb7", 40}, {"player", 20}}));
}

// A board that was moved from must be as good as a new one: empty, with the smallest score back at
// kMax, and ready to take scores again.
TEST_F(LeaderboardTest, MovingHandsTheEntriesOverAndLeavesAFreshBoard) {
    Leaderboard board;
    Apply(board, {{"a", 30}, {"b", 10}});
    Leaderboard moved(std::move(board));
    EXPECT_EQ(EntriesOf(moved), (Entries{{"a", 30}, {"b", 10}}));
    EXPECT_EQ(moved.smallestScore(), 10u);
    EXPECT_EQ(board.Count(), 0);  // NOLINT(bugprone-use-after-move): defined to be empty
    EXPECT_EQ(board.smallestScore(), kMax);

    Leaderboard target;
    target.SetScore("z", 99);
    // Assignment replaces what the target held, so z is gone afterwards.
    target = std::move(moved);
    EXPECT_EQ(EntriesOf(target), (Entries{{"a", 30}, {"b", 10}}));
    EXPECT_EQ(moved.Count(), 0);  // NOLINT(bugprone-use-after-move)
    // The two boards must not share a map after the move. If they did, q would also appear on
    // target and its count would be 3.
    moved.SetScore("q", 5);
    EXPECT_EQ(EntriesOf(moved), (Entries{{"q", 5}}));
    EXPECT_EQ(target.Count(), 2);
}

TEST_F(LeaderboardTest, LogChangesNothingAndWritesNothing) {
    Leaderboard board;
    Apply(board, {{"a", 30}, {"b", 10}});
    int lines = 0;
    const auto token = Platform::Log::Subscribe([&](const Platform::LogMessage&) { ++lines; });
    board.Log();
    // Covers a board without entries as well.
    Leaderboard().Log();
    // The listener refers to the local counter, so it has to be removed before the test function
    // returns.
    Platform::Log::Unsubscribe(token);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(EntriesOf(board), (Entries{{"a", 30}, {"b", 10}}));
    EXPECT_EQ(board.smallestScore(), 10u);
}

}  // namespace
