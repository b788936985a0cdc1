/*
 * Checks how ValueText turns values of many types into text, and how the enum helpers find a name
 * for a number. The sample types cover different routes to text: a ToString member, a stream
 * operator, an enum with a name table and one without. An enum value that has no table entry falls
 * back to its number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "utils/EnumNames.h"
#include "utils/ValueText.h"

using Zelkor::Utils::EnumNameOf;
using Zelkor::Utils::EnumText;
using Zelkor::Utils::ValueText;

namespace {

// The underlying type is a single byte, so an unnamed value has to print as a number: 9 gives "9",
// not the character with that code.
enum class Color : std::uint8_t { Red = 1, Green = 2 };
enum Plain { PlainA = -3 };

struct WithToString {
    std::string ToString() const { return "custom"; }
};

struct Streamed {
    int n;
};
std::ostream& operator<<(std::ostream& out, const Streamed& s) {
    return out << "streamed " << s.n;
}

}  // namespace

// An explicit specialization must be declared before its first use, so this table stands above the
// tests.
template <>
struct Zelkor::Utils::EnumNames<Color> {
    static constexpr std::pair<Color, std::string_view> entries[] = {{Color::Red, "Red"},
                                                                     {Color::Green, "Green"}};
};

TEST(ValueText, TextOfCommonTypes) {
    EXPECT_EQ(ValueText::Of(std::string("text")), "text");
    EXPECT_EQ(ValueText::Of("literal"), "literal");
    EXPECT_EQ(ValueText::Of(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(ValueText::Of(std::string_view("view")), "view");
    EXPECT_EQ(ValueText::Of(true), "True");
    EXPECT_EQ(ValueText::Of(false), "False");
    EXPECT_EQ(ValueText::Of('c'), "c");
    EXPECT_EQ(ValueText::Of(-42), "-42");
    // This is 2^64 - 1; going through a signed type would give "-1".
    EXPECT_EQ(ValueText::Of(static_cast<std::uint64_t>(18446744073709551615ull)),
              "18446744073709551615");
    EXPECT_EQ(ValueText::Of(2.0), "2");
    // Widened to double, 0.1f is about 0.10000000149, so the digits must suit a float.
    EXPECT_EQ(ValueText::Of(0.1f), "0.1");
    EXPECT_EQ(ValueText::Of(Color::Green), "Green");
    EXPECT_EQ(ValueText::Of(static_cast<Color>(9)), "9");
    EXPECT_EQ(ValueText::Of(PlainA), "-3");
    EXPECT_EQ(ValueText::Of(std::optional<std::string>()), "");
    EXPECT_EQ(ValueText::Of(std::optional<int>(5)), "5");
    EXPECT_EQ(ValueText::Of(WithToString{}), "custom");
    EXPECT_EQ(ValueText::Of(Streamed{3}), "streamed 3");
}

TEST(EnumNames, NamesAndNumbers) {
    EXPECT_EQ(EnumNameOf(Color::Red), std::optional<std::string_view>("Red"));
    EXPECT_EQ(EnumNameOf(static_cast<Color>(0)), std::nullopt);
    EXPECT_EQ(EnumText(Color::Green), "Green");
    EXPECT_EQ(EnumText(static_cast<Color>(200)), "200");
}
