/*
 * Turns script text into a time-sorted list of events, and scripted points into pixel positions.
 * ParseFile reads a file of bounded size and passes it to Parse, which splits each line into
 * words, checks them and throws at the first bad line. Points stay fractions of the screen until
 * ToPointerEvent, so parsing needs no screen size.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/input/KeyBindings.h"

namespace Platform {

namespace {

// The words are views into the caller's text and must not outlive it. A carriage return counts as
// a blank, so files with Windows line ends parse the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseNumber(std::string_view word, double& out) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, out);
    // The whole word must be used up, so "1.5s" fails. from_chars also accepts "inf" and "nan",
    // which the last test refuses.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

}  // namespace

std::vector<ScriptedInput> InputScript::Parse(std::string_view text, const std::string& source) {
    std::vector<ScriptedInput> events;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The bound includes text.size() so that a last line without a newline, or an empty one, is
    // still visited; a position one past the size then ends the loop.
    while (pos <= text.size()) {
        std::size_t newline = text.find('\n', pos);
        std::string_view line = text.substr(
            pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // real place in the file.
        ++lineNumber;
        std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;

        // Throws in every case, so the code after a failed check may rely on the check having
        // passed.
        auto fail = [&](const std::string& why) {
            throw FormatException(source + ":" + std::to_string(lineNumber) + ": " + why);
        };
        ScriptedInput event;
        event.line = lineNumber;
        if (!ParseNumber(words[0], event.time) || event.time < 0) {
            fail("the time \"" + std::string(words[0]) + "\" is not a number of seconds >= 0");
        }
        if (words.size() < 2) {
            fail("an event (down, move, up, key, keydown, keyup, press or open) must follow the "
                 "time");
        }
        std::string_view verb = words[1];
        if (verb == "down" || verb == "move" || verb == "up") {
            if (words.size() != 4 && words.size() != 5) {
                fail("\"" + std::string(verb) + "\" takes X and Y (and a pointer id)");
            }
            // Without a fifth word the event keeps pointer id 0. A sign, fraction or trailing
            // letter in the id is refused, since from_chars must end exactly at the word's end.
            if (words.size() == 5) {
                const char* end = words[4].data() + words[4].size();
                auto result = std::from_chars(words[4].data(), end, event.pointer);
                if (result.ec != std::errc() || result.ptr != end || event.pointer < 0 ||
                    event.pointer > kMaxPointerId) {
                    fail("the pointer id \"" + std::string(words[4]) +
                         "\" must be a whole number from 0 to " + std::to_string(kMaxPointerId));
                }
            }
            double x = 0, y = 0;
            // Both ends are allowed: 0 and 1 are the screen's edges.
            if (!ParseNumber(words[2], x) || !ParseNumber(words[3], y) || x < 0 || x > 1 || y < 0 ||
                y > 1) {
                fail("X and Y must be numbers from 0 to 1");
            }
            event.kind = verb == "down"   ? ScriptedInput::Kind::PointerDown
                         : verb == "move" ? ScriptedInput::Kind::PointerMove
                                          : ScriptedInput::Kind::PointerUp;
            event.point = {static_cast<float>(x), static_cast<float>(y)};
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            if (words.size() != 3) fail("\"" + std::string(verb) + "\" takes one key name");
            const std::optional<Key> key = KeyBindings::FromName(words[2]);
            if (!key) {
                fail("unknown key \"" + std::string(words[2]) + "\" (known: " +
                     std::string(KeyBindings::AllNames()) + ")");
            }
            event.key = *key;
            event.kind = verb == "key"       ? ScriptedInput::Kind::Key
                         : verb == "keydown" ? ScriptedInput::Kind::KeyDown
                                             : ScriptedInput::Kind::KeyUp;
        } else if (verb == "press") {
            if (words.size() != 3) fail("\"press\" takes one control name (NAME or NAME:K)");
            std::string_view target = words[2];
            // The last colon separates the count, so "a:b:2" is the second control named "a:b". A
            // name with a colon needs a count after it, because "a:b" alone fails on the count
            // "b".
            std::size_t colon = target.rfind(':');
            if (colon != std::string_view::npos) {
                std::string_view count = target.substr(colon + 1);
                int index = 0;
                const char* end = count.data() + count.size();
                auto result = std::from_chars(count.data(), end, index);
                if (count.empty() || result.ec != std::errc() || result.ptr != end || index < 1) {
                    fail("the count in \"" + std::string(target) +
                         "\" must be a whole number from 1");
                }
                event.index = index;
                target = target.substr(0, colon);
            }
            // Reached with an empty name for input such as ":2", where only a count was given.
            if (target.empty()) fail("\"press\" takes one control name (NAME or NAME:K)");
            event.kind = ScriptedInput::Kind::Press;
            event.name = std::string(target);
        } else if (verb == "open") {
            if (words.size() != 3) fail("\"open\" takes one menu name");
            event.kind = ScriptedInput::Kind::Open;
            event.name = std::string(words[2]);
        } else {
            fail("unknown event \"" + std::string(verb) +
                 "\" (known: down, move, up, key, keydown, keyup, press, open)");
        }
        events.push_back(event);
    }
    // ScriptFeed stops at the first event that is not due yet, so an unsorted list would hold back
    // later entries. The sort must be stable to keep a "down" before an "up" written for the same
    // time.
    std::stable_sort(
        events.begin(), events.end(),
        [](const ScriptedInput& a, const ScriptedInput& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptedInput> InputScript::ParseFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IOException("cannot read the input script \"" + path + "\"");
    // At most one byte past the bound is read, to tell a file at the bound from a longer one.
    std::string text(MAX_SCRIPT_BYTES + 1, '\0');
    // A file shorter than the buffer sets the end and fail flags but not bad, so the next test
    // catches only real read errors; gcount then gives the true length.
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) throw IOException("cannot read the input script \"" + path + "\"");
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MAX_SCRIPT_BYTES) {
        throw IOException("the input script \"" + path + "\" is larger than the limit of " +
                          std::to_string(MAX_SCRIPT_BYTES) + " bytes");
    }
    return Parse(text, path);
}

PointerEvent InputScript::ToPointerEvent(const ScriptedInput& input, int screenWidth,
                                         int screenHeight) {
    PointerEvent event;
    event.pointerId = input.pointer;
    // Kinds other than release and move become a press, so callers pass pointer events only.
    event.phase = input.kind == ScriptedInput::Kind::PointerUp     ? PointerPhase::Up
                  : input.kind == ScriptedInput::Kind::PointerMove ? PointerPhase::Move
                                                                   : PointerPhase::Down;
    // A point of 0.5, 0.25 on a 960 x 540 screen becomes 480, 135.
    event.position = {input.point.x * static_cast<float>(screenWidth),
                      input.point.y * static_cast<float>(screenHeight)};
    return event;
}

}  // namespace Platform
