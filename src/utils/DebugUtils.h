#pragma once

#include <concepts>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "utils/ValueText.h"

namespace Zelkor::Utils {

// The game's log lines: "Mirk-Zal", the real time since start-up in seconds with two
// decimals, ": " and the message, written to the engine's log.
class DebugUtils {
public:
    // One line with the text of `message` (see ValueText). A dictionary (any range of
    // key-value entries) gives one line per entry instead: "Mirk-Zal", the key, " = " and
    // the value.
    template <class T>
    static void Log(const T& message) {
        Write(Platform::LogKind::Log, message);
    }
    template <class T>
    static void LogError(const T& message) {
        Write(Platform::LogKind::Error, message);
    }

    // Fails with a general error (Platform::Exception) carrying `message` when `condition`
    // is false.
    static void Assert(bool condition, std::string_view message);

    // One log line: "Mirk-Zal", the name, "(", the count, ")" and a line break, then a line
    // per element of a tab and the element's text.
    template <std::ranges::input_range Collection>
    static void LogCollection(std::string_view name, const Collection& collection) {
        std::string lines;
        std::size_t count = 0;
        for (const auto& element : collection) {
            lines += "\t" + ValueText::Of(element) + "\n";
            ++count;
        }
        Log(std::string(kPrefix) + std::string(name) + "(" + std::to_string(count) + ")\n" + lines);
    }

    // The line written for `message`: the prefix, the time and the message.
    static std::string Line(std::string_view message);
    // Seconds with two decimals, halves rounded away from zero.
    static std::string TwoDecimals(float seconds);

private:
    static constexpr std::string_view kPrefix = "Mirk-Zal";

    // Ranges of key-value entries, as std::map and JsonDictionary give them.
    template <class T>
    static constexpr bool IsPairDictionary = [] {
        if constexpr (std::ranges::input_range<const T>) {
            return requires(std::ranges::range_reference_t<const T> e) {
                e.first;
                e.second;
            };
        } else {
            return false;
        }
    }();

    template <class T>
    static void Write(Platform::LogKind kind, const T& message) {
        if constexpr (IsPairDictionary<T>) {
            for (const auto& entry : message) WriteEntry(kind, entry.first, entry.second);
        } else {
            Platform::Log::Write(kind, Line(ValueText::Of(message)));
        }
    }

    template <class K, class V>
    static void WriteEntry(Platform::LogKind kind, const K& key, const V& value) {
        Platform::Log::Write(
            kind, Line(std::string(kPrefix) + ValueText::Of(key) + " = " + ValueText::Of(value)));
    }
};

}  // namespace Zelkor::Utils
