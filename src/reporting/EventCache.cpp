/*
 * Turns queued event records into JSON text and back. Write and WriteRecord send records through
 * the two Append overloads, which call each other for nested lists and dictionaries and build one
 * string passed along by reference. Floating-point numbers go through NumberText, while the
 * remaining kinds are left to JsonWriter. Read goes the opposite way through JsonReader and
 * returns the whole queue or throws. No state is kept between calls.
 */
#include "reporting/EventCache.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "platform/core/Exceptions.h"
#include "utils/JsonReader.h"
#include "utils/JsonWriter.h"
#include "utils/NumberText.h"

namespace Zelkor::Reporting {

namespace {

// Adds ".0" to the digits of a general-form number text that has no ".", before the
// exponent when there is one: "2" -> "2.0", "-0" -> "-0.0", "1E+20" -> "1.0E+20".
std::string WithPoint(std::string text) {
    if (text.find('.') != std::string::npos) return text;
    // With no exponent the insertion point is the end of the text, so "15" becomes "15.0";
    // appending to "1E+20" instead would give "1E+20.0", which is not a number.
    const std::size_t exponent = text.find_first_of("eE");
    text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
    return text;
}

}  // namespace

std::string EventCache::NumberText(double value) {
    // JSON has no notation for NaN or the infinities, so they are caught before WithPoint could
    // add ".0" to their text.
    if (!std::isfinite(value)) return "null";
    return WithPoint(Utils::NumberText::General(value));
}

// Kept apart from the double overload because 0.1f widened to double is about 0.10000000149, and
// those extra digits could end up in the text.
std::string EventCache::NumberText(float value) {
    if (!std::isfinite(value)) return "null";
    return WithPoint(Utils::NumberText::General(value));
}

std::string EventCache::Write(const std::deque<Record>& records) {
    std::string out = "[";
    bool first = true;
    for (const Record& record : records) {
        if (!first) out.push_back(',');
        first = false;
        if (record) {
            Append(out, *record);
        } else {
            out += "null";
        }
    }
    out.push_back(']');
    return out;
}

std::string EventCache::WriteRecord(const Utils::JsonDictionary& record) {
    std::string out;
    Append(out, record);
    return out;
}

// Lists and dictionaries are walked here rather than handed to JsonWriter, so that numbers at any
// depth get their point: a list holding 2.0 and 3.5 comes out as [2.0,3.5].
void EventCache::Append(std::string& out, const Utils::JsonValue& value) {
    using Kind = Utils::JsonValue::Kind;
    switch (value.GetKind()) {
        case Kind::Float:
            out += NumberText(value.As<float>());
            break;
        case Kind::Double:
            out += NumberText(value.As<double>());
            break;
        case Kind::List: {
            out.push_back('[');
            bool first = true;
            for (const Utils::JsonValue& element : *value.As<std::shared_ptr<Utils::JsonList>>()) {
                if (!first) out.push_back(',');
                first = false;
                Append(out, element);
            }
            out.push_back(']');
            break;
        }
        case Kind::Dictionary:
            Append(out, *value.As<std::shared_ptr<Utils::JsonDictionary>>());
            break;
        default:
            Utils::JsonWriter::Append(out, value);
            break;
    }
}

void EventCache::Append(std::string& out, const Utils::JsonDictionary& dictionary) {
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        if (!first) out.push_back(',');
        first = false;
        Utils::JsonWriter::AppendString(out, key);
        out.push_back(':');
        Append(out, value);
    }
    out.push_back('}');
}

std::deque<EventCache::Record> EventCache::Read(const std::string& text) {
    const std::optional<Utils::JsonValue> document = Utils::JsonReader::Read(text);
    if (!document) throw Platform::FormatException("The event cache is not well-formed JSON");
    const auto* list = document->TryGet<std::shared_ptr<Utils::JsonList>>();
    if (list == nullptr || !*list) {
        throw Platform::FormatException("The event cache is not a JSON array");
    }
    std::deque<Record> records;
    std::size_t index = 0;
    for (const Utils::JsonValue& element : **list) {
        const auto* record = element.TryGet<std::shared_ptr<Utils::JsonDictionary>>();
        if (record == nullptr || !*record) {
            throw Platform::FormatException("Element " + std::to_string(index) +
                                            " of the event cache is not a JSON object");
        }
        // Copies the shared pointer, so the dictionary outlives the parsed document, which goes
        // away on return.
        records.push_back(*record);
        ++index;
    }
    return records;
}

}  // namespace Zelkor::Reporting
