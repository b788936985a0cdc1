/*
 * Checks a dictionary that remembers the order in which keys were first set. Order is read through
 * KeysOf and values through lookups by key, because the two have to agree after every replacement
 * and removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "utils/JsonDictionary.h"

using Zelkor::Utils::JsonDictionary;
using Zelkor::Utils::JsonValue;

namespace {

std::vector<std::string> KeysOf(const JsonDictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& entry : dictionary) keys.push_back(entry.first);
    return keys;
}

}  // namespace

TEST(JsonDictionary, KeepsFirstInsertionOrderAndReplacesInPlace) {
    JsonDictionary d;
    d.Set("b", 1);
    d.Set("a", 2);
    d.Set("c", 3);
    // Setting an existing key changes its value, here even from a number to text, but not its
    // place or the count.
    d.Set("a", "two");
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Get("a"), JsonValue("two"));

    ASSERT_TRUE(d.Remove("b"));
    EXPECT_FALSE(d.Remove("b"));
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "c"}));
    // Positions after the removed entry still resolve to the right values.
    EXPECT_EQ(d.Get("c"), JsonValue(3));
    // A removed key is forgotten completely, so setting it again puts it at the end instead of
    // back in first place.
    d.Set("b", 4);
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(d.Get("b"), JsonValue(4));

    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey("a"));
}

TEST(JsonDictionary, AbsentKeysAreReportedByFindAndGet) {
    JsonDictionary d{{"present", nullptr}};
    EXPECT_TRUE(d.ContainsKey("present"));  // a key holding null is present
    // Find tells the two cases apart: a pointer to a null value for a present key, a null pointer
    // for a missing one.
    ASSERT_NE(d.Find("present"), nullptr);
    EXPECT_TRUE(d.Find("present")->IsNull());
    EXPECT_EQ(d.Find("missing"), nullptr);
    try {
        d.Get("missing");
        FAIL() << "expected a key-not-found error";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key 'missing' was not present in the dictionary.");
    }
}

TEST(JsonDictionary, InitializerListKeepsTheLaterDuplicateAndEqualityIgnoresOrder) {
    // The third entry overwrites the first one's value in place, leaving a = 3 ahead of b = 2.
    JsonDictionary d{{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(KeysOf(d), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.Get("a"), JsonValue(3));

    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_TRUE((d == JsonDictionary{{"b", 2}, {"a", 3}}));
    EXPECT_FALSE((d == JsonDictionary{{"b", 2}, {"a", 3L}}));  // Int 3 is not Long 3
    EXPECT_FALSE((d == JsonDictionary{{"b", 2}}));
    EXPECT_FALSE((d == JsonDictionary{{"b", 2}, {"c", 3}}));
}
