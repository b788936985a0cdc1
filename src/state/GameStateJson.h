#pragma once

#include <string>
#include <string_view>

#include "state/GameState.h"

namespace Zelkor::State {

// The persisted fields of a GameState as a JSON object, for people and tools: one member
// per field under its field name, in field-number order. Absent texts (and an absent
// FakeChallengers) are null; lists are arrays; bools are true/false; unsigned integers
// are JSON integers; doubles and floats are JSON numbers with a fraction or exponent
// (single precision with only the digits a float needs), and "NaN", "Infinity" or
// "-Infinity" for the values JSON cannot hold; enumeration values are their names, or
// their numbers when they have none.
class GameStateJson {
public:
    // The record as indented JSON text.
    static std::string ToJson(const GameState& record);

    // Sets every field that `json` (an object) names; fields it leaves out keep their
    // values. Numbers of double and float fields may be integers; enumerations take a
    // name or a number. Throws Platform::FormatException naming what was wrong: not
    // JSON, not an object, an unknown field, a value of the wrong type or out of range.
    // On failure the fields before the bad one may already be set.
    static void FromJson(std::string_view json, GameState& record);
};

}  // namespace Zelkor::State
