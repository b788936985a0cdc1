/*
 * Pins down how values are read from JSON dictionaries, how they are written back, and how the
 * list and map helpers behave. The text-based reads turn a value into text, parse that and fail on
 * null, while the typed reads accept an exact stored type and otherwise give the default. Small
 * helpers build dictionaries from one value or from JSON text, and another turns an expected
 * failure into its message so that exact wording can be compared. The shuffle test shares the
 * global random generator and therefore seeds it before each part that depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/CollectionsExtensions.h"
#include "collections/LinkedList.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "utils/EnumNames.h"
#include "utils/JsonDictionary.h"
#include "utils/JsonValue.h"

using Zelkor::Collections::CollectionsExtensions;
using Zelkor::Collections::LinkedList;
using Zelkor::Utils::JsonDictionary;
using Zelkor::Utils::JsonList;
using Zelkor::Utils::JsonValue;
using CE = CollectionsExtensions;

namespace {

// The values have a gap: Storm is the third name but has the value 5, so a position in the name
// table cannot stand in for the value.
enum class Weather { Sun = 0, Rain = 1, Storm = 5 };

// Gives the message of an `E`, a marked message for another standard exception, and "no failure"
// when the action returns. A failed comparison thus shows which of the three happened. The handler
// for `E` comes first because the general one would also take types derived from `std::exception`.
template <class E>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("unexpected failure: ") + e.what();
    }
    return "no failure";
}

// A dictionary holding `value` under "k".
JsonDictionary With(JsonValue value) {
    return JsonDictionary{{"k", std::move(value)}};
}

// The dictionary read from JSON text that must hold an object.
JsonDictionary Parse(const std::string& json) {
    auto dictionary = CE::DictionaryFromJson(json);
    // A null result is turned into an exception, so bad test input fails with its text instead of
    // being dereferenced. The dictionary is then returned by value and outlives the pointer.
    if (!dictionary) throw std::runtime_error("not an object: " + json);
    return *dictionary;
}

// The cast matters: integers read from JSON are stored as 64-bit, and values of different stored
// types do not match, as the key lookup at the end shows for 2 and 2.0.
const JsonValue kLong2 = static_cast<std::int64_t>(2);

}  // namespace

// A specialization has to stand in a namespace enclosing its template, so it is outside the
// unnamed one, and it must precede the first use with `Weather`. Enum parsing and writing take the
// names from it.
template <>
struct Zelkor::Utils::EnumNames<Weather> {
    static constexpr std::pair<Weather, std::string_view> entries[] = {
        {Weather::Sun, "Sun"}, {Weather::Rain, "Rain"}, {Weather::Storm, "Storm"}};
};

TEST(CollectionsExtensions, DictionaryFromJsonOnlyAcceptsObjects) {
    // Absent text, blanks, other JSON types, a cut-off object and two objects in a row all give
    // null without an exception.
    const std::optional<std::string> absentCases[] = {
        std::nullopt, "", "  ", "[1,2]", "[]", "5", "\"text\"", "null", "true", "{\"a\":", "{} {}",
    };
    for (const auto& json : absentCases) {
        EXPECT_EQ(CE::DictionaryFromJson(json), nullptr) << json.value_or("(absent)");
    }
    auto empty = CE::DictionaryFromJson("{}");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Count(), 0);

    const JsonDictionary d = Parse(R"({"i":2,"d":2.0,"s":"x","n":null,"o":{"a":[1]}})");
    EXPECT_EQ(d.Get("i"), kLong2);
    EXPECT_EQ(d.Get("d"), JsonValue(2.0));
    EXPECT_TRUE(d.ContainsKey("n"));
    // A number with an exponent but no point is the exception to the null results above: it raises
    // a failure that names the number.
    EXPECT_EQ(MessageOf<Platform::FormatException>([] { CE::DictionaryFromJson(R"({"a":1e5})"); }),
              "Invalid JSON number '1e5': a number without '.' must be a 64-bit integer");
}

TEST(CollectionsExtensions, ArrayListFromJsonOnlyAcceptsArrays) {
    auto list = CE::ArrayListFromJson(R"([1,"a",[2.5],{}])");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[1], JsonValue("a"));
    EXPECT_EQ(CE::ArrayListFromJson("{}"), nullptr);
    EXPECT_EQ(CE::ArrayListFromJson("null"), nullptr);
    EXPECT_EQ(CE::ArrayListFromJson(std::nullopt), nullptr);
    EXPECT_EQ(CE::ArrayListFromJson("[1,"), nullptr);
    // As with objects, cut-off text gives null but an exponent without a point is raised as a
    // failure.
    EXPECT_THROW(CE::ArrayListFromJson("[12E3]"), Platform::FormatException);
}

TEST(CollectionsExtensions, GetStringGivesTheTextOfTheValue) {
    struct Case {
        JsonValue value;
        const char* text;
    };
    // A whole double loses its fraction, booleans are capitalised, and a nested list becomes
    // compact JSON.
    const Case cases[] = {
        {static_cast<std::int64_t>(12), "12"},
        {2.0, "2"},
        {2.5, "2.5"},
        {true, "True"},
        {"as is", "as is"},
        {std::make_shared<JsonList>(JsonList{1, "a"}), "[1,\"a\"]"},
    };
    for (const auto& c : cases) EXPECT_EQ(CE::GetString(With(c.value), "k"), c.text);
    const JsonDictionary d = With(1);
    EXPECT_EQ(CE::GetString(d, "missing"), std::nullopt);
    EXPECT_EQ(CE::GetString(d, "missing", "fallback"), "fallback");
}

TEST(CollectionsExtensions, GetBoolReadsTrueOrFalseInAnyCase) {
    struct Case {
        JsonValue value;
        bool defaultValue;
        bool expected;
    };
    // In each row the default is the opposite of the expected result, so a default returned by
    // mistake would show. The number 1 gives false because its text is "1", not "true".
    const Case cases[] = {
        {"yes", true, false},  // other text gives false, not the default
        {"TRUE", false, true},
        {"tRuE", false, true},
        {" true\t", false, true},
        {"\xC2\xA0True\n", false, true},  // Unicode blanks count as blanks
        {" false ", true, false},
        {"true1", true, false},
        {"", true, false},
        {true, false, true},
        {false, true, false},
        {static_cast<std::int64_t>(1), true, false},
        {1.0, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CE::GetBool(With(c.value), "k", c.defaultValue), c.expected)
            << c.value.ToString();
    }
    EXPECT_TRUE(CE::GetBool(With(1), "missing", true));
    EXPECT_FALSE(CE::GetBool(With(1), "missing", false));
}

TEST(CollectionsExtensions, GetLongReadsTheTextAsADecimalInteger) {
    struct Case {
        JsonValue value;
        std::int64_t expected;
    };
    // A present value that cannot be read gives 0, and the default of 99 appears in no row, so the
    // two cases cannot be confused. One past the 64-bit maximum also gives 0 instead of wrapping
    // or being capped. The last row passes its length explicitly to keep the trailing zero
    // character, which the read tolerates.
    const Case cases[] = {
        {2.0, 2},  // its text is 2
        {2.5, 0},  // does not read: 0, not the default
        {"7", 7},
        {true, 0},
        {" -12 ", -12},
        {"+5", 5},
        {"1e3", 0},
        {"", 0},
        {"- 5", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", 0},
        {1e20, 0},  // its text is 1E+20
        {static_cast<std::int64_t>(-40), -40},
        {std::string("3\0", 2), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CE::GetLong(With(c.value), "k", 99), c.expected) << c.value.ToString();
    }
    EXPECT_EQ(CE::GetLong(With(1), "missing", 99), 99);
}

TEST(CollectionsExtensions, NarrowedIntegersKeepTheLow32Bits) {
    struct Case {
        std::int64_t value;
        std::int32_t asInt;
        std::uint32_t asUint;
    };
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. 2147483648 is 2^31, which is the smallest
    // value when read as signed; it is spelled as a subtraction because its positive digits do not
    // fit an int.
    const Case cases[] = {
        {5, 5, 5u},
        {-1, -1, 4294967295u},
        {2147483648LL, -2147483647 - 1, 2147483648u},
        {4294967297LL, 1, 1u},
        {4294967296LL, 0, 0u},
    };
    for (const auto& c : cases) {
        const JsonDictionary d = With(c.value);
        EXPECT_EQ(CE::GetIntFromJson(d, "k", 7), c.asInt) << c.value;
        EXPECT_EQ(CE::GetUintFromJson(d, "k", 7), c.asUint) << c.value;
    }
    EXPECT_EQ(CE::GetIntFromJson(With(1), "missing", -7), -7);
    EXPECT_EQ(CE::GetUintFromJson(With(1), "missing", 7u), 7u);
    // The text "1.5" does not read as an integer, so the result is 0 and not the default of 7.
    EXPECT_EQ(CE::GetIntFromJson(With("1.5"), "k", 7), 0);
}

TEST(CollectionsExtensions, GetFloatFromJsonOnlyCountsDoubles) {
    const JsonDictionary d = Parse(R"({"whole":2,"point":2.0,"text":"2.5","half":0.5})");
    // A number written without a point is stored as an integer and falls back to the default, so
    // data meant for this read has to be written as 2.0, not 2.
    EXPECT_EQ(CE::GetFloatFromJson(d, "whole", 9.0f), 9.0f);
    EXPECT_EQ(CE::GetFloatFromJson(d, "point", 9.0f), 2.0f);
    EXPECT_EQ(CE::GetFloatFromJson(d, "text", 9.0f), 9.0f);
    EXPECT_EQ(CE::GetFloatFromJson(d, "half", 9.0f), 0.5f);
    EXPECT_EQ(CE::GetFloatFromJson(d, "missing", 9.0f), 9.0f);
    EXPECT_EQ(CE::GetFloatFromJson(With(1.5f), "k", 9.0f), 9.0f);  // a Float is not a Double
}

TEST(CollectionsExtensions, GetNeedsExactlyTheRequestedType) {
    const JsonDictionary d = Parse(R"({"i":5,"d":5.0,"s":"5","b":true,"n":null})");
    // No conversion takes place: 5, 5.0 and "5" are each found by their own type alone, and a
    // mismatch quietly gives the default.
    EXPECT_EQ(CE::Get<std::int64_t>(d, "i", -1), 5);
    EXPECT_EQ(CE::Get<std::int64_t>(d, "d", -1), -1);
    EXPECT_EQ(CE::Get<std::int64_t>(d, "s", -1), -1);
    EXPECT_EQ(CE::Get<std::int32_t>(d, "i", -1), -1);  // read numbers are 64-bit
    EXPECT_EQ(CE::Get<double>(d, "i", -1.0), -1.0);
    EXPECT_EQ(CE::Get<double>(d, "d", -1.0), 5.0);
    EXPECT_EQ(CE::Get<std::string>(d, "s", "none"), "5");
    EXPECT_EQ(CE::Get<std::string>(d, "i", "none"), "none");
    EXPECT_EQ(CE::Get<bool>(d, "b", false), true);
    EXPECT_EQ(CE::Get<std::string>(d, "n", "none"), "none");  // null gives the default
    EXPECT_EQ(CE::Get<std::int64_t>(d, "missing", -1), -1);
}

TEST(CollectionsExtensions, NullValuesFailTheTextReadsButNotTheTypedOnes) {
    const JsonDictionary d = Parse(R"({"n":null})");
    // Null has no text, so these reads fail even where a default is passed. A null value is thus
    // not treated like a missing key.
    const std::function<void()> failing[] = {
        [&] { CE::GetString(d, "n", "x"); },     [&] { CE::GetBool(d, "n", true); },
        [&] { CE::GetLong(d, "n", 1); },         [&] { CE::GetIntFromJson(d, "n", 1); },
        [&] { CE::GetUintFromJson(d, "n", 1); }, [&] { CE::GetStringList(d, "n"); },
        [&] { CE::GetEnum<Weather>(d, "n"); },
    };
    for (const auto& action : failing) {
        EXPECT_EQ(MessageOf<Platform::NullValueException>(action), "The value of key 'n' is null");
    }
    EXPECT_EQ(CE::Get<std::int64_t>(d, "n", 4), 4);
    EXPECT_EQ(CE::GetFloatFromJson(d, "n", 4.5f), 4.5f);
    // Here null becomes a null pointer, whereas a missing key raises a failure in both of these
    // reads.
    EXPECT_EQ(CE::GetDictionary(d, "n"), nullptr);
    EXPECT_EQ(CE::GetList(d, "n"), nullptr);
}

TEST(CollectionsExtensions, GetEnumParsesNamesIgnoringCase) {
    struct Case {
        JsonValue value;
        Weather expected;
    };
    const Case cases[] = {
        {"Rain", Weather::Rain}, {"storm", Weather::Storm}, {" SUN ", Weather::Sun}};
    // Case and surrounding blanks are ignored, so " SUN " matches "Sun".
    for (const auto& c : cases) EXPECT_EQ(CE::GetEnum<Weather>(With(c.value), "k"), c.expected);
    EXPECT_EQ(CE::GetEnum<Weather>(With("Rain"), "missing"), Weather::Sun);  // the zero value
    EXPECT_EQ(MessageOf<Platform::FormatException>([] { CE::GetEnum<Weather>(With("Snow"), "k"); }),
              "Requested value 'Snow' was not found.");
    // The number's text is "1", which matches no name, even though 1 is the value of Rain.
    EXPECT_THROW(CE::GetEnum<Weather>(With(static_cast<std::int64_t>(1)), "k"),
                 Platform::FormatException);
}

TEST(CollectionsExtensions, GetDictionaryAndGetListCastTheValue) {
    const JsonDictionary d = Parse(R"({"o":{"x":1},"l":[1,2],"i":3})");
    auto o = CE::GetDictionary(d, "o");
    ASSERT_NE(o, nullptr);
    // Comparing addresses shows that the stored object itself is handed out, so changes made
    // through the result are visible in the dictionary.
    EXPECT_EQ(o.get(), d.Get("o").As<std::shared_ptr<JsonDictionary>>().get());  // the same object
    auto l = CE::GetList(d, "l");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->size(), 2u);

    // These reads take no default, so a missing key is a failure, with a message distinct from
    // that of a wrong type.
    EXPECT_EQ(MessageOf<Platform::KeyNotFoundException>([&] { CE::GetDictionary(d, "missing"); }),
              "The given key 'missing' was not present in the dictionary.");
    EXPECT_THROW(CE::GetList(d, "missing"), Platform::KeyNotFoundException);
    EXPECT_EQ(MessageOf<Platform::InvalidCastException>([&] { CE::GetDictionary(d, "l"); }),
              "The value of key 'l' is a List, not a dictionary");
    EXPECT_EQ(MessageOf<Platform::InvalidCastException>([&] { CE::GetList(d, "i"); }),
              "The value of key 'i' is a Long, not a list");
}

TEST(CollectionsExtensions, GetStringListGivesTheTextsOfTheElements) {
    const JsonDictionary d = Parse(R"({"l":[1,"a",2.5,true,2.0],"s":"x","holes":[1,null]})");
    // Elements get the same text form as in `GetString`, so 2.0 becomes "2" and true becomes
    // "True".
    EXPECT_EQ(CE::GetStringList(d, "l"), (std::vector<std::string>{"1", "a", "2.5", "True", "2"}));
    // A missing key gives an empty list, unlike `GetList`; a value that is not a list still fails.
    EXPECT_TRUE(CE::GetStringList(d, "missing").empty());
    EXPECT_THROW(CE::GetStringList(d, "s"), Platform::InvalidCastException);
    EXPECT_EQ(MessageOf<Platform::NullValueException>([&] { CE::GetStringList(d, "holes"); }),
              "An element of the list under key 'holes' is null");
}

TEST(CollectionsExtensions, ToJsonWritesCompactJson) {
    JsonDictionary d;
    d.Set("k", "a\"b");
    d.Set("n", 5);
    EXPECT_EQ(CE::ToJson(d), R"({"k":"a\"b","n":5})");

    // A `std::map` iterates in key order, so "a" is written first although "b" is listed first
    // here.
    const std::map<std::string, std::string> texts{{"b", "2"}, {"a", "\n"}};
    EXPECT_EQ(CE::ToJson(texts), R"({"a":"\n","b":"2"})");
    const std::map<std::string, std::optional<std::string>> maybe{{"x", std::nullopt}, {"y", "v"}};
    EXPECT_EQ(CE::ToJson(maybe), R"({"x":null,"y":"v"})");

    EXPECT_EQ(CE::ToJson(JsonList{1, 2.5, "x", nullptr, false}), R"([1,2.5,"x",null,false])");
    // The two bytes are the UTF-8 form of U+00E9, which is written as an escape, keeping this
    // output plain ASCII.
    EXPECT_EQ(CE::ToJson(std::vector<std::string>{"a", "\xC3\xA9"}), R"(["a","\u00e9"])");
    EXPECT_EQ(CE::ToJson(std::vector<int>{3, -4}), "[3,-4]");
    // A whole double is written without its point, so reading this text back would store the 3 as
    // a 64-bit integer.
    EXPECT_EQ(CE::ToJson(std::vector<double>{0.5, 3.0}), "[0.5,3]");
    EXPECT_EQ(CE::ToJson(std::vector<Weather>{Weather::Storm, Weather::Sun}), R"(["Storm","Sun"])");
    EXPECT_EQ(CE::ToJson(std::vector<std::string>{}), "[]");
    EXPECT_EQ(CE::ToJson(JsonValue(std::make_shared<JsonDictionary>(d))), R"({"k":"a\"b","n":5})");
}

TEST(CollectionsExtensions, ShuffleIsTheSeededFisherYates) {
    std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7};
    // The seed has to be set again before the walk by hand, so that both draw the same numbers.
    Platform::Random::Seed(1234);
    CE::Shuffle(values);

    // The same walk done by hand with the same random numbers.
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    Platform::Random::Seed(1234);
    // Eight elements take seven draws: the first picks from 0 to 7 and swaps with index 7, the
    // last picks 0 or 1 and swaps with index 1. The upper bound must be exclusive for `k` to stay
    // in range. Changing the direction or the number of draws would change the order a given seed
    // produces.
    for (int n = 8; n > 1; --n) {
        const int k = Platform::Random::Range(0, n);
        std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_EQ(values, expected);
    // Sorting a copy shows that the shuffle lost and repeated no element.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Fewer than two elements: left alone, and no random number is drawn.
    Platform::Random::Seed(99);
    // Remembers the first number after seed 99. If the two short shuffles below drew anything, the
    // draw after them would no longer be the first of the sequence.
    const int first = Platform::Random::Range(0, 1000000);
    Platform::Random::Seed(99);
    std::vector<int> one{42};
    std::vector<int> none;
    CE::Shuffle(one);
    CE::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(Platform::Random::Range(0, 1000000), first);

    JsonList list{1, "a", true};
    CE::Shuffle(list);
    EXPECT_EQ(list.size(), 3u);
}

TEST(CollectionsExtensions, SetSizeOnlyGrows) {
    std::vector<std::string> list{"a"};
    CE::SetSize(list, 3, std::string("x"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "x", "x"}));
    // A smaller size neither shortens the list nor overwrites elements with the new filler.
    CE::SetSize(list, 1, std::string("y"));
    EXPECT_EQ(list.size(), 3u);
    // The size is signed, so -1 has to count as smaller than the present length; converted to an
    // unsigned size it would ask for an enormous list.
    CE::SetSize(list, -1, std::string("y"));
    EXPECT_EQ(list.size(), 3u);
}

TEST(CollectionsExtensions, ReverseWalksFromTheLastNodeAndToleratesRemoval) {
    LinkedList<int> list;
    for (int i = 1; i <= 4; ++i) list.AddLast(i);
    std::vector<int> seen;
    for (int v : CE::Reverse(list)) {
        seen.push_back(v);
        // With 1, 2, 3, 4 in the list, two steps from the first node reach 3. The walk must still
        // go on to 2 after its current node is gone.
        if (v == 3) list.Remove(list.First()->Next()->Next());  // the node just yielded
        if (v == 1) list.AddFirst(0);  // added before the first node: still visited
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0}));
    // One node was removed and one added, so the count is back at 4.
    EXPECT_EQ(list.Count(), 4);

    LinkedList<int> empty;
    // An empty list must be at its end from the start, before a node is looked at.
    EXPECT_TRUE(CE::Reverse(empty).begin() == std::default_sentinel);
}

TEST(CollectionsExtensions, GetKeyFindsTheFirstMatchInIterationOrder) {
    const std::map<std::string, int> scores{{"ann", 3}, {"bob", 5}, {"cid", 5}};
    EXPECT_EQ(CE::GetKey(scores, 5), "bob");
    // With no match the result is the key type's empty value, "" here and 0 for integer keys
    // below. A caller cannot tell that from a real key with the same value.
    EXPECT_EQ(CE::GetKey(scores, 9), "");
    const std::map<int, std::string> names{{4, "x"}, {2, "y"}};
    EXPECT_EQ(CE::GetKey(names, std::string("x")), 4);
    EXPECT_EQ(CE::GetKey(names, std::string("z")), 0);

    const JsonDictionary d = Parse(R"({"z":2,"a":2.0,"b":2})");
    // The stored type takes part in the match: 2.0 skips "z" and finds "a", and the text "2" finds
    // nothing. The integer 2 is under both "z" and "b", and "z" wins because it was written first,
    // not because of alphabetical order.
    EXPECT_EQ(CE::GetKey(d, JsonValue(2.0)), "a");
    EXPECT_EQ(CE::GetKey(d, kLong2), "z");
    EXPECT_EQ(CE::GetKey(d, JsonValue("2")), "");
}
