#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameState.h"

namespace StateTest {

// Clears the record's static members, so each test starts as a fresh process would.
void ResetStatics();

// Tests that touch GameState's static members; they start and end with them cleared.
class StateTestBase : public ::testing::Test {
protected:
    void SetUp() override { ResetStatics(); }
    void TearDown() override { ResetStatics(); }
};

// A record (current, as every record is) with every persisted field away from its
// default: texts present (one of them empty), lists of several elements.
std::shared_ptr<Zelkor::GameState> FullRecord();

// Bytes from hexadecimal digits; blanks are ignored ("0A 06" and "0a06" are the same).
std::vector<std::uint8_t> FromHex(std::string_view hex);
// Upper-case hexadecimal digits, a blank between bytes.
std::string ToHex(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> BytesOf(std::string_view text);
std::string TextOf(const std::vector<std::uint8_t>& bytes);

}  // namespace StateTest
