/*
 * Feeds script text to the parser and checks the events it yields, the exact message for a
 * malformed line, and the size limit on files. Parsed events come out sorted by time, so the
 * indexes in these tests follow time and not the order of the lines. Positions are fractions of
 * the screen until ToPointerEvent scales them by a width and height. Bad text throws
 * FormatException, while a file that cannot be read or is too large throws IOException.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/input/InputScript.h"
#include "support/TempDir.h"

using namespace Platform;

TEST(InputScript, ReadsEventsInTimeOrder) {
    // The seven lines hold a comment, a blank line, a CRLF ending and extra spaces, none of which
    // may yield an event or spoil one, so five events remain.
    auto events = InputScript::Parse(
        "# a comment\n"
        "1.5 up 0.5 0.25\n"
        "\n"
        "0 down 0.5 0.25\r\n"
        "  2   key   escape  \n"
        "1.5 down 1 1\n"
        "3 move 0.25 0.5\n",
        "script");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, ScriptedInput::Kind::PointerDown);
    EXPECT_EQ(events[0].time, 0.0);
    // Comments and blank lines still count towards line numbers, which keeps this number equal to
    // what an editor shows.
    EXPECT_EQ(events[0].line, 4);
    EXPECT_EQ(events[1].kind, ScriptedInput::Kind::PointerUp);  // equal times keep file order
    EXPECT_EQ(events[2].kind, ScriptedInput::Kind::PointerDown);
    EXPECT_EQ(events[3].kind, ScriptedInput::Kind::Key);
    EXPECT_EQ(events[3].key, Key::Escape);

    // Fractions scale by the given size: 0.5 * 960 = 480 and 0.25 * 540 = 135.
    PointerEvent p = InputScript::ToPointerEvent(events[1], 960, 540);
    EXPECT_EQ(p.phase, PointerPhase::Up);
    EXPECT_FLOAT_EQ(p.position.x, 480);
    EXPECT_FLOAT_EQ(p.position.y, 135);
    // A move drags the pointer that is down.
    ASSERT_EQ(events[4].kind, ScriptedInput::Kind::PointerMove);
    PointerEvent move = InputScript::ToPointerEvent(events[4], 960, 540);
    EXPECT_EQ(move.phase, PointerPhase::Move);
    EXPECT_FLOAT_EQ(move.position.x, 240);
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
        {"1",
         "s:1: an event (down, move, up, key, keydown, keyup, press or open) must follow the "
         "time"},
        {"1 tap 0 0",
         "s:1: unknown event \"tap\" (known: down, move, up, key, keydown, keyup, press, open)"},
        {"1 move 0.5", "s:1: \"move\" takes X and Y (and a pointer id)"},
        {"1 down 0.5", "s:1: \"down\" takes X and Y (and a pointer id)"},
        {"1 down 0.5 0.5 2 3", "s:1: \"down\" takes X and Y (and a pointer id)"},
        {"1 down 0.5 0.5 -1", "s:1: the pointer id \"-1\" must be a whole number from 0 to 63"},
        {"1 up 0.5 0.5 64", "s:1: the pointer id \"64\" must be a whole number from 0 to 63"},
        {"1 keydown", "s:1: \"keydown\" takes one key name"},
        {"1 up 0.5 1.5", "s:1: X and Y must be numbers from 0 to 1"},
        {"1 down x 0", "s:1: X and Y must be numbers from 0 to 1"},
        {"\n\n1 key tab",
         "s:3: unknown key \"tab\" (known: escape, f11, space, up, down, left, right, w, enter, "
         "rctrl, f, p, pad_a, pad_b, pad_x, pad_start, pad_rt, pad_up, pad_down, pad_left, "
         "pad_right)"},
        {"1 keyup Space", "s:1: unknown key \"Space\" (known: escape, f11, space, up, down, "
                          "left, right, w, enter, rctrl, f, p, pad_a, pad_b, pad_x, pad_start, "
                          "pad_rt, pad_up, pad_down, pad_left, pad_right)"},
        {"1 key", "s:1: \"key\" takes one key name"},
        {"1 press", "s:1: \"press\" takes one control name (NAME or NAME:K)"},
        {"1 press Play Button", "s:1: \"press\" takes one control name (NAME or NAME:K)"},
        {"1 press :2", "s:1: \"press\" takes one control name (NAME or NAME:K)"},
        {"1 press PlayButton:0",
         "s:1: the count in \"PlayButton:0\" must be a whole number from 1"},
        {"1 press PlayButton:", "s:1: the count in \"PlayButton:\" must be a whole number from 1"},
        {"1 press PlayButton:x",
         "s:1: the count in \"PlayButton:x\" must be a whole number from 1"},
        {"1 press A:-1", "s:1: the count in \"A:-1\" must be a whole number from 1"},
        {"1 press A:99999999999",
         "s:1: the count in \"A:99999999999\" must be a whole number from 1"},
        {"1 open", "s:1: \"open\" takes one menu name"},
        {"1 open Main Menu", "s:1: \"open\" takes one menu name"},
    };
    // ADD_FAILURE records an accepted text and lets the loop go on, so one run shows all the cases
    // that went wrong.
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "s");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FormatException& e) {
            // The whole text is compared, including the lists of known events and keys, so adding
            // a key or rewording a message means updating the table.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(InputScript::ParseFile("/nonexistent/script.txt"), IOException);
}

TEST(InputScript, AFileIsReadWithASizeBound) {
    TestSupport::TempDir dir;
    std::string path = (dir / "script.txt").string();
    std::string line = "1 key escape\n";
    {
        // The inner block closes the stream, so the data is on disk before ParseFile opens it.
        // Binary mode keeps the newline at one byte, as line.size() assumes.
        std::ofstream file(path, std::ios::binary);
        // Adds whole lines while the next one still fits. What is left under the bound is then
        // shorter than one 13-byte line, so a single extra line is sure to cross it.
        for (std::size_t size = 0; size + line.size() <= InputScript::MAX_SCRIPT_BYTES;
             size += line.size())
            file << line;
    }
    EXPECT_EQ(InputScript::ParseFile(path).size(), InputScript::MAX_SCRIPT_BYTES / line.size());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is parsed again.
    std::ofstream(path, std::ios::binary | std::ios::app) << line;
    try {
        InputScript::ParseFile(path);
        FAIL() << "a script past the bound was read";
    } catch (const IOException& e) {
        // A missing file raises IOException too, so the message is what proves the size limit was
        // the cause.
        EXPECT_NE(std::string(e.what()).find("larger than the limit"), std::string::npos)
            << e.what();
    }
}

TEST(InputScript, ReadsPressesByNameAndMenusToOpen) {
    auto events = InputScript::Parse(
        "2 press PlayButton\n"
        "1 press WeaponButton:3\n"
        "3 open SaveMePopup\n"
        "4 press Odd:Name:2\n",
        "script");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ScriptedInput::Kind::Press);
    // The line at 1 second sorts ahead of the one at 2, though it comes second in the text; its
    // line number stays 2.
    EXPECT_EQ(events[0].name, "WeaponButton");
    EXPECT_EQ(events[0].index, 3);
    EXPECT_EQ(events[0].line, 2);
    EXPECT_EQ(events[1].name, "PlayButton");
    // A press without a count means the first control of that name, the same as writing
    // PlayButton:1.
    EXPECT_EQ(events[1].index, 1);
    EXPECT_EQ(events[2].kind, ScriptedInput::Kind::Open);
    EXPECT_EQ(events[2].name, "SaveMePopup");
    EXPECT_EQ(events[3].name, "Odd:Name");  // the count follows the last colon
    EXPECT_EQ(events[3].index, 2);
}
