/*
 * Checks the text that NumberText::General gives for doubles and floats: the shortest digits that
 * identify the value, in fixed or exponent form depending on its size. The argument type decides
 * both the precision and the point where the exponent starts, so the two types have separate
 * tables. Further tests read doubles back and cover values that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "utils/NumberText.h"

using Zelkor::Utils::NumberText;

namespace {

struct DoubleCase {
    double value;
    const char* text;
};

// Kept apart from DoubleCase because a float stored as double would be printed with double digits,
// 0.10000000149011612 instead of 0.1.
struct FloatCase {
    float value;
    const char* text;
};

}  // namespace

TEST(NumberText, DoublesUseShortestDigitsAndSwitchToExponentAtTheEdges) {
    // 1e17 would need 18 digits, so it takes the exponent. The last literal is 2^53 + 1, which no
    // double can hold; it is already rounded to 9007199254740992 before General sees it.
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {2.0, "2"},
        {2.5, "2.5"},
        {-1234.5, "-1234.5"},
        {100.0, "100"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.0001, "0.0001"},  // fixed down to four places before the first digit
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},  // then d.dddE-XX with at least two exponent digits
        {-1.5e-7, "-1.5E-07"},
        {1e15, "1000000000000000"},
        {1e16, "10000000000000000"},  // 17 digits is still fixed
        {1e17, "1E+17"},
        {12345678901234568.0, "12345678901234568"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1e300, "1E+300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {9007199254740993.0, "9007199254740992"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::General(c.value), c.text) << "value " << c.text;
    }
}

TEST(NumberText, DoublesReadBackToTheSameValue) {
    // 0.1 + 0.2 is 0.30000000000000004 and needs all 17 digits, so it shows any loss at the end.
    const double values[] = {0.1 + 0.2,     1.0 / 7.0, 123.456,
                             6.02214076e23, 1e-300,    -2.2250738585072014e-308};
    for (double value : values) {
        const std::string text = NumberText::General(value);
        // Equality is exact on purpose, since a tolerance would hide a lost last digit.
        EXPECT_EQ(std::stod(text), value) << text;
    }
}

TEST(NumberText, FloatsUseSinglePrecisionDigits) {
    // The float nearest to 123456789 is 123456792. Its shortest digits are 12345679, and a zero
    // fills the last place. Ten digits, as in 1e9f, already take the exponent.
    const FloatCase cases[] = {
        {0.0f, "0"},
        {0.1f, "0.1"},
        {2.0f, "2"},
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.33333334"},
        {1e8f, "100000000"},
        {123456789.0f, "123456790"},  // nine digits is still fixed
        {1e9f, "1E+09"},
        {0.00001f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::General(c.value), c.text) << "value " << c.text;
    }
}

TEST(NumberText, NonFiniteValuesHaveNames) {
    EXPECT_EQ(NumberText::General(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::General(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(NumberText::General(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(NumberText::General(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::General(-std::numeric_limits<float>::infinity()), "-Infinity");
}
