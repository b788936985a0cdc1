/*
 * Checks the random helpers of RandomUtils: chances, ranges, picks from containers and shuffles.
 * They draw from the shared Platform::Random source, which each test seeds first so that its
 * results repeat. Where the exact draw matters, the source is seeded again with the same number
 * and the helper is compared with Random itself. The number and order of draws inside those
 * helpers are therefore part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "utils/RandomUtils.h"

using Platform::Random;
using Zelkor::Utils::RandomUtils;

TEST(RandomUtils, RandBoolComparesTheChanceWithARandomValue) {
    Random::Seed(11);
    int trues = 0;
    for (int i = 0; i < 4000; ++i) {
        // A chance of 1 covers the largest value that can be drawn, and one below 0 lies under the
        // smallest.
        EXPECT_TRUE(RandomUtils::RandBool(1.0f));
        EXPECT_FALSE(RandomUtils::RandBool(-0.01f));
        trues += RandomUtils::RandBool(0.25f);
    }
    // 1000 trues are expected from 4000 draws at 0.25. The margin of 200 is about seven standard
    // deviations, so another seed should pass too.
    EXPECT_GT(trues, 800);
    EXPECT_LT(trues, 1200);
    // The same draw as the random source: chance >= value.
    Random::Seed(3);
    const float value = Random::Value();
    Random::Seed(3);
    EXPECT_TRUE(RandomUtils::RandBool(value));
    Random::Seed(3);
    // The same draw with a slightly lower chance fails, so the boundary lies exactly at the drawn
    // value. Seeding again is needed because the call before used up the draw.
    EXPECT_EQ(RandomUtils::RandBool(value - 1e-6f), false);
}

TEST(RandomUtils, UnsignedRangeExcludesTheUpperBound) {
    Random::Seed(5);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(RandomUtils::Range(3u, 7u));
    EXPECT_EQ(seen, (std::set<std::uint32_t>{3, 4, 5, 6}));
    // An empty or reversed range returns its lower bound instead of throwing.
    EXPECT_EQ(RandomUtils::Range(9u, 9u), 9u);
    EXPECT_EQ(RandomUtils::Range(9u, 2u), 9u);
    // Bounds beyond the signed range stay inside the range.
    for (int i = 0; i < 1000; ++i) {
        std::uint32_t v = RandomUtils::Range(4000000000u, 4000000003u);
        EXPECT_GE(v, 4000000000u);
        EXPECT_LT(v, 4000000003u);
    }
    // Within the signed range it is the engine's draw on the same bounds.
    Random::Seed(8);
    const int engine = Random::Range(10, 1000);
    Random::Seed(8);
    EXPECT_EQ(RandomUtils::Range(10u, 1000u), static_cast<std::uint32_t>(engine));
}

TEST(RandomUtils, FloatRangeScalesTheRandomValue) {
    Random::Seed(6);
    const float value = Random::Value();
    Random::Seed(6);
    // The draw is mapped as low + (high - low) * value, here 2 + 2 * value.
    EXPECT_FLOAT_EQ(RandomUtils::Range(2.0f, 4.0f), 2.0f + 2.0f * value);
    for (int i = 0; i < 1000; ++i) {
        float v = RandomUtils::Range(-1.0f, 1.0f);
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);  // the upper bound can be reached
    }
}

TEST(RandomUtils, ChooseRandomPicksFromTheGivenIndices) {
    Random::Seed(21);
    const std::vector<std::string> names = {"a", "b", "c", "d"};
    const std::array<int, 4> numbers = {10, 20, 30, 40};
    const std::list<char> letters = {'x', 'y', 'z'};
    std::set<std::string> fromOne;
    std::set<int> middle;
    std::set<char> all;
    for (int i = 0; i < 400; ++i) {
        // A lone index is the start, and the pick runs to the end: "a" can never come up.
        fromOne.insert(RandomUtils::ChooseRandom(names, 1));
        // The end index is excluded, so 1 to 3 covers the positions of 20 and 30.
        middle.insert(RandomUtils::ChooseRandom(numbers, 1, 3));
        // std::list has no operator[], so picking must not depend on indexing.
        all.insert(RandomUtils::ChooseRandom(letters));
    }
    EXPECT_EQ(fromOne, (std::set<std::string>{"b", "c", "d"}));
    EXPECT_EQ(middle, (std::set<int>{20, 30}));
    EXPECT_EQ(all, (std::set<char>{'x', 'y', 'z'}));

    const std::vector<int> empty;
    EXPECT_THROW(RandomUtils::ChooseRandom(empty), Platform::IndexOutOfRangeException);
    // Index 4 is one past the last name, which leaves nothing to pick from.
    EXPECT_THROW(RandomUtils::ChooseRandom(names, 4), Platform::IndexOutOfRangeException);
    EXPECT_THROW(RandomUtils::ChooseRandom(names, -2, -1), Platform::IndexOutOfRangeException);
}

TEST(RandomUtils, ShuffleFollowsTheSwapOrder) {
    // The same draws done by hand: for n from the length down to 2, swap k and n - 1.
    std::vector<int> expected = {1, 2, 3, 4, 5, 6};
    Random::Seed(77);
    // The first swap settles the last place, and each later one works on a range shorter by one. A
    // shuffle that ran from the front would use the same draws but give another order.
    for (int n = 6; n > 1; --n) std::swap(expected[Random::Range(0, n)], expected[n - 1]);
    std::vector<int> shuffled = {1, 2, 3, 4, 5, 6};
    Random::Seed(77);
    RandomUtils::Shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Every order of three elements turns up.
    std::map<std::string, int> orders;
    // 600 shuffles give each of the six orders about 100 chances, so a missing one points to a
    // faulty shuffle. Evenness is not checked.
    for (int i = 0; i < 600; ++i) {
        std::array<char, 3> a = {'a', 'b', 'c'};
        RandomUtils::Shuffle(a);
        ++orders[std::string(a.begin(), a.end())];
    }
    EXPECT_EQ(orders.size(), 6u);
    std::vector<int> none;
    RandomUtils::Shuffle(none);
    EXPECT_TRUE(none.empty());
}
