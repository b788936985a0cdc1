/*
 * Checks that identifiers and bytes from SecureRandom are well formed, distinct and independent of
 * the seeded game generator. Independence is tested in both directions: reseeding must not repeat
 * an id, and drawing an id must not advance the game's sequence.
 */
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <set>
#include <string>

#include "platform/core/Random.h"
#include "platform/crypto/SecureRandom.h"

using Platform::SecureRandom;

TEST(SecureRandom, GuidTextHasTheVersion4Layout) {
    // The fixed 4 is the version digit, and the digit from 8 to b carries the variant bits.
    const std::regex layout("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 50; ++i) {
        std::string guid = SecureRandom::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, layout)) << guid;
    }
}

TEST(SecureRandom, IdsDifferEvenWhenTheGameRandomSourceIsReseeded) {
    // Two installs started with the same --seed must still get different ids.
    Platform::Random::Seed(1234);
    std::string first = SecureRandom::NewGuid();
    std::uint64_t firstValue = SecureRandom::NextUInt64();
    // If ids came from the game generator, this second identical seed would reproduce both the
    // text and the number.
    Platform::Random::Seed(1234);
    std::string second = SecureRandom::NewGuid();
    std::uint64_t secondValue = SecureRandom::NextUInt64();
    EXPECT_NE(first, second);
    EXPECT_NE(firstValue, secondValue);

    // Drawing ids does not move the game's sequence either.
    Platform::Random::Seed(99);
    int expected = Platform::Random::Range(0, 1 << 30);
    Platform::Random::Seed(99);
    // This draw sits between seeding and reading, so a shared state would shift the next Range
    // result away from the expected one.
    SecureRandom::NewGuid();
    EXPECT_EQ(Platform::Random::Range(0, 1 << 30), expected);
}

TEST(SecureRandom, ManyGuidsAreDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(SecureRandom::NewGuid());
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(SecureRandom, FillCoversTheWholeBuffer) {
    // 64 bytes left all zero by a working source has a chance of 2^-512.
    std::array<std::uint8_t, 4096> bytes{};
    SecureRandom::Fill(bytes);
    // Counts the non-zero bytes in the half-open span from "from" up to "to".
    auto nonZero = [&](std::size_t from, std::size_t to) {
        int count = 0;
        for (std::size_t i = from; i < to; ++i) count += bytes[i] != 0;
        return count;
    };
    EXPECT_GT(nonZero(0, 64), 0);
    // The last 64 bytes are checked separately because a fill that stopped early would leave the
    // zeros from the initialiser there.
    EXPECT_GT(nonZero(bytes.size() - 64, bytes.size()), 0);
    // One byte in 256 is zero on average, so 4096 bytes hold about 16 zeros; 3800 leaves wide room
    // for chance.
    EXPECT_GT(nonZero(0, bytes.size()), 3800);  // about 4080 expected
}
