/*
 * Checks the random parts of a challenger's score: the chance and size of a move, the starting
 * score, and the choice between two move settings by the player's best score. The tests seed the
 * shared random generator, then either gather many draws into a set or replay a seed to predict a
 * single result. The Advance tests also need GameState::instance, which holds the best score, so a
 * fixture creates and clears it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <type_traits>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "social/ChallengerAdvancement.h"
#include "social/FakeChallengerScoreParams.h"
#include "social/FakeChallengersManager.h"
#include "state/GameState.h"
#include "utils/RandomUtils.h"

using Platform::Random;
using Product::ChallengerAdvancement;
using Product::FakeChallengerScoreParams;
using Zelkor::GameState;
using Zelkor::Utils::RandomUtils;

namespace {

constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

// Collects the distinct results of many draws. Comparing the set for equality checks both
// directions: no value outside the range came up, and each value inside it did. With three equally
// likely values, the chance of missing one in 600 draws is negligible.
std::set<std::uint32_t> Draws(auto draw, int times = 600) {
    std::set<std::uint32_t> seen;
    for (int i = 0; i < times; ++i) seen.insert(draw());
    return seen;
}

// The game names the slot types as members of the manager.
static_assert(
    std::is_same_v<Product::FakeChallengersManager::ChallengerAdvancement, ChallengerAdvancement>);
static_assert(std::is_same_v<Product::FakeChallengersManager::FakeChallengerScoreParams,
                             FakeChallengerScoreParams>);
static_assert(
    std::is_same_v<Product::FakeChallengersManager::FakeChallenger, Product::FakeChallenger>);

TEST(ChallengerAdvancement, ACertainMoveCoversTheWholeInclusiveRange) {
    Random::Seed(21);
    const ChallengerAdvancement always{1.0f, 3, 5};
    EXPECT_EQ(Draws([&] { return always.GetAdvancement(); }), (std::set<std::uint32_t>{3, 4, 5}));
    const ChallengerAdvancement fixed{1.0f, 8, 8};
    EXPECT_EQ(Draws([&] { return fixed.GetAdvancement(); }), (std::set<std::uint32_t>{8}));
}

TEST(ChallengerAdvancement, ANoChanceMoveStaysStillWhileTheRandomValueIsAboveZero) {
    const ChallengerAdvancement never{0.0f, 3, 5};
    for (std::uint64_t seed = 0; seed < 600; ++seed) {
        Random::Seed(seed);
        // With a chance of 0, only a drawn value of exactly 0 would still move, so this confirms
        // that the seed gives none. Seeding again then hands GetAdvancement the same value.
        ASSERT_GT(Random::Value(), 0.0f);
        Random::Seed(seed);
        EXPECT_EQ(never.GetAdvancement(), 0u) << "seed " << seed;
    }
}

TEST(ChallengerAdvancement, MovesWhenTheRandomValueIsAtMostTheChance) {
    for (std::uint64_t seed : {1u, 2u, 3u, 40u, 77u}) {
        Random::Seed(seed);
        const float value = Random::Value();
        // The chance equal to the value moves; just below it does not.
        Random::Seed(seed);
        // The range 6 to 6 fixes the size, so the result shows only whether the move happened.
        EXPECT_GE((ChallengerAdvancement{value, 6, 6}.GetAdvancement()), 6u) << seed;
        Random::Seed(seed);
        EXPECT_EQ((ChallengerAdvancement{std::nextafter(value, 0.0f), 6, 6}.GetAdvancement()), 0u)
            << seed;
    }
}

TEST(ChallengerAdvancement, DrawsTheChanceFirstAndTheSizeOnlyForAMove) {
    const ChallengerAdvancement advancement{0.5f, 10, 1000};
    for (std::uint64_t seed = 100; seed < 140; ++seed) {
        Random::Seed(seed);
        std::uint32_t expected = 0;
        // Range excludes its upper bound, so 1001 here matches the inclusive maximum of 1000.
        if (RandomUtils::RandBool(0.5f)) expected = RandomUtils::Range(10u, 1001u);
        // The number that follows marks the generator's position: if GetAdvancement drew more or
        // fewer values than this replay, its own next number would differ.
        const std::uint64_t after = Random::Next();

        Random::Seed(seed);
        EXPECT_EQ(advancement.GetAdvancement(), expected) << seed;
        // Nothing more is drawn than that.
        EXPECT_EQ(Random::Next(), after) << seed;
    }
}

struct RangeCase {
    std::uint32_t min;
    std::uint32_t max;
    std::set<std::uint32_t> expected;
};

TEST(ChallengerAdvancement, UniformInclusiveReachesBothEndsOfEveryRange) {
    Random::Seed(23);
    // Pairs ending at kMax matter because an exclusive bound of max + 1 would wrap to 0. The last
    // pair crosses 2147483647, the largest signed value.
    const RangeCase cases[] = {
        {5, 5, {5}},
        {0, 2, {0, 1, 2}},
        {7, 3, {7}},  // reversed: the lower bound
        {kMax, kMax, {kMax}},
        {kMax - 2, kMax, {kMax - 2, kMax - 1, kMax}},
        {2147483646u, 2147483648u, {2147483646u, 2147483647u, 2147483648u}},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(Draws([&] { return ChallengerAdvancement::UniformInclusive(c.min, c.max); }),
                  c.expected)
            << c.min << ".." << c.max;
    }
    // The whole unsigned range is drawn from, not collapsed to one end.
    const auto whole = Draws([] { return ChallengerAdvancement::UniformInclusive(0, kMax); }, 50);
    EXPECT_GT(whole.size(), 40u);
}

TEST(FakeChallengerScoreParams, StartingScoresCoverTheInclusiveRange) {
    Random::Seed(24);
    FakeChallengerScoreParams params;
    params.minStartingScore = 10;
    params.maxStartingScore = 12;
    EXPECT_EQ(Draws([&] { return params.GetStartingScore(); }),
              (std::set<std::uint32_t>{10, 11, 12}));
    params.minStartingScore = params.maxStartingScore = 400;
    EXPECT_EQ(params.GetStartingScore(), 400u);
}

// Advance compares the score with the best score in GameState::instance, so the record must exist
// before the call.
class AdvanceTest : public ::testing::Test {
protected:
    void SetUp() override { GameState::Create(); }
    void TearDown() override { GameState::instance.reset(); }
};

struct AdvanceCase {
    std::uint32_t highscore;
    std::uint32_t current;
    std::uint32_t expected;
};

// The score before the move picks the settings: 499 is below 500, so it gains 7 and lands on 506,
// past the best score, while 500 itself gains only 3. Near the top, kMax - 1 plus 7 stops at kMax.
TEST_F(AdvanceTest, UsesTheBehindSettingsOnlyBelowTheBestScore) {
    FakeChallengerScoreParams params;
    params.advancementBehindPlayer = {1.0f, 7, 7};
    params.advancementAheadOfPlayer = {1.0f, 3, 3};
    const AdvanceCase cases[] = {
        {500, 100, 107},     {500, 499, 506}, {500, 500, 503},        {500, 501, 504},
        {0, 0, 3},           {1, 0, 7},       {kMax, kMax - 1, kMax},  // capped, not wrapped
        {0, kMax - 2, kMax}, {0, kMax, kMax},
    };
    for (const AdvanceCase& c : cases) {
        GameState::instance->Highscore = c.highscore;
        EXPECT_EQ(params.Advance(c.current), c.expected)
            << "best " << c.highscore << ", at " << c.current;
    }
}

TEST_F(AdvanceTest, AMissedMoveKeepsTheScore) {
    FakeChallengerScoreParams params;
    // A negative chance rules out even a drawn value of 0, so neither 20, below the best score,
    // nor 80, above it, can move.
    params.advancementBehindPlayer = {-1.0f, 7, 7};
    params.advancementAheadOfPlayer = {-1.0f, 3, 3};
    GameState::instance->Highscore = 50;
    EXPECT_EQ(params.Advance(20), 20u);
    EXPECT_EQ(params.Advance(80), 80u);
}

TEST(FakeChallengerScoreParams, AdvancingWithoutAPlayerStateFails) {
    GameState::instance.reset();
    FakeChallengerScoreParams params;
    EXPECT_THROW(params.Advance(5), Platform::NullValueException);
}

}  // namespace
