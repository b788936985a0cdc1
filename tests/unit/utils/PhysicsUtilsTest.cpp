#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "utils/PhysicsUtils.h"

using Zelkor::Utils::PhysicsUtils;

TEST(PhysicsUtils, ToNumberIsTheHighestSetBit) {
    struct Case {
        std::uint32_t mask;
        int number;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {1, 0},
        {2, 1},
        {1u << 8, 8},
        {(1u << 8) | 1u, 8},
        {3, 1},
        {1u << 31, 31},
        {0xFFFFFFFFu, 31},
    };
    for (const Case& c : cases) EXPECT_EQ(PhysicsUtils::ToNumber(c.mask), c.number) << c.mask;
}
