/*
 * Wakes the fake challengers manager inside a real runtime and checks what it leaves in the player
 * state, on the leaderboard and in the profile cache. The fixture puts the shared statics in
 * place, Create wakes a manager whose fields are already set, and the tests then call the
 * manager's static functions on boards of their own. A stored score and its challenger are tied by
 * position: entry i of the state's list belongs to entry i of the manager's roster, so roster
 * order matters throughout. Two parameterized suites cover filling a board and advancing the
 * challengers on it, and the remaining tests cover creation, roster order and later launches.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Picture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "social/FakeChallengersManager.h"
#include "social/IUserDetailsStore.h"
#include "social/Leaderboard.h"
#include "state/GameState.h"
#include "utils/RandomUtils.h"

using Product::FakeChallenger;
using Product::FakeChallengerScoreParams;
using Product::FakeChallengersManager;
using Zelkor::GameState;
using Zelkor::Social::IUserDetailsStore;
using Zelkor::Social::Leaderboard;

namespace {

using Entries = std::vector<std::pair<std::string, std::uint32_t>>;
using Scores = std::vector<std::uint32_t>;

// Walks the ranks from 0, the top of the board, so comparing two results checks the order as well
// as the scores. The cast gives entries the same unsigned type as the stored scores.
Entries EntriesOf(const Leaderboard& board) {
    Entries entries;
    for (int rank = 0; rank < board.Count(); ++rank) {
        entries.emplace_back(board.GetID(rank), static_cast<std::uint32_t>(board.GetScore(rank)));
    }
    return entries;
}

// Goes through SetScore, so a case's list says who is on the board and the board itself works out
// the ranks.
void Apply(Leaderboard& board, const Entries& scores) {
    for (const auto& [id, score] : scores) board.SetScore(id, score);
}

// The user-details cache as the manager sees it: every stored profile, in order.
class RecordingDetails : public IUserDetailsStore {
public:
    // The picture is compared by address, so a copy with equal pixels would not match. The raw
    // pointer owns nothing: a test has to keep its pictures alive until it has compared.
    struct Stored {
        std::string id;
        std::string name;
        const Platform::Picture* picture;
        bool operator==(const Stored&) const = default;
    };
    void Store(const std::string& id, const std::string& name,
               const std::shared_ptr<Platform::Picture>& picture) override {
        stored.push_back({id, name, picture.get()});
    }
    std::vector<Stored> stored;
};

// Challengers "c0", "c1", ... named "C0", "C1", ...
std::vector<FakeChallenger> Roster(int count) {
    std::vector<FakeChallenger> roster;
    for (int i = 0; i < count; ++i) {
        roster.push_back({"c" + std::to_string(i), "C" + std::to_string(i), nullptr});
    }
    return roster;
}

// A slot that always enters at `start` and always moves by `behind` below the best
// score and by `ahead` at or above it.
FakeChallengerScoreParams Slot(std::uint32_t start, std::uint32_t behind = 10,
                               std::uint32_t ahead = 1) {
    // The lower and upper bounds are equal in every range, which leaves a random draw one possible
    // outcome and lets the tests state exact scores. With a best score of 250, Slot(100) enters at
    // 100 and moves to 110, while Slot(300) moves to 301.
    return {start, start, {1.0f, behind, behind}, {1.0f, ahead, ahead}};
}

// Keeps the order of the starting scores, so the n-th start belongs to the n-th slot and to the
// n-th challenger of the roster.
std::vector<FakeChallengerScoreParams> Slots(const Scores& starts) {
    std::vector<FakeChallengerScoreParams> slots;
    for (std::uint32_t start : starts) slots.push_back(Slot(start));
    return slots;
}

class FakeChallengersTest : public ::testing::Test {
protected:
    // The player id, the state and the profile cache are set before the runtime exists, so they
    // are ready when a test wakes its manager. A test that needs other values changes them before
    // calling Create.
    void SetUp() override {
        Leaderboard::playerId = Leaderboard::defaultPlayerId;
        GameState::Create();
        IUserDetailsStore::current = &details_;
        echo_ = Platform::Log::Echo();
        Platform::Log::SetEcho(false);
        // A failure while a manager wakes does not reach the test as an exception; it arrives as a
        // log message of this kind. Collecting the texts lets a test check for an exact fault or
        // for none.
        token_ = Platform::Log::Subscribe([this](const Platform::LogMessage& m) {
            if (m.kind == Platform::LogKind::UncaughtFailure) failures_.push_back(m.text);
        });
        runtime_ = std::make_unique<Platform::Runtime>();
    }
    void TearDown() override {
        // The runtime goes first, so its objects are torn down while the state, the profile cache
        // and the log subscription are still in place.
        runtime_.reset();
        // The handler holds a pointer to this fixture and must not outlive it.
        Platform::Log::Unsubscribe(token_);
        Platform::Log::SetEcho(echo_);
        IUserDetailsStore::current = nullptr;
        GameState::instance.reset();
        Leaderboard::playerId = Leaderboard::defaultPlayerId;
    }

    // A manager set up as a scene would: fields first, then the object wakes.
    FakeChallengersManager& Create(const std::function<void(FakeChallengersManager&)>& setUp) {
        Platform::GameObject* object = Platform::GameObject::Create("Fake Challengers");
        // An active object would wake the component as soon as it is added, before setUp has
        // filled in the fields that waking checks and adjusts.
        object->SetActive(false);
        auto& manager = object->AddComponent<FakeChallengersManager>();
        setUp(manager);
        object->SetActive(true);
        return manager;
    }
    // The lambda may capture the arguments by reference because Create runs it before returning.
    // Roster size and slot count are separate so that a test can have more challengers than slots.
    FakeChallengersManager& Create(int rosterSize, const Scores& starts, int minSize) {
        return Create([&](FakeChallengersManager& m) {
            m.fakeChallengers = Roster(rosterSize);
            m.fakeChallengerScores = Slots(starts);
            m.minLeaderboardSize = minSize;
        });
    }
    // The stored scores, as a later (not the very first) start has them.
    void Stored(Scores scores) { GameState::instance->FakeChallengers = std::move(scores); }
    // Reads through the optional, so the list must exist: tests that begin without one assert
    // has_value first. The result refers to the live list and shows later changes; copy it to keep
    // earlier scores.
    const Scores& StoredScores() const { return *GameState::instance->FakeChallengers; }

    RecordingDetails details_;
    std::vector<std::string> failures_;
    std::unique_ptr<Platform::Runtime> runtime_;

private:
    bool echo_ = false;
    Platform::EventToken token_{};
};

// The player's own profile is stored first, under the current player id and with the default name
// and picture, followed by the roster in order. A challenger without a picture is stored with a
// null one.
TEST_F(FakeChallengersTest, CreationPublishesTheManagerAndStoresEveryProfile) {
    Leaderboard::playerId = "fb42";
    auto me = Platform::Picture::Filled(2, 2, Platform::Color{});
    auto picture = Platform::Picture::Filled(2, 2, Platform::Color{});
    // An existing list, even an empty one, means this is not the very first start. The roster
    // therefore stays unshuffled and x comes before y.
    Stored({});
    auto& manager = Create([&](FakeChallengersManager& m) {
        m.defaultPlayerName = "Runner";
        m.defaultPlayerPicture = me;
        m.fakeChallengers = {{"x", "Xeno", picture}, {"y", "Yara", nullptr}};
        m.fakeChallengerScores = Slots({10});
    });
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(FakeChallengersManager::instance, &manager);
    EXPECT_EQ(details_.stored, (std::vector<RecordingDetails::Stored>{
                                   {"fb42", "Runner", me.get()},
                                   {"x", "Xeno", picture.get()},
                                   {"y", "Yara", nullptr},
                               }));

    // Destroying the manager clears the instance, and from then on filling and advancing throw
    // instead of quietly doing nothing.
    Platform::GameObject::DestroyImmediate(&manager.gameObject());
    EXPECT_EQ(FakeChallengersManager::instance, nullptr);
    Leaderboard board;
    EXPECT_THROW(FakeChallengersManager::FillLeaderboard(board),
                 Platform::InvalidOperationException);
    EXPECT_THROW(FakeChallengersManager::AdvanceChallengers(board),
                 Platform::InvalidOperationException);
}

// A null cache means there is nowhere to store profiles, and waking has to cope with that. The
// board ends with two entries although its size is 3, because it holds no player and there are
// just two slots.
TEST_F(FakeChallengersTest, WithoutADetailsCacheCreationStillWorks) {
    IUserDetailsStore::current = nullptr;
    Stored({});
    auto& manager = Create(2, {10, 20}, 3);
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(FakeChallengersManager::instance, &manager);
    Leaderboard board;
    FakeChallengersManager::FillLeaderboard(board);
    EXPECT_EQ(board.Count(), 2);
}

// The size becomes the smaller of the configured value and the slots plus one place for the
// player. So 10 with 3 slots gives 4, 2 with 3 slots stays 2, 5 with no slots gives 1, and 0 stays
// 0.
TEST_F(FakeChallengersTest, TheBoardSizeIsLoweredToTheSlotsAndThePlayer) {
    struct Case {
        int minSize;
        int slots;
        int expected;
    };
    const Case cases[] = {{10, 3, 4}, {4, 3, 4}, {2, 3, 2}, {5, 0, 1}, {0, 2, 0}};
    for (const Case& c : cases) {
        Stored({});
        auto& manager = Create(c.slots, Scores(static_cast<std::size_t>(c.slots), 5), c.minSize);
        EXPECT_EQ(manager.minLeaderboardSize, c.expected)
            << c.minSize << " with " << c.slots << " slots";
        // Removes this manager before the next case creates its own, since the instance is a
        // single static.
        Platform::GameObject::DestroyImmediate(&manager.gameObject());
    }
}

// Without a stored list the manager shuffles its roster, records the resulting order and creates
// an empty list. Scores are not drawn yet: a challenger gets one when a board is filled.
TEST_F(FakeChallengersTest, TheVeryFirstStartCreatesTheListAndShufflesTheRoster) {
    ASSERT_FALSE(GameState::instance->FakeChallengers.has_value());
    std::vector<std::string> expected;
    for (const FakeChallenger& c : Roster(6)) expected.push_back(c.id);
    // The expected order comes from shuffling the ids with the same seed. The generator is seeded
    // again before Create, so the match holds only while waking draws nothing random ahead of its
    // shuffle.
    Platform::Random::Seed(99);
    Zelkor::Utils::RandomUtils::Shuffle(expected);
    Platform::Random::Seed(99);

    auto& manager = Create(6, {1, 2, 3}, 4);
    std::vector<std::string> ids;
    for (const FakeChallenger& c : manager.fakeChallengers) ids.push_back(c.id);
    EXPECT_EQ(ids, expected);
    // Guards the test itself: with a seed that happened to leave the order alone, a manager that
    // did not shuffle would pass too.
    EXPECT_NE(ids, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5"}));
    EXPECT_EQ(GameState::instance->FakeChallengerOrder, expected);  // kept for later launches
    ASSERT_TRUE(GameState::instance->FakeChallengers.has_value());
    EXPECT_TRUE(StoredScores().empty());
}

std::vector<std::string> IdsOf(const std::vector<FakeChallenger>& roster) {
    std::vector<std::string> ids;
    for (const FakeChallenger& c : roster) ids.push_back(c.id);
    return ids;
}

// A state from before the deal was stored has scores but no order: since that player's
// second launch every score has been shown with the roster as the scene sets it, so that
// order is kept (and stored from now on).
TEST_F(FakeChallengersTest, AStateWithoutAStoredOrderKeepsTheSceneOrder) {
    const std::vector<std::string> scene{"c0", "c1", "c2", "c3", "c4", "c5"};
    for (const Scores& stored : {Scores{}, Scores{7, 8}}) {
        Stored(stored);
        // The previous pass stored an order, which would otherwise be picked up here and hide the
        // case of a state without one.
        GameState::instance->FakeChallengerOrder.clear();
        // The same seed reorders these six challengers on a very first start, so an unwanted
        // shuffle would show up in the ids.
        Platform::Random::Seed(99);
        auto& manager = Create(6, {1, 2, 3}, 4);
        EXPECT_EQ(IdsOf(manager.fakeChallengers), scene);
        EXPECT_EQ(GameState::instance->FakeChallengerOrder, scene);
        EXPECT_EQ(StoredScores(), stored);
        Platform::GameObject::DestroyImmediate(&manager.gameObject());
    }
}

// The roster of a later build may differ from the stored deal: stored ids come first in
// their order, ids the roster lost are passed over, new challengers follow in scene order.
TEST_F(FakeChallengersTest, TheStoredOrderArrangesTheRosterAsItIsNow) {
    Stored({5, 6});
    // The repeated c3 counts once and "gone" has no challenger to place, which leaves c3, c1. The
    // roster's remaining c0, c2 and c4 follow, and the cleaned-up order replaces the stored one.
    GameState::instance->FakeChallengerOrder = {"c3", "gone", "c1", "c3"};
    auto& manager = Create(5, {1, 2}, 3);
    const std::vector<std::string> expected{"c3", "c1", "c0", "c2", "c4"};
    EXPECT_EQ(IdsOf(manager.fakeChallengers), expected);
    EXPECT_EQ(GameState::instance->FakeChallengerOrder, expected);
    // Find points into the manager's own roster, so the pointer depends on that vector staying as
    // it is. An unknown or empty id gives null.
    EXPECT_EQ(FakeChallengersManager::Find("c1"), &manager.fakeChallengers[1]);
    EXPECT_EQ(FakeChallengersManager::Find("gone"), nullptr);
    EXPECT_EQ(FakeChallengersManager::Find(""), nullptr);
}

// Each fault is reported once with its exact text and leaves no trace: no instance, no stored
// profile and no list in the state. A change that moves such effects ahead of the checks breaks
// this test.
TEST_F(FakeChallengersTest, ABadRosterStopsCreationWithItsFaultNamed) {
    struct Case {
        std::vector<FakeChallenger> roster;
        std::size_t slots;
        std::string message;
    };
    // With a signed-in id set, both that id and the default "player" are refused for challengers,
    // as the last two cases show.
    Leaderboard::playerId = "fb1";
    const Case cases[] = {
        {Roster(2), 3,
         "FakeChallengersManager: 3 score slots need at least as many challengers, but the "
         "roster has 2."},
        {{{"a", "A", nullptr}, {"b", "B", nullptr}, {"a", "A2", nullptr}},
         1,
         "FakeChallengersManager: the challenger id 'a' is used twice."},
        {{{"a", "A", nullptr}, {"", "Nobody", nullptr}},
         1,
         "FakeChallengersManager: the challenger 'Nobody' has no id."},
        {{{"player", "P", nullptr}},
         1,
         "FakeChallengersManager: the challenger id 'player' is the player's id."},
        {{{"fb1", "F", nullptr}},
         1,
         "FakeChallengersManager: the challenger id 'fb1' is the player's id."},
    };
    for (const Case& c : cases) {
        failures_.clear();
        details_.stored.clear();
        // The list has to be absent beforehand for the later check to prove that a refused roster
        // does not create one.
        GameState::instance->FakeChallengers.reset();
        auto& manager = Create([&](FakeChallengersManager& m) {
            m.fakeChallengers = c.roster;
            m.fakeChallengerScores = Slots(Scores(c.slots, 5));
        });
        EXPECT_EQ(failures_, std::vector<std::string>{c.message});
        EXPECT_EQ(FakeChallengersManager::instance, nullptr);
        EXPECT_TRUE(details_.stored.empty());
        EXPECT_FALSE(GameState::instance->FakeChallengers.has_value());
        Platform::GameObject::DestroyImmediate(&manager.gameObject());
    }
}

// Waking without a GameState is reported through the log like a bad roster, and the manager does
// not become the instance.
TEST_F(FakeChallengersTest, CreationNeedsAPlayerState) {
    GameState::instance.reset();
    Create(2, {1, 2}, 3);
    EXPECT_EQ(failures_,
              std::vector<std::string>{"The generated challengers need a player state."});
    EXPECT_EQ(FakeChallengersManager::instance, nullptr);
}

// Five slots are available but the board size is 4, so the player and three challengers fill it.
// The slots starting at 400 and 500 are not drawn and get no stored score.
TEST_F(FakeChallengersTest, AFirstLaunchIntroducesThreeSlotsAndAdvancesEachOnce) {
    GameState::instance->Highscore = 250;
    Platform::Random::Seed(5);
    auto& manager = Create(5, {100, 200, 300, 400, 500}, 4);
    Leaderboard board;
    board.SetPlayerScore(250);

    FakeChallengersManager::FillLeaderboard(board);
    // A first start shuffles the roster, so ids are read by position from the manager; "c0" need
    // not be the challenger in slot 0.
    const std::string& s0 = manager.fakeChallengers[0].id;
    const std::string& s1 = manager.fakeChallengers[1].id;
    const std::string& s2 = manager.fakeChallengers[2].id;
    EXPECT_EQ(StoredScores(), (Scores{100, 200, 300}));
    EXPECT_EQ(EntriesOf(board), (Entries{{s2, 300}, {"player", 250}, {s1, 200}, {s0, 100}}));

    FakeChallengersManager::AdvanceChallengers(board);
    // Behind the best score (250) a challenger gains 10, at or above it 1.
    EXPECT_EQ(StoredScores(), (Scores{110, 210, 301}));
    EXPECT_EQ(EntriesOf(board), (Entries{{s2, 301}, {"player", 250}, {s1, 210}, {s0, 110}}));
}

// One row of the fill table. The stored lists are in slot order, while the expected board is in
// rank order, highest score first.
struct FillCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold nothing but
    // letters, digits and underscores.
    const char* name;
    Scores stored;  // before the fill
    Entries board;  // the board before the fill
    Scores starts;  // one slot per starting score
    int minSize;
    Scores expectedStored;
    Entries expectedBoard;
};

// GoogleTest calls this to print the parameter; without it a failure would show the struct as raw
// bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FakeChallengersFill : public FakeChallengersTest,
                            public ::testing::WithParamInterface<FillCase> {};

// Filling walks the slots from the first and stops once the board has reached its size. Slots with
// a stored score return with it, later ones enter at their start. In the first case the player
// makes 1, c0 at 500 and c1 at 300 make 3, c2 enters at 50 for 4, and c3 stays out.
TEST_P(FakeChallengersFill, TopsTheBoardUpToItsSize) {
    const FillCase& c = GetParam();
    Stored(c.stored);
    Create(static_cast<int>(c.starts.size()), c.starts, c.minSize);
    Leaderboard board;
    Apply(board, c.board);
    FakeChallengersManager::FillLeaderboard(board);
    EXPECT_EQ(StoredScores(), c.expectedStored);
    EXPECT_EQ(EntriesOf(board), c.expectedBoard);
}

// The rows cover where filling stops. With stored scores 5, 6, 7 and a size of 3, the player, c0
// and c1 fill the board, and the 7 is kept though not shown. With two slots a size of 10 is
// lowered to 3, so filling ends when the slots do. Stored scores past the last slot are left
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeChallengersFill,
    ::testing::Values(FillCase{"StoredChallengersComeBackWithTheirScoresBeforeNewOnes",
                               {500, 300},
                               {{"player", 400}},
                               {1, 2, 50, 60},
                               4,
                               {500, 300, 50},
                               {{"c0", 500}, {"player", 400}, {"c1", 300}, {"c2", 50}}},
                      FillCase{"AFullBoardGetsNoChallengers",
                               {},
                               {{"f1", 40}, {"f2", 30}, {"f3", 20}, {"player", 10}},
                               {1, 2, 3, 4},
                               4,
                               {},
                               {{"f1", 40}, {"f2", 30}, {"f3", 20}, {"player", 10}}},
                      FillCase{"FriendsLeaveRoomForFewerChallengers",
                               {},
                               {{"f1", 20}, {"player", 10}},
                               {15, 25, 35},
                               4,
                               {15, 25},
                               {{"c1", 25}, {"f1", 20}, {"c0", 15}, {"player", 10}}},
                      FillCase{"StopsInsideTheStoredSlots",
                               {5, 6, 7},
                               {{"player", 0}},
                               {1, 2, 3},
                               3,
                               {5, 6, 7},
                               {{"c1", 6}, {"c0", 5}, {"player", 0}}},
                      FillCase{"ASizeAboveTheSlotsIsLoweredSoFillingEndsWithThem",
                               {},
                               {{"player", 100}},
                               {150, 50},
                               10,
                               {150, 50},
                               {{"c0", 150}, {"player", 100}, {"c1", 50}}},
                      FillCase{"AnEmptyBoardIsFilledToo",
                               {},
                               {},
                               {30, 10, 20},
                               3,
                               {30, 10, 20},
                               {{"c0", 30}, {"c2", 20}, {"c1", 10}}},
                      FillCase{"StoredScoresBeyondTheSlotsAreKeptButNotShown",
                               {5, 6, 7, 8},
                               {{"player", 0}},
                               {1, 2},
                               10,
                               {5, 6, 7, 8},
                               {{"c1", 6}, {"c0", 5}, {"player", 0}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// Filling can be repeated: challengers already introduced return with their stored scores, and a
// new slot is drawn only if the board is still short after them.
TEST_F(FakeChallengersTest, FillingAgainOrAFreshBoardBringsTheSameChallengers) {
    Stored({});
    Create(4, {40, 30, 20, 10}, 3);
    Leaderboard board;
    board.SetPlayerScore(25);
    FakeChallengersManager::FillLeaderboard(board);
    const Entries filled{{"c0", 40}, {"c1", 30}, {"player", 25}};
    EXPECT_EQ(EntriesOf(board), filled);
    // The board already has its 3 entries, so neither the board nor the stored list changes.
    FakeChallengersManager::FillLeaderboard(board);
    EXPECT_EQ(EntriesOf(board), filled);
    EXPECT_EQ(StoredScores(), (Scores{40, 30}));

    // After a logout the engine fills a new board holding only the player.
    Leaderboard fresh;
    fresh.SetPlayerScore(25);
    FakeChallengersManager::FillLeaderboard(fresh);
    EXPECT_EQ(EntriesOf(fresh), filled);
    EXPECT_EQ(StoredScores(), (Scores{40, 30}));

    // A board that lost a friend needs more challengers: the next slot joins.
    Leaderboard smaller;
    FakeChallengersManager::FillLeaderboard(smaller);
    EXPECT_EQ(EntriesOf(smaller), (Entries{{"c0", 40}, {"c1", 30}, {"c2", 20}}));
    EXPECT_EQ(StoredScores(), (Scores{40, 30, 20}));
}

// One row of the advance table. The high score decides which step a challenger takes; the board
// decides who takes one at all.
struct AdvanceCase {
    const char* name;
    std::uint32_t highscore;
    Scores stored;
    Entries board;
    Scores expectedStored;
    Entries expectedBoard;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) {
    *os << c.name;
}

class FakeChallengersAdvance : public FakeChallengersTest,
                               public ::testing::WithParamInterface<AdvanceCase> {};

// A challenger moves only if it has a slot, a stored score and a place on the board; the new score
// then goes to both the state and the board. With stored scores 10, 20, 30 and c1 off the board,
// the result is 20, 20, 40.
TEST_P(FakeChallengersAdvance, MovesTheChallengersOnTheBoard) {
    const AdvanceCase& c = GetParam();
    GameState::instance->Highscore = c.highscore;
    Stored(c.stored);
    // Three slots: +10 behind the best score, +1 at or above it.
    Create(3, {0, 0, 0}, 4);
    Leaderboard board;
    Apply(board, c.board);
    FakeChallengersManager::AdvanceChallengers(board);
    EXPECT_EQ(StoredScores(), c.expectedStored);
    EXPECT_EQ(EntriesOf(board), c.expectedBoard);
}

// A score equal to the best counts as ahead: at 100, the scores 99, 100 and 101 become 109, 101
// and 102. An entry without a stored score, such as c1 at 50 beside a one-entry list, stays where
// it is, and so does a fourth stored score when there are three slots.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeChallengersAdvance,
    ::testing::Values(AdvanceCase{"BehindAtAndAheadOfTheBestScore",
                                  100,
                                  {99, 100, 101},
                                  {{"c2", 101}, {"c1", 100}, {"player", 100}, {"c0", 99}},
                                  {109, 101, 102},
                                  // c0 moves first and passes everyone; the others rise in place.
                                  {{"c0", 109}, {"c2", 102}, {"c1", 101}, {"player", 100}}},
                      AdvanceCase{"PassingThePlayerReordersTheBoard",
                                  100,
                                  {95},
                                  {{"player", 100}, {"c0", 95}},
                                  {105},
                                  {{"c0", 105}, {"player", 100}}},
                      AdvanceCase{"ChallengersOffTheBoardKeepTheirScores",
                                  100,
                                  {10, 20, 30},
                                  {{"player", 100}, {"c2", 30}, {"c0", 10}},
                                  {20, 20, 40},
                                  {{"player", 100}, {"c2", 40}, {"c0", 20}}},
                      AdvanceCase{"ABoardOfFriendsMovesNobody",
                                  100,
                                  {10, 20, 30},
                                  {{"f1", 300}, {"f2", 200}, {"player", 100}},
                                  {10, 20, 30},
                                  {{"f1", 300}, {"f2", 200}, {"player", 100}}},
                      AdvanceCase{"OnlyIntroducedSlotsMove",
                                  100,
                                  {10},
                                  {{"player", 100}, {"c1", 50}, {"c0", 10}},
                                  {20},
                                  {{"player", 100}, {"c1", 50}, {"c0", 20}}},
                      AdvanceCase{"StoredScoresBeyondTheSlotsStayPut",
                                  0,
                                  {10, 20, 30, 40},
                                  {{"c2", 30}, {"c1", 20}, {"c0", 10}},
                                  {11, 21, 31, 40},
                                  {{"c2", 31}, {"c1", 21}, {"c0", 11}}}),
    [](const ::testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

// The manager has to look up GameState::instance on every call. A list remembered from creation
// would bring back the old 70 instead of starting again at 15 and 25.
TEST_F(FakeChallengersTest, AStateReplacedAfterCreationGetsAListOfItsOwn) {
    Stored({70});
    Create(2, {15, 25}, 3);
    GameState::Create();  // a new record, without challengers
    Leaderboard board;
    // Advancing on a state without a list creates an empty one and introduces nobody; that is left
    // to filling.
    FakeChallengersManager::AdvanceChallengers(board);
    ASSERT_TRUE(GameState::instance->FakeChallengers.has_value());
    EXPECT_TRUE(StoredScores().empty());
    FakeChallengersManager::FillLeaderboard(board);
    EXPECT_EQ(StoredScores(), (Scores{15, 25}));
    EXPECT_EQ(EntriesOf(board), (Entries{{"c1", 25}, {"c0", 15}}));
}

TEST_F(FakeChallengersTest, ScoresCarryOverToTheNextLaunchWithTheChallengersTheyBelongTo) {
    // Launch 1, the very first: a shuffled roster meets the player.
    GameState::instance->Version = "1.1.06";
    GameState::instance->Highscore = 1000;
    Platform::Random::Seed(3);
    auto& first = Create(4, {100, 200, 300}, 4);
    // A copy, because the manager and its roster are destroyed before the second launch is
    // compared with it.
    const std::vector<FakeChallenger> shuffled = first.fakeChallengers;
    // If the shuffle left the scene order, the second launch could not show whether the stored
    // order was used.
    ASSERT_NE(IdsOf(shuffled), IdsOf(Roster(4))) << "the seed must reorder the roster";
    Leaderboard board;
    board.SetPlayerScore(1000);
    FakeChallengersManager::FillLeaderboard(board);
    FakeChallengersManager::AdvanceChallengers(board);
    EXPECT_EQ(StoredScores(), (Scores{110, 210, 310}));
    const Entries firstLaunch{{"player", 1000},
                              {shuffled[2].id, 310},
                              {shuffled[1].id, 210},
                              {shuffled[0].id, 110}};
    EXPECT_EQ(EntriesOf(board), firstLaunch);

    // Launch 2, the player state read back from its file, the roster again in the scene's
    // order: each score comes back with its own challenger, and nothing new is drawn.
    const std::vector<std::uint8_t> file = GameState::SerializeToBytes(*GameState::instance);
    // Ends the first launch completely, manager included, before the state is replaced by the one
    // read back from the bytes.
    runtime_.reset();
    EXPECT_EQ(FakeChallengersManager::instance, nullptr);
    GameState::instance.reset();
    GameState::Deserialize(file);
    ASSERT_TRUE(GameState::instance);
    runtime_ = std::make_unique<Platform::Runtime>();
    auto& second = Create(4, {100, 200, 300}, 4);
    EXPECT_EQ(IdsOf(second.fakeChallengers), IdsOf(shuffled));
    Leaderboard next;
    next.SetPlayerScore(1000);
    FakeChallengersManager::FillLeaderboard(next);
    // The scores are the advanced ones, not the starts of 100, 200 and 300, so filling reused the
    // list that was read back.
    EXPECT_EQ(StoredScores(), (Scores{110, 210, 310}));
    EXPECT_EQ(EntriesOf(next), firstLaunch);
}

// Runs the manager with the values it is constructed with. The checks are written against its own
// slots, so those can be retuned as long as the roster covers them and a new player starts last.
TEST_F(FakeChallengersTest, TheDefaultSceneValuesMakeAWorkingBoard) {
    GameState::instance->Highscore = 0;
    Platform::Random::Seed(8);
    auto& manager = Create([](FakeChallengersManager&) {});
    EXPECT_TRUE(failures_.empty());
    ASSERT_EQ(FakeChallengersManager::instance, &manager);
    ASSERT_GE(manager.fakeChallengers.size(), manager.fakeChallengerScores.size());
    const int slots = static_cast<int>(manager.fakeChallengerScores.size());
    EXPECT_EQ(manager.minLeaderboardSize, std::min(7, slots + 1));
    Leaderboard board;
    board.SetPlayerScore(0);
    FakeChallengersManager::FillLeaderboard(board);
    EXPECT_EQ(board.Count(), manager.minLeaderboardSize);
    // This reference follows the live list, so the scores are copied into `before` ahead of the
    // advance; otherwise the last loop would compare the list with itself.
    const Scores& stored = StoredScores();
    ASSERT_EQ(static_cast<int>(stored.size()), board.Count() - 1);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const FakeChallengerScoreParams& slot = manager.fakeChallengerScores[i];
        EXPECT_GE(stored[i], slot.minStartingScore);
        EXPECT_LE(stored[i], slot.maxStartingScore);
        EXPECT_EQ(board.GetScore(manager.fakeChallengers[i].id), static_cast<int>(stored[i]));
    }
    // Every challenger stands ahead of a new player, and no challenger goes backwards.
    EXPECT_EQ(board.GetPlayerRank(), board.Count() - 1);
    const Scores before = stored;
    FakeChallengersManager::AdvanceChallengers(board);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_GE(StoredScores()[i], before[i]);
}

}  // namespace
