/*
 * Checks looking up enum values by name and listing them, using an enum with a negative value and
 * a gap. The names come from the EnumNames specialisation, which has to stand before the first use
 * of the helpers with this type.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "utils/EnumUtils.h"

enum class Shade { Dark = -1, Light = 3, Medium = 1 };

template <>
struct Zelkor::Utils::EnumNames<Shade> {
    // Deliberately not in ascending order, to check EnumValues sorts.
    static constexpr std::pair<Shade, std::string_view> entries[] = {
        {Shade::Light, "Light"}, {Shade::Dark, "Dark"}, {Shade::Medium, "Medium"}};
};

using Zelkor::Utils::EnumUtils;

TEST(EnumUtils, ParseByExactName) {
    EXPECT_EQ(EnumUtils::ParseEnum<Shade>("Light"), Shade::Light);
    EXPECT_EQ(EnumUtils::ParseEnum<Shade>("Dark"), Shade::Dark);
    // Wrong case, a leading space, empty text and an unknown name all fail alike, and the message
    // quotes the input unchanged.
    for (const char* bad : {"light", "LIGHT", " Light", "", "Pale"}) {
        try {
            EnumUtils::ParseEnum<Shade>(bad);
            ADD_FAILURE() << bad << " parsed";
        } catch (const Platform::FormatException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Requested value '") + bad + "' was not found.");
        }
    }
}

TEST(EnumUtils, ContainsAndValues) {
    EXPECT_TRUE(EnumUtils::Contains<Shade>("Medium"));
    EXPECT_FALSE(EnumUtils::Contains<Shade>("medium"));
    EXPECT_FALSE(EnumUtils::Contains<Shade>(""));
    // Sorted by number, -1, 1, 3, which is neither the order of declaration nor that of the
    // entries.
    EXPECT_EQ(EnumUtils::EnumValues<Shade>(),
              (std::vector<Shade>{Shade::Dark, Shade::Medium, Shade::Light}));
}
