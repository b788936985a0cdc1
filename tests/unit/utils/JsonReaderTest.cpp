/*
 * Checks the three ways a read can end. Good text gives a value, malformed text gives an empty
 * result, and a number that cannot be held or nesting that is too deep throws a FormatException.
 * Callers therefore have to deal with both an empty result and an exception. Tests that expect a
 * value go through ReadValue, while those for failures call the reader directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Exceptions.h"
#include "utils/JsonDictionary.h"
#include "utils/JsonReader.h"
#include "utils/JsonValue.h"

using Zelkor::Utils::JsonDictionary;
using Zelkor::Utils::JsonList;
using Zelkor::Utils::JsonReader;
using Zelkor::Utils::JsonValue;

namespace {

// An empty result becomes an exception naming the text, so a test fails there instead of reading
// an empty optional. The JSON text "null" does not throw: it gives a filled result that holds a
// null value.
JsonValue ReadValue(const std::string& json) {
    std::optional<JsonValue> value = JsonReader::Read(json);
    if (!value) throw std::runtime_error("no value read from " + json);
    return *value;
}

}  // namespace

TEST(JsonReader, NumbersWithoutPointAreLongsAndWithPointDoubles) {
    struct Case {
        const char* json;
        JsonValue expected;
    };
    // The point decides the kind, not the value: "2" is a Long and "2.0" a Double. "-0" loses its
    // sign because it is read as an integer, and both ends of the 64-bit range are still accepted.
    const Case cases[] = {
        {"2", static_cast<std::int64_t>(2)},
        {"-0", static_cast<std::int64_t>(0)},
        {"2.0", 2.0},
        {"-2.5", -2.5},
        {"1.0e5", 100000.0},
        {"1.5E-3", 0.0015},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"0.1", 0.1},
    };
    for (const auto& c : cases) {
        const JsonValue value = ReadValue(c.json);
        // Equality needs the same kind, so 2 read as a Double would fail here; the output names
        // the kind that was read.
        EXPECT_EQ(value, c.expected)
            << c.json << " read as " << JsonValue::KindName(value.GetKind());
    }
}

TEST(JsonReader, NumbersThatCannotBeHeldAreFormatErrorsNamingTheLiteral) {
    struct Case {
        const char* json;
        const char* message;
    };
    // "1e5" is refused although 100000 would fit, because an exponent is accepted only together
    // with a point. The wording also depends on size: 2^63, one above the signed limit but within
    // unsigned 64 bits, has its own message, while 2^64 and the value one below the lower limit
    // share the general one. The nested cases show that the message names the number alone, not
    // the text around it.
    const Case cases[] = {
        {"1e5", "Invalid JSON number '1e5': a number without '.' must be a 64-bit integer"},
        {"{\"a\":[-2E3]}",
         "Invalid JSON number '-2E3': a number without '.' must be a 64-bit integer"},
        {"9223372036854775808",
         "Invalid JSON number '9223372036854775808': it is not a 64-bit integer"},
        {"18446744073709551616",
         "Invalid JSON number '18446744073709551616': a number without '.' must be a 64-bit "
         "integer"},
        {"-9223372036854775809",
         "Invalid JSON number '-9223372036854775809': a number without '.' must be a 64-bit "
         "integer"},
        {"[1.5e400]", "Invalid JSON number '1.5e400': it is out of range"},
    };
    for (const auto& c : cases) {
        try {
            JsonReader::Read(std::string(c.json));
            ADD_FAILURE() << "expected a format error for " << c.json;
        } catch (const Platform::FormatException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(JsonReader, TextThatIsNotWellFormedGivesNoValue) {
    // Among these are a trailing comma, text after the value, a leading zero, single quotes and a
    // comment. The last one is a string holding the byte 0xFF, which never occurs in valid UTF-8.
    const char* cases[] = {"",
                           "   ",
                           "{",
                           "[1,]",
                           "{\"a\":1} x",
                           "nul",
                           "{'a':1}",
                           "[01]",
                           "\"unterminated",
                           "{\"a\" 1}",
                           "// comment\n{}",
                           "\"\xff\""};
    for (const char* json : cases) {
        EXPECT_FALSE(JsonReader::Read(std::string(json)).has_value()) << json;
    }
    EXPECT_FALSE(JsonReader::Read(std::nullopt).has_value());
    // A NUL byte is not JSON anywhere, not even as what looks like the end of the text.
    for (std::string json :
         {std::string("[1]\0x", 5), std::string("[1]\0", 4), std::string("\"a\0b\"", 5)}) {
        // The lengths given above keep the NUL in each string; built from the bare literal,
        // "[1]\0x" would end after the bracket and be read as a valid list.
        EXPECT_FALSE(JsonReader::Read(json).has_value()) << json.size();
    }
}

TEST(JsonReader, ReadsEveryKindOfValueAndNesting) {
    const JsonValue value = ReadValue(
        " { \"s\" : \"a\\\"b\\u00e9\\ud83d\\ude00\" , \"t\":true, \"f\":false, \"n\":null,"
        " \"list\":[1, 2.5, [], {}], \"o\":{\"x\":{\"y\":[\"z\"]}} } ");
    // The dictionary belongs to value, so this reference is good only as long as value lives.
    const auto& d = *value.As<std::shared_ptr<JsonDictionary>>();
    EXPECT_EQ(d.Get("s"), JsonValue("a\"b\xC3\xA9\xF0\x9F\x98\x80"));
    EXPECT_EQ(d.Get("t"), JsonValue(true));
    EXPECT_EQ(d.Get("f"), JsonValue(false));
    // A null member is kept as a key with a null value, not dropped.
    EXPECT_TRUE(d.ContainsKey("n"));
    EXPECT_TRUE(d.Get("n").IsNull());
    const auto& list = *d.Get("list").As<std::shared_ptr<JsonList>>();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], JsonValue(static_cast<std::int64_t>(1)));
    EXPECT_EQ(list[1], JsonValue(2.5));
    EXPECT_TRUE(list[2].As<std::shared_ptr<JsonList>>()->empty());
    EXPECT_EQ(list[3].As<std::shared_ptr<JsonDictionary>>()->Count(), 0);
    const auto& y = d.Get("o")
                        .As<std::shared_ptr<JsonDictionary>>()
                        ->Get("x")
                        .As<std::shared_ptr<JsonDictionary>>()
                        ->Get("y");
    EXPECT_EQ(y, JsonValue(std::make_shared<JsonList>(JsonList{"z"})));

    EXPECT_TRUE(ReadValue("null").IsNull());
    EXPECT_EQ(ReadValue("\"top\""), JsonValue("top"));
}

TEST(JsonReader, LaterDuplicateKeyReplacesTheEarlierValue) {
    const JsonValue value = ReadValue("{\"a\":1,\"b\":2,\"a\":{\"c\":3}}");
    const auto& d = *value.As<std::shared_ptr<JsonDictionary>>();
    // Two keys remain: the object replaces the number 1, and "a" keeps its first place.
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Get("a"), JsonValue(std::make_shared<JsonDictionary>(
                              JsonDictionary{{"c", static_cast<std::int64_t>(3)}})));
    EXPECT_EQ(d.begin()->first, "a");
}

TEST(JsonReader, NestingIsBoundedByMaxDepth) {
    const int depth = JsonReader::MAX_DEPTH;
    // 512 opening brackets and as many closing ones, exactly the limit. One more pair is still
    // well-formed JSON, so it is reported with an exception, not with the empty result that
    // malformed text gives.
    const std::string deepest = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_TRUE(JsonReader::Read(deepest).has_value());
    const std::string tooDeep = "[" + deepest + "]";
    try {
        JsonReader::Read(tooDeep);
        FAIL() << "expected a format error";
    } catch (const Platform::FormatException& e) {
        EXPECT_STREQ(e.what(), "JSON nesting is deeper than 512 levels");
    }
    // Objects count as levels too.
    std::string objects;
    // The loop runs once more than the limit, giving 513 objects around the number 1, closed by
    // the same count of braces below.
    for (int i = 0; i <= depth; ++i) objects += "{\"k\":";
    objects += "1" + std::string(depth + 1, '}');
    EXPECT_THROW(JsonReader::Read(objects), Platform::FormatException);
}
