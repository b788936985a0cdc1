/*
 * Checks the text that JsonWriter::Write gives for scalars, lists and dictionaries, and that
 * JsonReader::Read turns such text back into equal values. Whole outputs are compared, so a stray
 * blank, a reordered key or a different escape fails a test. The round-trip tests tie both classes
 * together: a change in how the writer forms numbers can change the type the reader gives back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "utils/JsonDictionary.h"
#include "utils/JsonReader.h"
#include "utils/JsonValue.h"
#include "utils/JsonWriter.h"

using Zelkor::Utils::JsonDictionary;
using Zelkor::Utils::JsonList;
using Zelkor::Utils::JsonReader;
using Zelkor::Utils::JsonValue;
using Zelkor::Utils::JsonWriter;

TEST(JsonWriter, EscapesTextsAsPrintableAscii) {
    struct Case {
        // A std::string with an explicit length keeps the zero byte of the "nul" case; a plain C
        // string would end before it.
        std::string text;
        const char* json;
    };
    const Case cases[] = {
        {"a\"b", R"("a\"b")"},
        {"back\\slash /", R"("back\\slash /")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001f\u007f")"},
        {std::string("nul\0", 4), R"("nul\u0000")"},
        {"caf\xC3\xA9 \xE2\x82\xAC", R"("caf\u00e9 \u20ac")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},  // beyond the basic plane: a pair
        {"bad\xFF"
         "byte",
         R"("bad\ufffdbyte")"},                       // not UTF-8
        {"cut\xE2\x82", R"("cut\ufffd")"},            // truncated sequence
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // encoded surrogate
        {" ~", R"(" ~")"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::Write(JsonValue(c.text)), c.json);
}

TEST(JsonWriter, WritesScalarsCompactly) {
    struct Case {
        JsonValue value;
        const char* json;
    };
    // JSON has no NaN or infinity, so those become null. The 0.1f case must keep its float digits;
    // widened to double it would read 0.10000000149011612.
    const Case cases[] = {
        {JsonValue(), "null"},
        {true, "true"},
        {false, "false"},
        {-5, "-5"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {2.0, "2"},
        {2.5, "2.5"},
        {1e-5, "1E-05"},
        {1e20, "1E+20"},
        {0.1f, "0.1"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::Write(c.value), c.json);
}

TEST(JsonWriter, WritesContainersInOrderWithoutBlanks) {
    // Putting z before a shows that insertion order is kept, not a sorted one.
    auto inner = std::make_shared<JsonDictionary>(JsonDictionary{{"z", 1}, {"a", JsonValue()}});
    JsonDictionary d{{"k", "a\"b"},
                     {"n", 5},
                     {"list", std::make_shared<JsonList>(JsonList{1, 2.5, "x", inner})},
                     {"empty", std::make_shared<JsonList>()}};
    EXPECT_EQ(JsonWriter::Write(d),
              R"({"k":"a\"b","n":5,"list":[1,2.5,"x",{"z":1,"a":null}],"empty":[]})");
    EXPECT_EQ(JsonWriter::Write(JsonList{}), "[]");
    EXPECT_EQ(JsonWriter::Write(JsonDictionary{}), "{}");
    // Keys are escaped by the same rules as values.
    EXPECT_EQ(JsonWriter::Write(JsonDictionary{{"\xC3\xA9\n", 1}}), R"({"\u00e9\n":1})");
}

TEST(JsonWriter, WrittenDocumentsReadBackEqual) {
    const std::string json =
        R"({"a":[1,2.5,-0.001,1.5E+100,"t\u00e9\"x\ud83d\ude00",true,false,null],"b":{"c":{"d":[]}},"e":-9223372036854775808})";
    const auto value = JsonReader::Read(json);
    ASSERT_TRUE(value.has_value());
    const std::string written = JsonWriter::Write(*value);
    EXPECT_EQ(written, json);
    EXPECT_EQ(*JsonReader::Read(written), *value);
}

TEST(JsonWriter, AWholeDoubleIsWrittenWithoutPointAndReadsBackAsLong) {
    // Numbers are written in their general form, and the reader decides the kind by the
    // point alone, so 2.0 comes back as the integer 2 while 2.5 stays a double.
    const std::string written = JsonWriter::Write(JsonList{2.0, 2.5});
    EXPECT_EQ(written, "[2,2.5]");
    const auto list = JsonReader::Read(written)->As<std::shared_ptr<JsonList>>();
    EXPECT_EQ((*list)[0], JsonValue(static_cast<std::int64_t>(2)));
    EXPECT_EQ((*list)[1], JsonValue(2.5));
}
