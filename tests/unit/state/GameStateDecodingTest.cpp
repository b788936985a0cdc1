/*
 * Runs the GameState decoder over bytes written by hand and bytes made by the serializer, checking
 * which fields survive, which are skipped and which failure ends a message. The small helpers
 * build inputs from hex, cut them short and turn a thrown failure into text that can be compared.
 * The tests lean on one piece of shared state: a decode that makes its own record also makes it
 * GameState::instance, and after a failure that is where the part already read is found. Such
 * checks must therefore come before the next decode or Create replaces the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <type_traits>
#include <variant>

#include "StateTestSupport.h"
#include "platform/core/Exceptions.h"
#include "state/GameState.h"
#include "state/GameStateFields.h"

using StateTest::BytesOf;
using StateTest::FromHex;
using StateTest::StateTestBase;
using StateTest::TextOf;
using StateTest::ToHex;
using Zelkor::GameState;
using Zelkor::State::GameStateFields;

namespace {

class GameStateDecoding : public StateTestBase {};

// When decoding throws, the returned pointer is lost, but the record stays reachable as
// GameState::instance with the fields read so far. Tests of broken input read it there.
std::shared_ptr<GameState> Decode(const std::vector<std::uint8_t>& bytes) {
    return GameState::Deserialize(std::span<const std::uint8_t>(bytes));
}

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The length must not exceed bytes.size(), as the end iterator would then lie past the vector. A
// length equal to the size gives the whole message.
std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& bytes, std::size_t length) {
    return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

// Gives the offset of the first match, so a pattern used to locate a field must not occur earlier,
// for instance inside a text. A miss is recorded as a test failure without stopping the test, and
// the size of the bytes is returned.
std::size_t Find(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& part) {
    auto it = std::search(bytes.begin(), bytes.end(), part.begin(), part.end());
    EXPECT_NE(it, bytes.end()) << ToHex(part);
    return static_cast<std::size_t>(it - bytes.begin());
}

// E is the exception type the caller expects and has to be named, since no argument gives it.
// Another standard exception comes back with "other failure: " in front, so a failure of the wrong
// type but with the right words still does not match the expected text.
template <class E>
std::string FailureText(const std::vector<std::uint8_t>& bytes) {
    try {
        Decode(bytes);
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("other failure: ") + e.what();
    }
    return "no failure";
}

// A record holding only Version "v" (written by hand, so the decoder is tested on its own).
const std::vector<std::uint8_t> kVersionV = FromHex("0A 01 76");
// Coins 7, a field read after whatever a case puts before it.
const std::vector<std::uint8_t> kCoins7 = FromHex("D0 01 07");

}  // namespace

TEST_F(GameStateDecoding, EveryFieldSurvivesARoundTrip) {
    std::shared_ptr<GameState> full = StateTest::FullRecord();
    std::shared_ptr<GameState> fresh = GameState::Create();
    // The record really differs from the defaults in every field, so the comparison
    // below covers each of them.
    for (const GameStateFields::Field& field : GameStateFields::All()) {
        // The table holds pointers to members of different types in a variant, so the generic
        // lambda is instantiated for each type and compares the same member in both records. A
        // field that FullRecord leaves at its default fails here, by name, instead of passing the
        // round trip unnoticed.
        std::visit([&](auto member) { EXPECT_NE((*full).*member, (*fresh).*member) << field.name; },
                   field.member);
    }
    std::shared_ptr<GameState> back = Decode(GameState::SerializeToBytes(*full));
    EXPECT_TRUE(*back == *full);
    // Compared against an explicit empty text, as a decoder that turned a present empty text into
    // an absent one would lose the difference.
    EXPECT_EQ(back->Adid, std::optional<std::string>(""));
    EXPECT_EQ(back->_OwnedWeapons, full->_OwnedWeapons);  // list order kept
    EXPECT_EQ(back->FakeChallengers, full->FakeChallengers);
}

TEST_F(GameStateDecoding, AbsentAndEmptyTextsStayApart) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Version = "v";
    s->CurrentWeapon = "";
    std::shared_ptr<GameState> back = Decode(GameState::SerializeToBytes(*s));
    EXPECT_EQ(back->CurrentWeapon, std::optional<std::string>(""));
    EXPECT_FALSE(back->CurrentSuit.has_value());
    EXPECT_FALSE(back->UserId.has_value());
}

// The challenger list is present though no byte was read: it is made before the first key, not
// when its first element arrives.
TEST_F(GameStateDecoding, AnEmptyStreamGivesTheDefaultsWithAnEmptyChallengerList) {
    std::shared_ptr<GameState> s = Decode({});
    EXPECT_EQ(GameState::instance, s);
    EXPECT_FALSE(s->Version.has_value());
    EXPECT_EQ(s->Coins, 0u);
    ASSERT_TRUE(s->FakeChallengers.has_value());
    EXPECT_TRUE(s->FakeChallengers->empty());
}

TEST_F(GameStateDecoding, FieldsOutsideTheTableOrWithAnotherWireTypeAreSkipped) {
    struct Case {
        const char* what;
        const char* bytes;
    };
    // A key is the field number times 8 plus the wire type, as a varint with its low seven bits
    // first. "EA 03" is 0x6A + 3 * 128 = 490 = 61 * 8 + 2, so field 61 as a text, followed by the
    // length 3 and three bytes. "DA 03" is 474 = 59 * 8 + 2, whereas the challenger list is
    // written with "D8 03", 472, one varint for each element.
    const Case cases[] = {
        {"field 61, text", "EA 03 03 61 62 63"},
        {"field 100, varint", "A0 06 96 01"},
        {"field 1000, eight bytes", "C1 3E 01 02 03 04 05 06 07 08"},
        {"field 70, four bytes", "B5 04 01 02 03 04"},
        {"field 10 (not in the table)", "50 05"},
        {"field 51 (not in the table)", "98 03 01"},
        {"field 16 as a varint instead of a double", "80 01 05"},
        {"field 2 (bool) as a text", "12 01 01"},
        {"field 37 (text list) as a varint", "A8 02 01"},
        {"field 59 packed (not how it is written)", "DA 03 02 01 02"},
        {"field 2 with a non-minimal key", "90 00 01"},
        {"a varint of ten bytes", "A0 06 FF FF FF FF FF FF FF FF FF 01"},
    };
    for (const Case& c : cases) {
        // The skipped field stands between two known ones. If the decoder stepped over too few or
        // too many of its bytes, the next key would be read from the wrong place and Coins would
        // not be 7.
        std::shared_ptr<GameState> s = Decode(Concat({kVersionV, FromHex(c.bytes), kCoins7}));
        EXPECT_EQ(s->Version, "v") << c.what;
        EXPECT_EQ(s->Coins, 7u) << c.what;
        // These four are the fields that the cases with a wrong wire type or key form aim at, so a
        // value taken by mistake would show here.
        EXPECT_FALSE(s->NewVersion) << c.what;
        EXPECT_EQ(s->TimedPromotionTime, 0.0) << c.what;
        EXPECT_TRUE(s->_OwnedWeapons.empty()) << c.what;
        EXPECT_TRUE(s->FakeChallengers->empty()) << c.what;
    }
}

// One byte holds a continuation bit, four bits of field number and three of wire type, so 15 is
// the highest field number with a one-byte key.
TEST_F(GameStateDecoding, KeysOfTheFirstFifteenFieldsCountOnlyInTheirOneByteForm) {
    // Field 1 as a varint is skipped.
    std::shared_ptr<GameState> s = Decode(FromHex("08 05 D0 01 07"));
    EXPECT_FALSE(s->Version.has_value());
    EXPECT_EQ(s->Coins, 7u);
    // A longer form of a key is read for fields from 16 on (Coins in "D0 81 00") but
    // skipped for the first fifteen (NewVersion in "90 00").
    s = Decode(FromHex("D0 81 00 09  90 00 01"));
    EXPECT_EQ(s->Coins, 9u);
    EXPECT_FALSE(s->NewVersion);
}

TEST_F(GameStateDecoding, AScalarKeepsItsLastValueAndListsAppend) {
    // The elements of the weapon list are separated by other fields, so appending does not depend
    // on them being neighbours. The repeated 5 shows that equal elements are both kept.
    std::shared_ptr<GameState> s = Decode(FromHex(
        "D0 01 01  AA 02 01 61  0A 01 61  D0 01 02  AA 02 01 62  0A 01 62  D8 03 05  D8 03 05"));
    EXPECT_EQ(s->Coins, 2u);
    EXPECT_EQ(s->Version, "b");
    EXPECT_EQ(s->_OwnedWeapons, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*s->FakeChallengers, (std::vector<std::uint32_t>{5, 5}));
}

TEST_F(GameStateDecoding, WideValuesAreNarrowedAndUInt32TakesItsWholeRange) {
    // ShopEngagement as 2^32 + 4, UserGender as -1 (ten bytes), Coins 2^32 - 1.
    std::shared_ptr<GameState> s = Decode(
        FromHex("B0 01 84 80 80 80 10  30 FF FF FF FF FF FF FF FF FF 01  D0 01 FF FF FF FF 0F"));
    EXPECT_EQ(s->ShopEngagement, GameState::ShopEngagementType::Buyer);
    EXPECT_EQ(static_cast<int>(s->UserGender), -1);
    EXPECT_EQ(s->Coins, 4294967295u);
}

TEST_F(GameStateDecoding, FillingAnExistingRecordAppendsToItsLists) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->_OwnedSuits = {"old"};
    s->Coins = 3;
    const std::vector<std::uint8_t> bytes = FromHex("FA 02 03 6E 65 77");
    // This overload fills the record it is given and returns a reference to it. "FA 02" is 378 =
    // 47 * 8 + 2, a text element of three bytes, "new".
    GameState& same = GameState::Deserialize(std::span<const std::uint8_t>(bytes), *s);
    EXPECT_EQ(&same, s.get());
    EXPECT_EQ(GameState::instance, s);  // no new record
    EXPECT_EQ(s->_OwnedSuits, (std::vector<std::string>{"old", "new"}));
    EXPECT_EQ(s->Coins, 3u);
    ASSERT_TRUE(s->FakeChallengers.has_value());
}

TEST_F(GameStateDecoding, MalformedMessagesAreFormatErrorsWithTheirTexts) {
    struct Case {
        const char* what;
        const char* bytes;
        const char* text;  // the failure text begins with it
    };
    // Two cases show how the reader works. A bool is taken from a single byte: "81 00" would be 1
    // as a varint, yet the failure names 129, which is 0x81. For a text cut short, "Expected"
    // gives the bytes still missing and not the declared length: of 5 bytes 2 are there, hence
    // "Expected 3 got 2".
    const Case cases[] = {
        {"field number 0", "00", "Invalid field id: 0, something went wrong in the stream"},
        {"field number 0 with wire type 2", "02 01 61",
         "Invalid field id: 0, something went wrong in the stream"},
        {"wire type 3", "DB 03", "Unknown wire type: 3"},
        {"wire type 4", "0C", "Unknown wire type: 4"},
        {"wire type 6", "E6 03", "Unknown wire type: 6"},
        {"wire type 7", "A7 06", "Unknown wire type: 7"},
        {"uint32 of six bytes", "D0 01 80 80 80 80 80 01", "Got larger VarInt than 32bit unsigned"},
        {"uint32 with high bits in the fifth byte", "D0 01 80 80 80 80 10",
         "Got larger VarInt than 32bit unsigned"},
        {"key of more than 32 bits", "80 80 80 80 80 01", "Got larger VarInt than 32bit unsigned"},
        {"text length of more than 32 bits", "1A FF FF FF FF 7F",
         "Got larger VarInt than 32bit unsigned"},
        {"enum varint of eleven bytes", "30 80 80 80 80 80 80 80 80 80 80 01",
         "Got larger VarInt than 64bit unsigned"},
        {"bool byte 2", "10 02", "Invalid bool value: 2"},
        {"bool as a two-byte varint", "68 81 00", "Invalid bool value: 129"},
        {"text cut in its bytes", "1A 05 61 62", "Expected 3 got 2"},
        {"text with none of its bytes", "0A 04", "Expected 4 got 0"},
    };
    for (const Case& c : cases) {
        const std::string text =
            FailureText<Platform::FormatException>(Concat({kVersionV, FromHex(c.bytes)}));
        // rfind with position 0 can match at the start alone, so this is a test for a prefix, and
        // what follows the expected text is left open.
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << c.what << ": " << text;
        // What was read before stays in the current record.
        EXPECT_EQ(GameState::instance->Version, "v") << c.what;
    }
}

TEST_F(GameStateDecoding, StreamsEndingInsideAKeyOrNumberAreTruncationErrors) {
    // A text that ends within its length is a truncation, while one that ends within its bytes is
    // a format error, as tested above. The last case shows that a varint is held to this even when
    // its field is skipped.
    const char* cases[] = {
        "D0",           // inside a two-byte key
        "D0 01",        // before a varint
        "D0 01 80",     // inside a varint
        "10",           // before a bool
        "79 00 00 00",  // inside a double
        "F5 01 00 00",  // inside a float
        "1A",           // before a text's length
        "1A 80",        // inside a text's length
        "E0 06 80",     // inside a skipped varint
    };
    for (const char* bytes : cases) {
        EXPECT_EQ(FailureText<Platform::TruncationException>(Concat({kVersionV, FromHex(bytes)}))
                      .rfind("The stream ended inside", 0),
                  0u)
            << bytes;
        EXPECT_EQ(GameState::instance->Version, "v") << bytes;
    }
}

TEST_F(GameStateDecoding, ASkippedFieldRunningPastTheEndJustEndsTheMessage) {
    // Unlike a skipped varint, skipped fields of known size may run past the end without a
    // failure. "EA 03 10" announces 16 bytes and has 2.
    const char* cases[] = {
        "EA 03 10 61 62",  // text of 16 bytes, 2 there
        "C1 3E 01 02 03",  // eight bytes, 3 there
        "B5 04 01",        // four bytes, 1 there
    };
    for (const char* bytes : cases) {
        std::shared_ptr<GameState> s;
        EXPECT_NO_THROW(s = Decode(Concat({kVersionV, kCoins7, FromHex(bytes)}))) << bytes;
        // EXPECT_NO_THROW does not stop the test, so the pointer is still null here if the decode
        // threw.
        if (s) {
            EXPECT_EQ(s->Coins, 7u) << bytes;
        }
    }
}

TEST_F(GameStateDecoding, ACutInsideFreeCoinsReadyTimeKeepsEverythingBeforeIt) {
    std::shared_ptr<GameState> full = StateTest::FullRecord();
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*full);
    // "A1 02" is 289 = 36 * 8 + 1, an eight-byte field. The cut falls 2 bytes of key and 4 bytes
    // of value after its start.
    const std::size_t at = Find(bytes, FromHex("A1 02")) + 2 + 4;  // half of its 8 bytes

    EXPECT_THROW(Decode(Prefix(bytes, at)), Platform::TruncationException);
    const GameState& partial = *GameState::instance;
    EXPECT_EQ(partial.Version, full->Version);
    EXPECT_EQ(partial.Udid, full->Udid);
    EXPECT_EQ(partial.InstallTime, full->InstallTime);
    EXPECT_EQ(partial.ShopEngagement, full->ShopEngagement);
    EXPECT_EQ(partial.XpProgress, full->XpProgress);
    EXPECT_EQ(partial.TotalCoinsSpent, full->TotalCoinsSpent);
    // The four bytes that were there are not stored: a field keeps its default until its value is
    // complete. The fields checked below come later in the message and were never reached.
    EXPECT_EQ(partial.FreeCoinsReadyTime, 0.0);
    EXPECT_TRUE(partial._OwnedWeapons.empty());
    EXPECT_FALSE(partial.CurrentWeapon.has_value());
    EXPECT_FALSE(partial.DoubleCoins);
    ASSERT_TRUE(partial.FakeChallengers.has_value());
    EXPECT_TRUE(partial.FakeChallengers->empty());
}

TEST_F(GameStateDecoding, ACutInsideSavedJsonConfigIsAFormatError) {
    std::shared_ptr<GameState> full = StateTest::FullRecord();
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*full);
    const std::size_t length = full->SavedJsonConfig->size();
    // The 3 counts a two-byte key and a one-byte length, so SavedJsonConfig in the full record
    // must stay longer than 5 and shorter than 128 bytes. With a two-byte length the cut would
    // leave 4 bytes of text instead of 5.
    const std::size_t at = Find(bytes, FromHex("8A 03")) + 3 + 5;  // key, length, 5 bytes
    EXPECT_EQ(FailureText<Platform::FormatException>(Prefix(bytes, at)),
              "Expected " + std::to_string(length - 5) + " got 5");
    EXPECT_EQ(GameState::instance->CurrentSuit, full->CurrentSuit);
    EXPECT_FALSE(GameState::instance->SavedJsonConfig.has_value());
}

TEST_F(GameStateDecoding, EveryCutPointKeepsExactlyTheFieldsBeforeIt) {
    std::shared_ptr<GameState> full = StateTest::FullRecord();
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*full);
    // A text of n bytes gives n cuts that fail as format errors, with 0 to n - 1 of its bytes
    // present. An empty text gives none. The loops below dereference each optional text, so the
    // full record has to set them all.
    std::size_t textBytes = 0;
    for (const auto* text :
         {&full->Version, &full->UserId, &full->Udid, &full->Adid, &full->CurrentWeapon,
          &full->CurrentSuit, &full->SavedJsonConfig, &full->ChosenGrandDailyReward}) {
        textBytes += (*text)->size();
    }
    for (const auto* list :
         {&full->_OwnedWeapons, &full->_OwnedSuits, &full->ChosenMiniDailyReward,
          &full->FakeChallengerOrder}) {
        for (const std::string& text : *list) textBytes += text.size();
    }

    std::shared_ptr<GameState> lastWhole;  // decoded from the longest cut between fields so far
    std::size_t wholes = 0, truncations = 0, formats = 0;
    // Both ends are included: cut 0 is the empty message and the last cut is the whole one.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        try {
            lastWhole = Decode(Prefix(bytes, cut));
            ++wholes;
            continue;
        } catch (const Platform::TruncationException&) {
            ++truncations;
        } catch (const Platform::FormatException& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Expected ", 0), 0u) << cut << ": " << e.what();
            ++formats;
        }
        // Cut 0 decodes without failure, so a whole record exists before the first cut that
        // throws.
        ASSERT_NE(lastWhole, nullptr);
        // After a failure GameState::instance is the new partial record, while lastWhole still
        // holds the one from the last cut between fields. They are equal only if the broken field
        // left no trace.
        EXPECT_TRUE(*GameState::instance == *lastWhole) << "cut at " << cut;
    }
    // 44 scalars, 8 texts and 13 list elements: a whole message ends after each of them.
    EXPECT_EQ(wholes, 1u + 44 + 8 + 13);
    EXPECT_EQ(formats, textBytes);  // every cut inside the bytes of a text
    EXPECT_EQ(wholes + truncations + formats, bytes.size() + 1);
    EXPECT_TRUE(*lastWhole == *full);
}

TEST_F(GameStateDecoding, LengthDelimitedReadsExactlyItsMessage) {
    std::shared_ptr<GameState> full = StateTest::FullRecord();
    std::ostringstream out;
    GameState::SerializeLengthDelimited(out, *full);
    // The literal is split because a hex escape takes in all hex digits that follow, and the "a"
    // of "after" would become part of it.
    std::istringstream in(out.str() +
                          "\x7F"
                          "after");
    std::shared_ptr<GameState> back = GameState::DeserializeLengthDelimited(in);
    EXPECT_TRUE(*back == *full);
    EXPECT_EQ(GameState::instance, back);
    EXPECT_EQ(in.get(), 0x7F);  // the bytes after the message are left in the stream

    // Filling an existing record.
    std::istringstream again(out.str());
    std::shared_ptr<GameState> other = GameState::Create();
    GameState::DeserializeLengthDelimited(again, *other);
    EXPECT_TRUE(*other == *full);
}

TEST_F(GameStateDecoding, ABoundStopsAtItsLengthAndFieldsMayNotCrossIt) {
    // Three fields of three bytes each: Version at 0, Coins at 3 and Highscore at 6.
    const std::string bytes = TextOf(Concat({kVersionV, kCoins7, FromHex("D8 01 09")}));

    std::istringstream exact(bytes);
    std::shared_ptr<GameState> s = GameState::DeserializeLength(exact, 6);
    EXPECT_EQ(s->Version, "v");
    EXPECT_EQ(s->Coins, 7u);
    EXPECT_EQ(s->Highscore, 0u);  // after the bound
    EXPECT_EQ(exact.get(), 0xD8);

    std::istringstream crossing(bytes);
    try {
        // A bound of 4 leaves one byte after Version, the first half of the two-byte key of Coins,
        // so reading its second half crosses the bound.
        GameState::DeserializeLength(crossing, 4);
        FAIL() << "no failure";
    } catch (const Platform::FormatException& e) {
        EXPECT_STREQ(e.what(), "Read past max limit");
    }

    std::istringstream nothing(bytes);
    EXPECT_FALSE(GameState::DeserializeLength(nothing, 0)->Version.has_value());

    std::istringstream shortStream(bytes);
    // The bound is 20 but the stream holds 9 bytes. The fields are read first, and the shortfall
    // is reported after them.
    EXPECT_THROW(GameState::DeserializeLength(shortStream, 20), Platform::TruncationException);
    EXPECT_EQ(GameState::instance->Highscore, 9u);  // all that was there was read

    std::istringstream existing(bytes);
    std::shared_ptr<GameState> record = GameState::Create();
    GameState::DeserializeLength(existing, 3, *record);
    EXPECT_EQ(record->Version, "v");
    EXPECT_EQ(record->Coins, 0u);
}

TEST_F(GameStateDecoding, ALengthPrefixThatIsMissingOrLongerThanTheStreamIsATruncation) {
    std::istringstream empty("");
    EXPECT_THROW(GameState::DeserializeLengthDelimited(empty), Platform::TruncationException);
    ASSERT_NE(GameState::instance, nullptr);
    EXPECT_TRUE(GameState::instance->FakeChallengers.has_value());  // lists made before reading

    // The prefix promises 9 bytes and 6 follow, so both fields are read before the truncation is
    // noticed.
    std::istringstream longer(TextOf(Concat({FromHex("09"), kVersionV, kCoins7})));
    EXPECT_THROW(GameState::DeserializeLengthDelimited(longer), Platform::TruncationException);
    EXPECT_EQ(GameState::instance->Coins, 7u);
}

TEST_F(GameStateDecoding, IllFormedUtf8IsReadRepaired) {
    std::shared_ptr<GameState> s = Decode(FromHex("0A 05 61 C0 80 FF 62"));
    // C0, 80 and FF are each replaced by U+FFFD, which is EF BF BD in UTF-8, so the declared 5
    // bytes become 11. The "b" stands in its own literal to keep it out of the hex escape.
    EXPECT_EQ(s->Version,
              "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
}

TEST_F(GameStateDecoding, AStreamThatCannotBeReadFailsBeforeAnyRecordIsMade) {
    std::shared_ptr<GameState> current = GameState::Create();
    current->Coins = 5;
    // These bytes would decode to Version "v", so the failure can come only from the state of the
    // stream.
    std::istringstream failed("\x0A\x01v");
    failed.setstate(std::ios::failbit);
    EXPECT_THROW(GameState::Deserialize(failed), Platform::IOException);
    // Nothing was read, so nothing replaced the current record.
    EXPECT_EQ(GameState::instance, current);

    GameState::instance.reset();
    std::istringstream bounded("\x00");
    bounded.setstate(std::ios::badbit);
    EXPECT_THROW(GameState::DeserializeLengthDelimited(bounded), Platform::IOException);
    EXPECT_EQ(GameState::instance, nullptr);
}

TEST_F(GameStateDecoding, DamagedFilesFailOnlyWithTheDecodersOwnErrors) {
    // Every byte of a real file changed in turn, and a few flipped at random: decoding
    // either succeeds or fails with a format or truncation error, never otherwise.
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*StateTest::FullRecord());
    // The fixed seed makes the damaged inputs the same on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::size_t failures = 0;
    // Other exceptions are deliberately not caught: they leave the lambda and fail the test.
    const auto check = [&](const std::vector<std::uint8_t>& damaged) {
        try {
            Decode(damaged);
        } catch (const Platform::FormatException&) {
            ++failures;
        } catch (const Platform::TruncationException&) {
            ++failures;
        }
    };
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Where the byte is a key, XOR with 0x07 changes its three wire type bits and keeps the
        // field number. The fixed values may equal the byte already there, which then decodes as
        // undamaged.
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x80},
                                   static_cast<std::uint8_t>(bytes[at] ^ 0x07)}) {
            std::vector<std::uint8_t> damaged = bytes;
            damaged[at] = value;
            check(damaged);
        }
    }
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> damaged = bytes;
        for (int flips = 0; flips < 4; ++flips) {
            // Flips may land on the same bit and cancel out, so a round can leave fewer than four
            // bits changed.
            damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
        check(damaged);
    }
    // Keeps the test from passing when no damaged input was refused at all.
    EXPECT_GT(failures, 0u);
}
