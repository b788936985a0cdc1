#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <vector>

#include "utils/Utilities.h"

using Zelkor::Utilities;

TEST(Utilities, ThousandsSeparatedByCommasOnEveryCulture) {
    // A culture with other separators must not change the text.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist; the C locale then stays
    struct Case {
        int number;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234, "1,234"},
        {-1500, "-1,500"},
        {-999, "-999"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utilities::ToCommaDelimitedString(c.number), c.text);
    std::setlocale(LC_ALL, saved.c_str());
}
