/*
 * Turns the program's arguments into an Options value, or throws CommandLineError at the first
 * argument it cannot accept. Parse looks each name up in one of two tables, flags that stand alone
 * and options that need a value. The entry's lambda stores the result in Options, passing a value
 * first through the small converter for its kind, which checks the text and its range. Rules that
 * involve two options are checked once all arguments are read. Usage holds the help text and
 * shares no data with the tables.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>
#include <tuple>
#include <utility>

namespace App {

namespace {

// The whole text must be a number: from_chars skips no leading spaces, takes no plus sign and
// stops at the first character that does not fit, so the end pointer is compared as well as the
// error code. "12" gives 12, while "12x", "" and a number too big for long long are refused.
long long WholeNumber(const std::string& option, const std::string& text) {
    long long value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0) {
        throw CommandLineError(option + " needs a whole number >= 0, not \"" + text + "\"");
    }
    return value;
}

// Parses straight into an int, so a level above the int range comes back as an error code and is
// never narrowed silently. Zero is refused, unlike in WholeNumber.
int Level(const std::string& option, const std::string& text) {
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1) {
        throw CommandLineError(option + " needs a level number >= 1, not \"" + text + "\"");
    }
    return value;
}

// Fractions and exponents are accepted, so "1.5" and "1e3" (1000) both work.
double Seconds(const std::string& option, const std::string& text) {
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as valid doubles. NaN would slip past the value < 0
    // test, since every ordering comparison with it is false, hence the isfinite check.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value) || value < 0) {
        throw CommandLineError(option + " needs a number of seconds >= 0, not \"" + text + "\"");
    }
    return value;
}

// Needs no range test of its own: for an unsigned type from_chars does not accept a minus sign, so
// "-1" fails instead of wrapping round, and anything above 2^64-1 is reported as out of range.
std::uint64_t Seed(const std::string& option, const std::string& text) {
    std::uint64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw CommandLineError(option + " needs a whole number from 0 to 2^64-1, not \"" + text +
                               "\"");
    }
    return value;
}

// Negative values are allowed here, as they stand for moments before 1970. The lower bound is the
// first second of year 1 and the upper one the last second of year 9999, both in UTC.
double UnixSeconds(const std::string& option, const std::string& text) {
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Years 1 to 9999, the range of calendar dates.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value) || value < -62135596800.0 || value > 253402300799.0) {
        throw CommandLineError(option + " needs Unix seconds (years 1 to 9999), not \"" + text +
                               "\"");
    }
    return value;
}

// Returns width and height in that order. For "1280x720" the x is at index 4, so the width is read
// from characters 0 to 3 and the height from character 5 to the end.
std::pair<int, int> WindowSize(const std::string& option, const std::string& text) {
    std::size_t x = text.find('x');
    int width = 0, height = 0;
    bool ok = x != std::string::npos;
    if (ok) {
        auto w = std::from_chars(text.data(), text.data() + x, width);
        auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
        // Both halves must be used up completely. This refuses "1280x720x2", where the height
        // stops at the second x, and "1280x", where the height is empty.
        ok = w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() &&
             h.ptr == text.data() + text.size() && width >= 160 && height >= 90 && width <= 16384 &&
             height <= 16384;
    }
    if (!ok)
        throw CommandLineError(option + " needs WIDTHxHEIGHT from 160x90 to 16384x16384, not \"" +
                               text + "\"");
    return {width, height};
}

// Checks the text only and does not touch the disk. An empty path, as from "--input=", is refused
// here.
std::string Path(const std::string& option, const std::string& text) {
    // PATH_MAX counts the terminating null byte, so the longest usable path is one byte shorter.
    if (text.empty()) throw CommandLineError(option + " needs a path");
    // The system's own bounds; past them every use of the path fails later, less clearly.
    bool tooLong = text.size() > PATH_MAX - 1;
    // Measures each name between slashes. For "ab/c" it sees a length of 2, moves start to 3, sees
    // a length of 1, then start becomes 5 and the loop ends. The loop stops at the first name that
    // is too long, so a later short name cannot overwrite the result. Doubled slashes just give a
    // name of length 0.
    for (std::size_t start = 0; !tooLong && start < text.size();) {
        std::size_t slash = text.find('/', start);
        std::size_t end = slash == std::string::npos ? text.size() : slash;
        tooLong = end - start > NAME_MAX;
        start = end + 1;
    }
    if (tooLong) {
        throw CommandLineError(option + " has a path too long for the system (at most " +
                               std::to_string(PATH_MAX - 1) + " bytes, " +
                               std::to_string(NAME_MAX) + " in one name)");
    }
    return text;
}

// A path to a file read or written: an existing folder there is refused now, since
// reading one gives nothing and writing one fails only once the run is under way.
std::string FilePath(const std::string& option, const std::string& text) {
    std::string path = Path(option, text);
    // With an error_code the query returns false instead of throwing, so a path that does not
    // exist yet, or cannot be examined, is accepted here.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw CommandLineError(option + " names a folder, not a file: \"" + path + "\"");
    }
    return path;
}

// A path to a folder: an existing file there is refused.
std::string FolderPath(const std::string& option, const std::string& text) {
    std::string path = Path(option, text);
    std::error_code error;
    // Existence is tested first because is_directory is also false for a missing path, and a
    // folder that is not there yet must be let through.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error)) {
        throw CommandLineError(option + " names a file, not a folder: \"" + path + "\"");
    }
    return path;
}

}  // namespace

// An option given twice keeps its last value, though each value must be valid. --help and
// --version do not end the reading, so a bad argument after them still throws.
Options CommandLine::Parse(const std::vector<std::string>& args) {
    Options options;
    using Flag = std::function<void()>;
    using Valued = std::function<void(const std::string& option, const std::string& value)>;
    // The lambdas in both tables write to the local options by reference, so the tables must not
    // outlive this call.
    const std::map<std::string, Flag> flags = {
        {"--help", [&] { options.help = true; }},
        {"-h", [&] { options.help = true; }},
        {"--version", [&] { options.version = true; }},
        {"--headless", [&] { options.headless = true; }},
        {"--fullscreen", [&] { options.fullscreen = true; }},
        {"--autoplay", [&] { options.autoplay = true; }},
        {"--deliver-due-notifications", [&] { options.deliverDueNotifications = true; }},
        {"--frame-stats", [&] { options.frameStats = true; }},
    };
    // A new option that takes a value needs an entry here and a line in Usage. The option's name
    // is passed along only so that the converter can put it in its error message.
    const std::map<std::string, Valued> valued = {
        {"--frames", [&](auto& o, auto& v) { options.frames = WholeNumber(o, v); }},
        {"--seconds", [&](auto& o, auto& v) { options.seconds = Seconds(o, v); }},
        {"--data-dir", [&](auto& o, auto& v) { options.dataDir = FolderPath(o, v); }},
        {"--settings", [&](auto& o, auto& v) { options.settingsFile = FilePath(o, v); }},
        {"--input", [&](auto& o, auto& v) { options.inputFile = FilePath(o, v); }},
        {"--assets", [&](auto& o, auto& v) { options.assetsDir = FolderPath(o, v); }},
        {"--events-out", [&](auto& o, auto& v) { options.eventsOut = FilePath(o, v); }},
        {"--record", [&](auto& o, auto& v) { options.recordFile = FilePath(o, v); }},
        {"--seed", [&](auto& o, auto& v) { options.seed = Seed(o, v); }},
        {"--now", [&](auto& o, auto& v) { options.now = UnixSeconds(o, v); }},
        {"--until-level", [&](auto& o, auto& v) { options.untilLevel = Level(o, v); }},
        {"--window",
         [&](auto& o, auto& v) {
             std::tie(options.windowWidth, options.windowHeight) = WindowSize(o, v);
             // Needed because the size alone cannot tell an explicit 1280x720 from the defaults in
             // Options.
             options.windowGiven = true;
         }},
        {"--screenshot", [&](auto& o, auto& v) { options.screenshot = FilePath(o, v); }},
        {"--screenshot-at", [&](auto& o, auto& v) { options.screenshotAt = Seconds(o, v); }},
        {"--screenshot-dir",
         [&](auto& o, auto& v) { options.screenshotDir = FolderPath(o, v); }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, and at the first equals sign, so "--input=a=b"
        // gives the value "a=b". "-h=1" stays whole and ends as an unknown option.
        if (std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (auto flag = flags.find(name); flag != flags.end()) {
            // Tests whether a value is present, not whether it has text, so "--headless=" is
            // refused too.
            if (inlineValue) throw CommandLineError(name + " takes no value");
            flag->second();
            continue;
        }
        auto option = valued.find(name);
        if (option == valued.end()) {
            if (name.rfind("-", 0) == 0) throw CommandLineError("unknown option " + name);
            throw CommandLineError("unexpected argument \"" + name + "\"");
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) throw CommandLineError(name + " needs a value");
            // The next argument is taken whatever it starts with, which lets "--now -60" work.
            // Advancing i keeps the loop from reading the value again as an option. An empty
            // inline value, as in "--seed=", counts as given, so nothing is taken from the next
            // argument.
            inlineValue = args[++i];
        }
        option->second(name, *inlineValue);
    }
    // These checks come after the loop so that the order of the options on the command line does
    // not matter.
    if (options.frames && options.seconds) {
        throw CommandLineError("--frames and --seconds cannot both be given");
    }
    if (options.screenshot.has_value() != options.screenshotAt.has_value()) {
        throw CommandLineError("--screenshot and --screenshot-at go together");
    }
    // The pair check above has passed, so testing the file alone also covers --screenshot-at.
    if (options.screenshot && options.headless) {
        throw CommandLineError("--screenshot needs the window; it cannot be used with --headless");
    }
    return options;
}

// One string joined from adjacent literals, so each line needs its own \n. The default window size
// and the limits told here are plain text and must be kept in step with the code by hand.
std::string CommandLine::Usage() {
    return "Usage: mirkzal [options]       play in a window\n"
           "  --headless            no window or audio device; a simulated 60 frames a second\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds (simulated when headless)\n"
           "  --data-dir DIR        where the save file and the event cache live\n"
           "                        (default: $XDG_DATA_HOME/mirkzal or ~/.local/share/mirkzal)\n"
           "  --settings FILE       JSON settings over the built-in defaults\n"
           "  --assets DIR          tuning and catalogues from DIR instead of the built-in copy\n"
           "  --seed N              seed of the random source\n"
           "  --now UNIX_SECONDS    the wall clock starts at that moment (local time from TZ)\n"
           "  --autoplay            a built-in player that jumps, climbs and shoots through\n"
           "                        pointer presses, declines a save-me offer and starts the\n"
           "                        next run after a game over\n"
           "  --until-level N       quit once the player has reached level N\n"
           "  --input FILE          scripted input, one event a line:\n"
           "                          \"T down X Y\", \"T move X Y\", \"T up X Y\" (a pointer id\n"
           "                          may follow), \"T key NAME\" (a tap), \"T keydown NAME\",\n"
           "                          \"T keyup NAME\" (space, up, w, enter, rctrl, f, p,\n"
           "                          escape, down, left, right, f11, pad_a, pad_b, pad_x,\n"
           "                          pad_start, pad_rt, pad_up, pad_down, pad_left, pad_right),\n"
           "                          \"T press NAME[:K]\", \"T open MENU\"\n"
           "                        (T seconds since start; X, Y in 0..1, origin bottom left)\n"
           "  --screenshot FILE --screenshot-at S\n"
           "                        save the frame at S seconds as PNG (window)\n"
           "  --screenshot-dir DIR  where F12 saves screenshots (default: screenshots in the\n"
           "                        data folder)\n"
           "  --window WxH          window size (default: as it was last time, else 1280x720)\n"
           "  --fullscreen          start in fullscreen (F11 switches; default: as last time)\n"
           "  --events-out FILE     append each analytics event, as queued, as one JSON line\n"
           "  --record FILE         write the session's input (pointers, keys, gamepad, with\n"
           "                        times) to FILE as an input script; the game then runs at\n"
           "                        1/60 s a frame, and the first lines say how to replay it\n"
           "                        headless with --input\n"
           "  --frame-stats         at exit, print to standard error the work per frame and\n"
           "                        the whole frame (p50, p99, max), the frames whose work\n"
           "                        took over 16.7 ms, and peak memory\n"
           "  --deliver-due-notifications\n"
           "                        show the notifications that are due, then exit (for a\n"
           "                        user timer; --data-dir, --settings and --now apply)\n"
           "  --help                this text\n"
           "  --version             the program's version\n"
           "Headless, the program prints one JSON line of what happened when it ends.\n";
}

}  // namespace App
