// The notifications' tuning file, read strictly.
#include <gtest/gtest.h>

#include <string>

#include "content/NotificationValues.h"
#include "platform/core/Exceptions.h"

using Content::NotificationValues;

// Reads the built-in file, then a valid document passed as text, then broken ones that must each
// be refused with an error naming both the file and the offending field.
TEST(NotificationValues, TheBuiltInFileReadsAndBadValuesAreNamed) {
    const NotificationValues builtIn = NotificationValues::LoadAsset();
    ASSERT_FALSE(builtIn.hourRanges.empty());
    EXPECT_EQ(builtIn.comeBackDayDelay, 60);
    EXPECT_EQ(builtIn.comeBackWeekDelay, 90);

    // This range runs past midnight, its start later than its end, and is still accepted. The day
    // delay of 11 passes too, while 10 is refused below.
    const NotificationValues night = NotificationValues::Read(
        R"({"hourRanges": [{"from": "22:00", "to": "06:30"}], "comeBackDayDelay": 11,
            "comeBackWeekDelay": 600})", "scene/notifications.json");
    // Asserted rather than expected, because the next lines index the first element.
    ASSERT_EQ(night.hourRanges.size(), 1u);
    EXPECT_EQ(night.hourRanges[0].from, "22:00");
    EXPECT_EQ(night.hourRanges[0].to, "06:30");

    struct Case {
        const char* text;
        const char* named;
    };
    // Each row has one fault: an hour without its leading zero, hour 24, a day delay of 10, a
    // missing week delay, an unknown key.
    const Case cases[] = {
        {R"({"hourRanges": [{"from": "9:00", "to": "21:00"}], "comeBackDayDelay": 60, "comeBackWeekDelay": 90})",
         "hourRanges[0].from"},
        {R"({"hourRanges": [{"from": "09:00", "to": "24:00"}], "comeBackDayDelay": 60, "comeBackWeekDelay": 90})",
         "hourRanges[0].to"},
        {R"({"hourRanges": [], "comeBackDayDelay": 10, "comeBackWeekDelay": 90})", "comeBackDayDelay"},
        {R"({"hourRanges": [], "comeBackDayDelay": 60})", "comeBackWeekDelay"},
        {R"({"hourRanges": [], "comeBackDayDelay": 60, "comeBackWeekDelay": 90, "x": 1})", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            NotificationValues::Read(c.text, "scene/notifications.json");
            // Reached only if Read did not throw; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("scene/notifications.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
}
