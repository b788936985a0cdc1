/*
 * Checks the text formatter at two levels: FormatNumber turns one integer into text by a pattern
 * or standard format, and Format fills the indexed items of a longer string, handing each item's
 * pattern to the same number rules. Tables pair inputs with exact results, and unreadable formats
 * must throw a FormatException whose message quotes the offending format.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "ui/TextFormat.h"

using Zelkor::UI::TextFormat;

namespace TextFormatTests {

struct NumberCase {
    std::int32_t value;
    const char* format;
    const char* text;
};

// Takes the arguments as a vector so that the tests can write them as a brace list.
std::string Format(const char* format, std::vector<std::int32_t> args) {
    return TextFormat::Format(format, args);
}

TEST(TextFormat, NumberPatterns) {
    // The lowest value has no positive counterpart in 32 bits, so a formatter that simply negates
    // it would overflow.
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // Trailing commas before the point each divide by 1000, and the result is rounded to the
    // places shown: 1500000 with two commas is 1.5 and prints "2", 1234567 with one is 1234.567
    // and prints "1,235". Surplus digits go to the first place, so 123 in "0-0" gives "12-3". In
    // "G2" the rounding can raise the exponent: 99999 becomes "1E+05". Hexadecimal shows negative
    // values as 32-bit two's complement, so -1 is eight Fs.
    const NumberCase cases[] = {
        // Plain decimal.
        {0, "", "0"},
        {-1500, "", "-1500"},
        {lowest, "", "-2147483648"},
        // Thousands groups.
        {1234567, "#,0", "1,234,567"},
        {1000, "#,0", "1,000"},
        {999, "#,0", "999"},
        {0, "#,0", "0"},
        {-1500, "#,0", "-1,500"},
        {lowest, "#,0", "-2,147,483,648"},
        {1234, "#,##0.00", "1,234.00"},
        // Digit places.
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "#", ""},
        {7, "#0", "7"},
        {1234, "0.##", "1234"},
        {5, ".00", "5.00"},
        {0, ".00", ".00"},
        {123, "0-0", "12-3"},
        {5, "#-#", "-5"},
        // Scaling by thousands and percent.
        {1500000, "#,0,,", "2"},
        {1500000, "0,,.0", "1.5"},
        {1500000, "0.0,,", "1500000.0"},  // commas after the point do not scale
        {1234567, "#,##0,K", "1,235K"},
        {-400, "0,", "0"},
        {25, "0%", "2500%"},
        // Literals.
        {1500, "x#,0", "x1,500"},
        {7, "'#'0", "#7"},
        {7, "\"0\"0", "07"},
        {7, "\\#0", "#7"},
        {12, "0 gems", "12 gems"},
        {3, "Level E", "Level E"},
        // Sections: positive; negative; zero.
        {5, "+#;-#;zero", "+5"},
        {-5, "+#;-#;zero", "-5"},
        {0, "+#;-#;zero", "zero"},
        {-5, "#;(#)", "(5)"},
        {0, "#;(#)", ""},
        {-5, "0;;none", "-5"},         // an empty section falls back to the first
        {-400, "0,;(0,);nil", "nil"},  // rounds to zero: the zero section
        // Standard formats.
        {5, "D3", "005"},
        {5, "D12", "000000000005"},
        {-5, "d3", "-005"},
        {1234, "D", "1234"},
        {1234, "N0", "1,234"},
        {1234, "N", "1,234.00"},
        {-1234, "n1", "-1,234.0"},
        {12, "F1", "12.0"},
        {12, "F", "12.00"},
        {12, "F0", "12"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {12345, "G", "12345"},
        {12345, "G5", "12345"},
        {12345, "G2", "1.2E+04"},
        {99999, "G2", "1E+05"},
        {-12345, "g3", "-1.23e+04"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(TextFormat::FormatNumber(c.value, c.format), c.text)
            << c.value << " in \"" << c.format << "\"";
    }
}

TEST(TextFormat, UnreadableNumberPatternsAreNamed) {
    struct Bad {
        const char* format;
        const char* message;
    };
    // A lone letter with optional digits is read as a standard format, so "E2" and "Q" fail as
    // unsupported, while "0E+0" is a digit pattern and gets its own message.
    const Bad cases[] = {
        {"E2", "The number format is not supported: \"E2\""},
        {"Q", "The number format is not supported: \"Q\""},
        {"D100", "The number format's precision is above 99: \"D100\""},
        {"0E+0", "Exponent number patterns are not supported: \"0E+0\""},
        {"0 'gems", "The number format has an unclosed quote: \"0 'gems\""},
        {"0;1;2;3", "The number format has more than three sections: \"0;1;2;3\""},
    };
    for (const Bad& c : cases) {
        try {
            TextFormat::FormatNumber(5, c.format);
            // Reached only if nothing was thrown; the failure is recorded and the remaining rows
            // still run.
            ADD_FAILURE() << c.format << " was accepted";
        } catch (const Platform::FormatException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(TextFormat, CompositeFormats) {
    // Arguments are chosen by index, not by order of appearance: {1} takes the 2 and {0:00} pads
    // the 5 to "05".
    EXPECT_EQ(Format("{1}:{0:00}", {5, 2}), "2:05");
    EXPECT_EQ(Format("{1}:{0:00}", {45, 12}), "12:45");
    EXPECT_EQ(Format("{2}:{1:00}:{0:00}", {5, 2, 1}), "1:02:05");
    EXPECT_EQ(Format("{0}", {65}), "65");
    EXPECT_EQ(Format("{0} s", {-3}), "-3 s");
    EXPECT_EQ(Format("{0}{0}", {4}), "44");
    // The doubled braces at the start give a literal brace. At the end, the first brace closes the
    // item, which has no pattern, and the next two give the other literal.
    EXPECT_EQ(Format("{{{0}}}", {7}), "{7}");
    EXPECT_EQ(Format("{0,4}|", {7}), "   7|");
    EXPECT_EQ(Format("{0,-4}|", {7}), "7   |");
    // The width is a minimum: longer text is kept whole, not cut.
    EXPECT_EQ(Format("{0,2}", {12345}), "12345");
    // Spaces around the index and the width are ignored; the pattern gives "07", which is then
    // padded on the left to 3 characters.
    EXPECT_EQ(Format("{ 0 , 3 :00}", {7}), " 07");
    EXPECT_EQ(Format("{0:#,0} gems", {1500}), "1,500 gems");
    EXPECT_EQ(Format("{0:0}}}", {1}), "1}");  // "}}" inside an item is a brace of its pattern
    EXPECT_EQ(Format("no items", {}), "no items");
    // Arguments that no item uses are not an error.
    EXPECT_EQ(Format("", {1}), "");
}

TEST(TextFormat, UnreadableCompositeFormatsAreNamed) {
    struct Bad {
        const char* format;
        const char* message;
    };
    // Each row is formatted with a single argument, so index 1 is the first one out of range. An
    // error in an item's number pattern quotes just that pattern, "E2", not the whole format.
    const Bad cases[] = {
        {"{1}", "The format names argument 1 of 1: \"{1}\""},
        {"{0", "The format has an unclosed item: \"{0\""},
        {"{0:00", "The format has an unclosed item: \"{0:00\""},
        {"}", "The format has a '}' that closes no item: \"}\""},
        {"{a}", "The format has an item without an index: \"{a}\""},
        {"{}", "The format has an item without an index: \"{}\""},
        {"{0,}", "The format has an item with a bad width: \"{0,}\""},
        {"{0:0{}", "The format has a '{' inside an item: \"{0:0{}\""},
        {"{0:E2}", "The number format is not supported: \"E2\""},
    };
    for (const Bad& c : cases) {
        try {
            Format(c.format, {1});
            ADD_FAILURE() << c.format << " was accepted";
        } catch (const Platform::FormatException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace TextFormatTests
