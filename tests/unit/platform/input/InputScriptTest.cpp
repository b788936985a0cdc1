/*
 * Parses small scripts of timed pointer and key events and checks the resulting order, the
 * conversion to pixels and the exact error text. A script goes through InputScript::Parse into
 * events sorted by time, and ToPointerEvent then scales an event to a given screen size.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/input/InputScript.h"

using namespace Platform;

TEST(InputScript, ReadsEventsInTimeOrder) {
    auto events = InputScript::Parse(
        "# a comment\n"
        "1.5 up 0.5 0.25\n"
        "\n"
        "0 down 0.5 0.25\r\n"
        "  2   key   escape  \n"
        "1.5 down 1 1\n",
        "script");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ScriptedInput::Kind::PointerDown);
    EXPECT_EQ(events[0].time, 0.0);
    EXPECT_EQ(events[0].line, 4);
    EXPECT_EQ(events[1].kind, ScriptedInput::Kind::PointerUp);  // equal times keep file order
    EXPECT_EQ(events[2].kind, ScriptedInput::Kind::PointerDown);
    EXPECT_EQ(events[3].kind, ScriptedInput::Kind::Key);
    EXPECT_EQ(events[3].key, Key::Escape);

    // Script coordinates are fractions of the screen: 0.5 of 960 is 480 and 0.25 of 540 is 135.
    PointerEvent p = InputScript::ToPointerEvent(events[1], 960, 540);
    EXPECT_EQ(p.phase, PointerPhase::Up);
    EXPECT_FLOAT_EQ(p.position.x, 480);
    EXPECT_FLOAT_EQ(p.position.y, 135);
}

TEST(InputScript, BadLinesAreNamedByNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0 down 0.5 0.5\nsoon down 0 0\n",
         "s:2: the time \"soon\" is not a number of seconds >= 0"},
        {"-1 down 0 0", "s:1: the time \"-1\" is not a number of seconds >= 0"},
        {"1", "s:1: an event (down, up or key) must follow the time"},
        {"1 tap 0 0", "s:1: unknown event \"tap\" (known: down, up, key)"},
        {"1 down 0.5", "s:1: \"down\" takes X and Y"},
        {"1 up 0.5 1.5", "s:1: X and Y must be numbers from 0 to 1"},
        {"1 down x 0", "s:1: X and Y must be numbers from 0 to 1"},
        {"\n\n1 key space", "s:3: unknown key \"space\" (known: escape, f11)"},
        {"1 key", "s:1: \"key\" takes one key name"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "s");
            // Reached only when Parse accepts the bad text, which would otherwise pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // An unreadable file is reported with a different exception type from bad content.
    EXPECT_THROW(InputScript::ParseFile("/nonexistent/script.txt"), IOException);
}
