/*
 * Checks the JSON text of the event cache, both the format of single numbers and whole arrays of
 * records written and read back. A finite floating-point number is written with a decimal point,
 * since that point is what makes the reader return a double and not a 64-bit integer. Text that is
 * not an array of objects raises a FormatException that names the reason.
 */
#include "reporting/EventCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "utils/JsonReader.h"
#include "utils/JsonWriter.h"

using Zelkor::Reporting::EventCache;
using Zelkor::Utils::JsonDictionary;
using Zelkor::Utils::JsonList;
using Zelkor::Utils::JsonReader;
using Zelkor::Utils::JsonValue;
using Zelkor::Utils::JsonWriter;

namespace {

// The parameter type is needed because make_shared cannot deduce a braced list by itself.
EventCache::Record RecordOf(std::initializer_list<JsonDictionary::Entry> entries) {
    return std::make_shared<JsonDictionary>(entries);
}

}  // namespace

TEST(EventCache, FloatingPointNumbersAlwaysCarryAPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // With an exponent the point goes before the E, so 1e20 is 1.0E+20. JSON has no NaN or
    // infinity, so both become null and are no longer numbers when read back.
    const std::vector<Case> cases = {
        {2.0, "2.0"},
        {2.5, "2.5"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {1e20, "1.0E+20"},
        {1e-5, "1.0E-05"},
        {1.5e20, "1.5E+20"},
        {-3.0, "-3.0"},
        {123456789.0, "123456789.0"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EventCache::NumberText(c.value), c.text);
    }
    // Floats have to be formatted at their own precision: widened to double first, 0.1f would
    // print as 0.10000000149011612.
    EXPECT_EQ(EventCache::NumberText(0.1f), "0.1");
    EXPECT_EQ(EventCache::NumberText(4.0f), "4.0");
    EXPECT_EQ(EventCache::NumberText(1e30f), "1.0E+30");
}

// The shared writer's rules lose these values: 2.0 comes back as the integer 2, and 1E+20
// makes the reader refuse the whole document.
TEST(EventCache, TheSharedRulesWouldLoseTheseValuesTheCacheKeepsThem) {
    auto record = RecordOf({{"whole", 2.0}, {"huge", 1e20}});
    const std::string shared = JsonWriter::Write(*record);
    EXPECT_EQ(shared, R"({"whole":2,"huge":1E+20})");
    EXPECT_THROW(JsonReader::Read("[" + shared + "]"), Platform::FormatException);

    const std::string cached = EventCache::Write({record});
    EXPECT_EQ(cached, R"([{"whole":2.0,"huge":1.0E+20}])");
    const auto back = EventCache::Read(cached);
    ASSERT_EQ(back.size(), 1u);
    // The type is checked apart so that an integer 2 cannot pass for the value.
    EXPECT_TRUE(back[0]->Get("whole").Is<double>());
    EXPECT_EQ(back[0]->Get("whole"), JsonValue(2.0));
    EXPECT_EQ(back[0]->Get("huge"), JsonValue(1e20));
}

TEST(EventCache, RecordsRoundTripInOrderWithEveryKindOfValue) {
    auto nested = std::make_shared<JsonDictionary>(
        JsonDictionary{{"inner", -0.0}, {"list", std::make_shared<JsonList>(JsonList{1, 3.0})}});
    std::deque<EventCache::Record> records = {
        RecordOf({{"event", "a"}, {"curTime", std::int64_t{1'700'000'000}}, {"t", 0}}),
        RecordOf({{"event", "b\"\n\xC3\xA9"},
                  {"flag", true},
                  {"none", nullptr},
                  {"ratio", 0.25f},
                  {"nested", nested}}),
    };
    const std::string text = EventCache::Write(records);
    EXPECT_EQ(text, R"([{"event":"a","curTime":1700000000,"t":0},)"
                    R"({"event":"b\"\n\u00e9","flag":true,"none":null,"ratio":0.25,)"
                    R"("nested":{"inner":-0.0,"list":[1,3.0]}}])");
    const auto back = EventCache::Read(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->Get("event"), JsonValue("a"));
    // Integers read back as 64-bit integers, floating-point values as doubles.
    EXPECT_EQ(back[0]->Get("t"), JsonValue(std::int64_t{0}));
    EXPECT_EQ(back[1]->Get("event"), JsonValue("b\"\n\xC3\xA9"));
    EXPECT_EQ(back[1]->Get("ratio"), JsonValue(0.25));
    const auto& inner = back[1]->Get("nested").As<std::shared_ptr<JsonDictionary>>();
    // Minus zero compares equal to zero, so only the sign bit shows that the sign survived.
    EXPECT_TRUE(std::signbit(inner->Get("inner").As<double>()));
    // The expected list is a fresh object, so equality here has to compare contents and not
    // pointers.
    EXPECT_EQ(inner->Get("list"), JsonValue(std::make_shared<JsonList>(
                                      JsonList{JsonValue(std::int64_t{1}), JsonValue(3.0)})));
    EXPECT_EQ(EventCache::Write({}), "[]");
    EXPECT_TRUE(EventCache::Read("[]").empty());
}

TEST(EventCache, TextThatIsNotAnArrayOfObjectsIsAFormatErrorSayingWhy) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Empty text is an error and not an empty array. Element numbers count from 0, and one wrong
    // element fails the whole read, even after a valid one.
    const std::vector<Case> cases = {
        {"", "not well-formed JSON"},
        {"[{\"a\":1},", "not well-formed JSON"},
        {"{\"a\":1}", "not a JSON array"},
        {"null", "not a JSON array"},
        {"[{\"a\":1},5]", "Element 1 of the event cache is not a JSON object"},
        {"[null]", "Element 0 of the event cache is not a JSON object"},
        {"[{\"a\":1E+20}]", "Invalid JSON number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // An exception of another type would not be caught below and would fail the test as
            // well.
            EventCache::Read(c.text);
            ADD_FAILURE() << "no failure";
        } catch (const Platform::FormatException& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos)
                << failure.what();
        }
    }
}
