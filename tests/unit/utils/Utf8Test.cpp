#include <gtest/gtest.h>

#include "utils/Utf8.h"

using Zelkor::Utils::Utf8;

namespace {
const std::string R = "\xEF\xBF\xBD";  // U+FFFD
}

TEST(Utf8, WellFormedTextStaysAsItIs) {
    for (const std::string& text :
         {std::string(""), std::string("plain"), std::string("\x00z", 2), std::string("\xC3\xA9"),
          std::string("\xE2\x82\xAC"), std::string("\xED\x9F\xBF"), std::string("\xEE\x80\x80"),
          std::string("\xF0\x9F\x98\x80"), std::string("\xF4\x8F\xBF\xBF")}) {
        EXPECT_TRUE(Utf8::IsValid(text)) << text;
        EXPECT_EQ(Utf8::Repair(text), text);
    }
}

TEST(Utf8, EachIllFormedPartBecomesOneReplacementCharacter) {
    struct Case {
        std::string bytes;
        std::string repaired;
    };
    const Case cases[] = {
        {"\x80", R},                  // a lone continuation byte
        {"a\xFFz", "a" + R + "z"},    // a byte that never starts a character
        {"\xC0\x80", R + R},          // overlong form of U+0000
        {"\xE0\x80\x80", R + R + R},  // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},  // encoded surrogate half
        {"\xED\xA0\x80\xED\xB0\x80", R + R + R + R + R + R},  // encoded surrogate pair
        {"\xF4\x90\x80\x80", R + R + R + R},                  // above U+10FFFF
        {"\xF5\x80", R + R},
        {"\xE2\x82", R},         // cut at the end: one for the whole start
        {"\xE2\x82z", R + "z"},  // cut by a byte that starts afresh
        {"\xF0\x9F\x98", R},
        {"\xF0\x9F\x98\xC3\xA9", R + "\xC3\xA9"},
        {"\xC3", R},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Utf8::IsValid(c.bytes));
        EXPECT_EQ(Utf8::Repair(c.bytes), c.repaired);
        EXPECT_TRUE(Utf8::IsValid(Utf8::Repair(c.bytes)));
    }
}
