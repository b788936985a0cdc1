/*
 * Checks how CommandLine::Parse turns a list of arguments into Options and how it refuses a bad
 * list. Accepted lists are compared field by field; refused ones must throw CommandLineError with
 * the exact text, so rewording a message means changing the tables here. Parse also looks at the
 * file system, which is why the path cases use a real temporary folder and file. The usage text is
 * searched for option names only, not compared as a whole.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/CommandLine.h"
#include "support/TempDir.h"

using App::CommandLine;
using App::CommandLineError;
using App::Options;

// A value may be the next argument or follow an equals sign, and one list may mix the two. Options
// that exclude or require each other decide which ones can be parsed together here.
TEST(CommandLine, ReadsEveryOptionInBothForms) {
    Options o =
        CommandLine::Parse({"--headless", "--frames", "120", "--data-dir=/tmp/d", "--settings",
                            "s.json", "--seed", "18446744073709551615", "--input", "in.txt"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.settingsFile, "s.json");
    // This is 2^64-1, the largest seed; reading it through a signed integer or a double would not
    // give it back exactly.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.inputFile, "in.txt");
    // An option that was not given stays empty rather than becoming zero.
    EXPECT_FALSE(o.seconds.has_value());

    EXPECT_EQ(CommandLine::Parse({"--now", "1766448000"}).now, 1766448000.0);
    EXPECT_EQ(CommandLine::Parse({"--assets", "mine"}).assetsDir, "mine");
    EXPECT_EQ(CommandLine::Parse({"--events-out", "e.jsonl"}).eventsOut, "e.jsonl");
    Options w = CommandLine::Parse(
        {"--window", "800x450", "--fullscreen", "--screenshot", "s.png", "--screenshot-at", "2"});
    EXPECT_EQ(w.windowWidth, 800);
    EXPECT_EQ(w.windowHeight, 450);
    EXPECT_TRUE(w.fullscreen);
    EXPECT_EQ(w.screenshot, "s.png");
    EXPECT_EQ(w.screenshotAt, 2.0);
    EXPECT_EQ(CommandLine::Parse({"--screenshot-dir", "shots"}).screenshotDir, "shots");

    Options s = CommandLine::Parse({"--seconds=2.5"});
    // 2.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(s.seconds, 2.5);
    // The list held only --seconds, so `s` also shows that the switches are off unless given.
    EXPECT_FALSE(s.headless);
    EXPECT_FALSE(s.autoplay);
    EXPECT_TRUE(CommandLine::Parse({"--autoplay"}).autoplay);
    EXPECT_FALSE(s.deliverDueNotifications);
    EXPECT_TRUE(CommandLine::Parse({"--deliver-due-notifications"}).deliverDueNotifications);
    EXPECT_EQ(CommandLine::Parse({"--until-level", "2"}).untilLevel, 2);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).version);
}

TEST(CommandLine, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Several cases are near misses. "12x" starts with a valid number but must be read to its end,
    // "nan" parses as a floating-point number but is not >= 0, and "1e12" is a number that lies
    // far beyond the year 9999. In "--frames -1" the second argument is taken as the value, not as
    // another option.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number >= 0, not \"ten\""},
        {{"--frames", "-1"}, "--frames needs a whole number >= 0, not \"-1\""},
        {{"--frames=12x"}, "--frames needs a whole number >= 0, not \"12x\""},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds >= 0, not \"nan\""},
        {{"--seed", "-3"}, "--seed needs a whole number from 0 to 2^64-1, not \"-3\""},
        {{"--now", "1e12"}, "--now needs Unix seconds (years 1 to 9999), not \"1e12\""},
        {{"--now", "today"}, "--now needs Unix seconds (years 1 to 9999), not \"today\""},
        {{"--until-level", "0"}, "--until-level needs a level number >= 1, not \"0\""},
        {{"--data-dir="}, "--data-dir needs a path"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "1", "--seconds", "1"}, "--frames and --seconds cannot both be given"},
        {{"--window", "800"},
         "--window needs WIDTHxHEIGHT from 160x90 to 16384x16384, not \"800\""},
        {{"--window", "10x10"},
         "--window needs WIDTHxHEIGHT from 160x90 to 16384x16384, not \"10x10\""},
        {{"--screenshot", "s.png"}, "--screenshot and --screenshot-at go together"},
        {{"--headless", "--screenshot", "s.png", "--screenshot-at", "1"},
         "--screenshot needs the window; it cannot be used with --headless"},
    };
    for (const Case& c : cases) {
        try {
            CommandLine::Parse(c.args);
            // Reached only if Parse did not throw. Every case has at least one argument, so
            // args[0] exists.
            ADD_FAILURE() << "accepted: " << c.args[0];
        } catch (const CommandLineError& e) {
            // One side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(CommandLine, PathsOfTheWrongKindOrPastTheSystemsBoundsAreNamed) {
    TestSupport::TempDir dir;
    const std::string folder = dir.Path().string();
    const std::string file = (dir / "file.txt").string();
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // Parse looks at it.
    std::ofstream(file) << "x";
    // One byte over the 255 allowed in a name. The path below has 4097 bytes, over the 4095
    // allowed in all.
    const std::string longName(256, 'n');
    const std::string longPath = "/" + std::string(4096, 'p');
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        // Read as an empty script before.
        {{"--input", folder}, "--input names a folder, not a file: \"" + folder + "\""},
        {{"--settings", folder}, "--settings names a folder, not a file: \"" + folder + "\""},
        {{"--events-out", folder}, "--events-out names a folder, not a file: \"" + folder + "\""},
        {{"--screenshot", folder}, "--screenshot names a folder, not a file: \"" + folder + "\""},
        {{"--data-dir", file}, "--data-dir names a file, not a folder: \"" + file + "\""},
        {{"--assets", file}, "--assets names a file, not a folder: \"" + file + "\""},
        {{"--screenshot-dir", file},
         "--screenshot-dir names a file, not a folder: \"" + file + "\""},
        // Failed later with exit status 1 before.
        {{"--data-dir", folder + "/" + longName},
         "--data-dir has a path too long for the system (at most 4095 bytes, 255 in one name)"},
        {{"--data-dir", longPath},
         "--data-dir has a path too long for the system (at most 4095 bytes, 255 in one name)"},
        {{"--input", longName},
         "--input has a path too long for the system (at most 4095 bytes, 255 in one name)"},
    };
    for (const Case& c : cases) {
        try {
            CommandLine::Parse(c.args);
            // The value is cut to 80 characters to keep a failure with one of the long paths
            // readable.
            ADD_FAILURE() << "accepted: " << c.args[0] << " " << c.args[1].substr(0, 80);
        } catch (const CommandLineError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The right kinds, and names at the bound, pass.
    Options o = CommandLine::Parse({"--input", file, "--data-dir", folder, "--settings",
                                    folder + "/" + std::string(255, 's')});
    // The settings path ends in a name of exactly 255 bytes for which no file exists; Parse
    // accepts it, so a missing file is not an error at this point.
    EXPECT_EQ(o.inputFile, file);
    EXPECT_EQ(o.dataDir, folder);
}

TEST(CommandLine, UsageListsTheOptions) {
    std::string usage = CommandLine::Usage();
    // This list is kept by hand, so a new option has to be added here to be covered. The loop goes
    // on after a miss and prints each option that is absent.
    for (const char* option :
         {"--headless", "--frames", "--seconds", "--data-dir", "--settings", "--seed", "--now",
          "--input", "--autoplay", "--until-level", "--assets", "--window", "--fullscreen",
          "--screenshot", "--screenshot-dir", "--events-out", "--help", "--version",
          "--deliver-due-notifications"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}
