/*
 * Checks that ProtoReader::SkipMessage walks a message to its end and throws when the bytes are
 * cut short or malformed, including cases that decoding lets pass. A helper turns the exception
 * type into an outcome, so a table of hex strings can cover all results, and a fully encoded
 * record confirms the good case.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "platform/core/Exceptions.h"
#include "state/GameState.h"
#include "state/ProtoReader.h"

using StateTest::FromHex;
using StateTest::TextOf;
using Zelkor::State::ProtoReader;

namespace {

enum class Outcome { Whole, Truncated, Malformed };

// Any other exception type is not caught here and fails the test, so an unexpected error cannot
// pass for one of the three outcomes.
Outcome SkipMessage(const std::string& bytes) {
    std::istringstream stream(bytes, std::ios::binary);
    try {
        ProtoReader(stream).SkipMessage();
    } catch (const Platform::TruncationException&) {
        return Outcome::Truncated;
    } catch (const Platform::FormatException&) {
        return Outcome::Malformed;
    }
    return Outcome::Whole;
}

class ProtoReaderSkipMessage : public StateTest::StateTestBase {};

TEST_F(ProtoReaderSkipMessage, TellsAWholeMessageFromOneThatReadsOnlyByRepair) {
    struct Case {
        const char* name;
        const char* hex;
        Outcome outcome;
    };
    // Keys are field number * 8 + wire type. EA 03 is 490, field 61 with a length; followed by 64
    // it announces 100 bytes where three remain. 81 01 is 129, field 16 as a double, which needs
    // eight bytes and has two. 02 is field 0, and 0B is field 1 with wire type 3.
    const std::vector<Case> cases = {
        {"empty", "", Outcome::Whole},
        {"every wire type", "0A 01 76  58 96 01  79 00 00 00 00 00 00 F0 3F  F5 01 00 00 00 3F",
         Outcome::Whole},
        {"an unknown field", "EA 03 02 61 62", Outcome::Whole},
        {"cut inside a key", "0A 01 76 D0", Outcome::Truncated},
        {"cut inside a varint", "58 96", Outcome::Truncated},
        {"cut inside a double", "79 00 00 00", Outcome::Truncated},
        {"cut inside a float", "F5 01 00 00", Outcome::Truncated},
        {"a text running past the end", "0A 05 76", Outcome::Truncated},
        // Decoding passes over these without a word.
        {"an unknown field running past the end", "0A 01 76 EA 03 64 61 62 63",
         Outcome::Truncated},
        {"a double of field 16 cut", "81 01 00 00", Outcome::Truncated},
        {"field number 0", "02 00", Outcome::Malformed},
        {"wire type 3", "0B", Outcome::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SkipMessage(TextOf(FromHex(c.hex))), c.outcome);
    }
    // A real record is whole.
    EXPECT_EQ(SkipMessage(TextOf(Zelkor::GameState::SerializeToBytes(*StateTest::FullRecord()))),
              Outcome::Whole);
}

}  // namespace
