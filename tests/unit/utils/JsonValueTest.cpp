/*
 * Checks how a JSON value takes its kind from the C++ type it is built from, and how it is
 * printed, read back, compared and copied. The kind decides all of these: reading and equality
 * both need an exact match, with no conversion between numbers. Lists and dictionaries are held
 * through shared pointers, so copies share them, yet equality looks at their contents.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Exceptions.h"
#include "utils/JsonDictionary.h"
#include "utils/JsonValue.h"

using Zelkor::Utils::JsonDictionary;
using Zelkor::Utils::JsonList;
using Zelkor::Utils::JsonValue;
using Kind = JsonValue::Kind;

namespace {

// The values leave gaps, so that a number without a name, 7 below, can be tested too.
enum class Suit { Plain = 0, Gold = 2 };

}  // namespace

template <>
struct Zelkor::Utils::EnumNames<Suit> {
    static constexpr std::pair<Suit, std::string_view> entries[] = {{Suit::Plain, "Plain"},
                                                                    {Suit::Gold, "Gold"}};
};

TEST(JsonValue, EachSourceTypeGivesItsKind) {
    struct Case {
        JsonValue value;
        Kind kind;
    };
    // The source type picks the kind, not the size of the value: 42 is an Int, but the same number
    // as a 64-bit integer is a Long. Unsigned 32-bit values become Long because 4000000000 is
    // above the Int limit of 2147483647. Null pointers and empty optionals give Null whatever they
    // could have held.
    const Case cases[] = {
        {JsonValue(), Kind::Null},
        {nullptr, Kind::Null},
        {static_cast<const char*>(nullptr), Kind::Null},
        {std::optional<std::string>(), Kind::Null},
        {std::shared_ptr<JsonList>(), Kind::Null},
        {std::shared_ptr<JsonDictionary>(), Kind::Null},
        {true, Kind::Bool},
        {static_cast<std::int8_t>(-3), Kind::Int},
        {static_cast<std::uint8_t>(200), Kind::Int},
        {static_cast<std::int16_t>(-3), Kind::Int},
        {static_cast<std::uint16_t>(65535), Kind::Int},
        {42, Kind::Int},
        {static_cast<std::uint32_t>(4000000000u), Kind::Long},
        {static_cast<std::int64_t>(42), Kind::Long},
        {42LL, Kind::Long},
        {1.5f, Kind::Float},
        {1.5, Kind::Double},
        {"text", Kind::String},
        {std::string("text"), Kind::String},
        {std::optional<std::string>("text"), Kind::String},
        {std::make_shared<JsonList>(), Kind::List},
        {std::make_shared<JsonDictionary>(), Kind::Dictionary},
        {Suit::Gold, Kind::String},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.GetKind(), c.kind) << JsonValue::KindName(c.kind);
    }
    // Squeezed into a signed 32-bit integer this would come out as -294967296, and the 200 below
    // as -56 in a signed byte.
    EXPECT_EQ(JsonValue(static_cast<std::uint32_t>(4000000000u)).As<std::int64_t>(), 4000000000LL);
    EXPECT_EQ(JsonValue(static_cast<std::uint8_t>(200)).As<std::int32_t>(), 200);
    // An enum is stored by name, so the number 2 is lost; a value without an entry falls back to
    // its number as text.
    EXPECT_EQ(JsonValue(Suit::Gold).As<std::string>(), "Gold");
    EXPECT_EQ(JsonValue(static_cast<Suit>(7)).As<std::string>(), "7");
}

TEST(JsonValue, TextOfEachKind) {
    auto list = std::make_shared<JsonList>(JsonList{1, "a", nullptr});
    auto dictionary = std::make_shared<JsonDictionary>(JsonDictionary{{"k", 2.5}});
    struct Case {
        JsonValue value;
        const char* text;
    };
    // Null and strings print differently on their own and inside a container: alone, null is empty
    // and text is unquoted, while in a list they become null and "a". The smallest 64-bit value is
    // written as a subtraction because its digits without the sign do not fit a long long.
    const Case cases[] = {
        {JsonValue(), ""},
        {true, "True"},
        {false, "False"},
        {-7, "-7"},
        {static_cast<std::int64_t>(-9223372036854775807LL - 1), "-9223372036854775808"},
        {2.0, "2"},
        {2.5, "2.5"},
        {1e-5, "1E-05"},
        {0.1f, "0.1"},
        {"as is \"quoted\"", "as is \"quoted\""},
        {list, "[1,\"a\",null]"},
        {dictionary, "{\"k\":2.5}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

TEST(JsonValue, ExactTypeAccessAndCastFailure) {
    const JsonValue value(static_cast<std::int64_t>(5));
    EXPECT_TRUE(value.Is<std::int64_t>());
    EXPECT_FALSE(value.Is<std::int32_t>());
    EXPECT_FALSE(value.Is<double>());
    // On a mismatch TryGet gives a null pointer and As throws. Neither converts, even though 5
    // would fit an int or a double.
    ASSERT_NE(value.TryGet<std::int64_t>(), nullptr);
    EXPECT_EQ(*value.TryGet<std::int64_t>(), 5);
    EXPECT_EQ(value.TryGet<std::string>(), nullptr);
    try {
        value.As<double>();
        FAIL() << "expected an invalid-cast error";
    } catch (const Platform::InvalidCastException& e) {
        // The message names the kind held, not the type asked for.
        EXPECT_STREQ(e.what(), "Unable to cast a value of kind Long to the requested type");
    }
}

TEST(JsonValue, EqualityNeedsTheSameKindAndComparesContainersDeeply) {
    EXPECT_EQ(JsonValue(2), JsonValue(2));
    EXPECT_NE(JsonValue(2), JsonValue(static_cast<std::int64_t>(2)));
    EXPECT_NE(JsonValue(static_cast<std::int64_t>(2)), JsonValue(2.0));
    EXPECT_NE(JsonValue(2.0f), JsonValue(2.0));
    EXPECT_NE(JsonValue("2"), JsonValue(2));
    EXPECT_EQ(JsonValue(), JsonValue(nullptr));

    // The two lists are built separately, so they can be equal only through their contents, down
    // to the nested dictionary. Adding an item to one then makes them differ.
    auto a = std::make_shared<JsonList>(
        JsonList{1, std::make_shared<JsonDictionary>(JsonDictionary{{"x", "y"}})});
    auto b = std::make_shared<JsonList>(
        JsonList{1, std::make_shared<JsonDictionary>(JsonDictionary{{"x", "y"}})});
    EXPECT_EQ(JsonValue(a), JsonValue(b));
    b->push_back(true);
    EXPECT_NE(JsonValue(a), JsonValue(b));
}

TEST(JsonValue, CopiesShareTheirContainers) {
    auto dictionary = std::make_shared<JsonDictionary>();
    const JsonValue original(dictionary);
    // Copying duplicates the pointer, not the dictionary. The const covers just the value itself,
    // so a key set through the copy shows up in the original too.
    const JsonValue copy = original;
    copy.As<std::shared_ptr<JsonDictionary>>()->Set("added", 1);
    EXPECT_EQ(dictionary->Count(), 1);
    EXPECT_EQ(original.As<std::shared_ptr<JsonDictionary>>().get(), dictionary.get());
}
