/*
 * Checks the seeded generator through its static interface: the same seed must replay the same
 * integer and float draws, and the two Range overloads treat their upper bound differently.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

using Platform::Random;

TEST(Random, SameSeedSameSequence) {
    Random::Seed(42);
    int a = Random::Range(0, 1000000);
    float b = Random::Value();
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST(Random, IntegerRangeExcludesUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    // Five values over 2000 draws, so a value absent from the set is not just bad luck.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range yields its lower bound.
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, FloatsStayInsideClosedRange) {
    Random::Seed(9);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(r, -1.5f);
        ASSERT_LE(r, 2.5f);
    }
}
