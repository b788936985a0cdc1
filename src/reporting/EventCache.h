#pragma once

#include <deque>
#include <memory>
#include <string>

#include "utils/JsonDictionary.h"
#include "utils/JsonValue.h"

namespace Zelkor::Reporting {

// The text of the event cache file: one JSON array of event records in queue order.
//
// Records are written as compact JSON like every other document, with one difference:
// a floating-point number always carries a "." (2.0 is written 2.0, 1e20 as 1.0E+20), so
// that the JSON reader, which takes a number without "." for a 64-bit integer and
// refuses one with an exponent but no ".", reads every written value back as a double
// and never rejects the whole cache because of a single value.
class EventCache {
public:
    using Record = std::shared_ptr<Utils::JsonDictionary>;

    // The JSON array of the records, in order; a null record is written as null.
    static std::string Write(const std::deque<Record>& records);
    // One record as compact JSON, with the number rule above.
    static std::string WriteRecord(const Utils::JsonDictionary& record);

    // The records of a cache text, in order. Text that is not a JSON array of objects is
    // a FormatException saying what was wrong (the reader's own FormatException for a
    // number it cannot hold passes through).
    static std::deque<Record> Read(const std::string& text);

    // The text of a floating-point number in the cache: its general form with ".0" added
    // to the digits when they have no "."; "null" for NaN and the infinities.
    static std::string NumberText(double value);
    static std::string NumberText(float value);

private:
    static void Append(std::string& out, const Utils::JsonValue& value);
    static void Append(std::string& out, const Utils::JsonDictionary& dictionary);
};

}  // namespace Zelkor::Reporting
