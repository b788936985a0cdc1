/*
 * Pins down the exact bytes GameState writes for a record. The tests build a record, encode it to
 * a byte vector or a stream, and compare the whole result or look for a byte sequence in it. Each
 * value follows a varint key of field number times 8 plus wire type: AA 02 is 298, so field 37
 * with wire type 2, a length and then that many bytes. Version has to be set before any encoding
 * that should succeed, because an absent one makes the encoder throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <streambuf>

#include "StateTestSupport.h"
#include "platform/core/Exceptions.h"
#include "state/GameState.h"

using StateTest::FromHex;
using StateTest::StateTestBase;
using StateTest::ToHex;
using Zelkor::GameState;

namespace {

class GameStateEncoding : public StateTestBase {};

// A stream buffer that takes `capacity` bytes and then refuses more.
class FullAfter : public std::streambuf {
public:
    // No put area is set up, so the stream hands each byte to overflow and `written` is an exact
    // count.
    explicit FullAfter(std::size_t capacity) : capacity_(capacity) {}
    std::size_t written = 0;

protected:
    int_type overflow(int_type c) override {
        // An eof argument carries no byte to store, so this reports success and leaves the count
        // alone.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        // Returning eof makes the ostream set its badbit; the stream does not throw by itself.
        if (written == capacity_) return traits_type::eof();
        ++written;
        return c;
    }

private:
    std::size_t capacity_;
};

// Adid stays absent and the fields not set here keep their initial values. The full byte list in
// the first test spells out this record, so a change here must be made there too.
std::shared_ptr<GameState> NewPlayer() {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Version = "1.1.06";
    s->NewVersion = true;
    s->UserId = "u";
    s->Udid = "d";
    s->Visits = 1;
    s->IsSoundEnabled = true;
    s->IsMusicEnabled = true;
    s->InstallTime = 1.5;
    s->ShopEngagement = GameState::ShopEngagementType::Stranger;
    return s;
}

// The match may start at any offset, even inside a value, so callers need records whose other
// bytes cannot be mistaken for the part.
bool Contains(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

}  // namespace

TEST_F(GameStateEncoding, ANewPlayerEncodesToEveryScalarAndItsTextsAndNoLists) {
    // Zeros and false are written out too; only absent texts and empty lists leave gaps in the
    // field numbers. InstallTime 1.5 is 0x3FF8000000000000, stored from its low byte up.
    const std::string expected =
        "0A 06 31 2E 31 2E 30 36"        // Version "1.1.06"
        "10 01"                          // NewVersion
        "1A 01 75  22 01 64"             // UserId "u", Udid "d"; no Adid
        "30 00  38 00  40 00  48 00"     // UserGender, MinAge, MaxAge, Verified
        "58 01  60 00  68 01  70 01"     // Visits 1, Games, sound, music
        "79 00 00 00 00 00 00 F8 3F"     // InstallTime 1.5
        "81 01 00 00 00 00 00 00 00 00"  // TimedPromotionTime
        "88 01 00  90 01 00  98 01 00  A0 01 00  A8 01 00"
        "B0 01 01"  // ShopEngagement Stranger
        "B8 01 00"  // GiveRewardToFacebookLogin
        "C1 01 00 00 00 00 00 00 00 00  C9 01 00 00 00 00 00 00 00 00"
        "D0 01 00  D8 01 00  E0 01 00  E8 01 00"  // Coins, Highscore, Xp, XpLevel
        "F5 01 00 00 00 00"                       // XpProgress
        "F8 01 00  80 02 00  88 02 00  90 02 00  98 02 00"
        "A1 02 00 00 00 00 00 00 00 00"  // FreeCoinsReadyTime; no fields 37, 38
        "B8 02 00"                       // DoubleCoins; no field 40
        "C9 02 00 00 00 00 00 00 00 00  D0 02 00  D8 02 00"
        "E1 02 00 00 00 00 00 00 00 00  E8 02 00  F0 02 00"  // no fields 47, 48, 49
        "90 03 00  A0 03 00  A8 03 00"
        "B1 03 00 00 00 00 00 00 00 00  B8 03 00  C0 03 00";  // no fields 57, 58, 59
    EXPECT_EQ(ToHex(GameState::SerializeToBytes(*NewPlayer())), ToHex(FromHex(expected)));
}

TEST_F(GameStateEncoding, ValuesTakeTheirWireForms) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*set)(GameState&);
        const char* bytes;  // must occur in the encoding
    };
    // Varints carry seven bits per byte, lowest first, with the top bit set on all but the last.
    // So 300 = 2 * 128 + 44 becomes AC 02, and -1 widened to 64 bits needs ten bytes.
    const Case cases[] = {
        {"float 0.5", [](GameState& s) { s.XpProgress = 0.5f; }, "F5 01 00 00 00 3F"},
        {"double, least significant byte first",
         [](GameState& s) { s.FreeCoinsReadyTime = 1700000000.0; },
         "A1 02 00 00 00 40 FC 54 D9 41"},
        {"uint32 of five varint bytes", [](GameState& s) { s.Coins = 4294967295u; },
         "D0 01 FF FF FF FF 0F"},
        {"uint32 of two varint bytes", [](GameState& s) { s.Highscore = 300; }, "D8 01 AC 02"},
        {"enum RealBuyer",
         [](GameState& s) { s.ShopEngagement = GameState::ShopEngagementType::RealBuyer; },
         "B0 01 0A"},
        {"negative enum widened with its sign",
         [](GameState& s) { s.UserGender = static_cast<GameState::Gender>(-1); },
         "30 FF FF FF FF FF FF FF FF FF 01"},
        {"empty text is written", [](GameState& s) { s.CurrentWeapon = ""; }, "B2 02 00"},
        {"UTF-8 bytes of a text", [](GameState& s) { s.CurrentSuit = "\xC3\xA9t\xC3\xA9"; },
         "82 03 05 C3 A9 74 C3 A9"},
        {"list of uint32, not packed",
         [](GameState& s) {
             // Unpacked means the key D8 03 comes before each element; 200 = 128 + 72 then takes
             // the two bytes C8 01.
             s.FakeChallengers = std::vector<std::uint32_t>{1, 200};
         },
         "D8 03 01 D8 03 C8 01"},
        {"list of enums, not packed",
         [](GameState& s) {
             // Placeholder encodes as 0, and a zero element must still be written or the list
             // would lose its length.
             s._EarnedAchievements = {GameState::Achievement::Placeholder,
                                      GameState::Achievement::Placeholder};
         },
         "C0 02 00 C0 02 00"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<GameState> s = GameState::Create();
        // An empty Version counts as present, which is all the encoder asks for.
        s->Version = "";
        c.set(*s);
        EXPECT_TRUE(Contains(GameState::SerializeToBytes(*s), FromHex(c.bytes)))
            << c.what << ": " << ToHex(GameState::SerializeToBytes(*s));
    }
}

TEST_F(GameStateEncoding, ListElementsAreWrittenInListOrderEachWithItsKey) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Version = "v";
    s->_OwnedWeapons = {"c", "a", "b"};
    s->ChosenMiniDailyReward = {"x", ""};
    // The names are deliberately not in alphabetical order, so sorted output would fail. Ending
    // the pattern with field 39 also shows that nothing follows the third weapon.
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*s);
    // Field 37 three times, then field 39 (no CurrentWeapon).
    EXPECT_TRUE(Contains(bytes, FromHex("AA 02 01 63 AA 02 01 61 AA 02 01 62 B8 02 00")))
        << ToHex(bytes);
    // The empty second element keeps its place as a key and a zero length.
    EXPECT_TRUE(Contains(bytes, FromHex("CA 03 01 78 CA 03 00"))) << ToHex(bytes);
}

TEST_F(GameStateEncoding, AbsentTextsAndListsWriteNothing) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Version = "v";
    s->FakeChallengers = std::vector<std::uint32_t>{};  // empty writes nothing either
    const std::vector<std::uint8_t> bytes = GameState::SerializeToBytes(*s);
    // One-byte keys such as 22 would also match inside a value, so Version is a single letter that
    // equals none of them.
    for (const char* key : {"1A", "22", "2A", "AA 02", "B2 02", "C0 02", "FA 02", "82 03", "8A 03",
                            "CA 03", "D2 03", "D8 03"}) {
        EXPECT_FALSE(Contains(bytes, FromHex(key))) << key << " in " << ToHex(bytes);
    }
}

TEST_F(GameStateEncoding, AnAbsentVersionFailsBeforeAnythingIsWritten) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Coins = 5;
    std::ostringstream out;
    try {
        GameState::Serialize(out, *s);
        FAIL() << "no failure";
    } catch (const Platform::NullValueException& e) {
        EXPECT_NE(std::string(e.what()).find("Version"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Required by the state record format."),
                  std::string::npos)
            << e.what();
    }
    // Coins was set, so an encoder that checked Version late could have left bytes here.
    EXPECT_TRUE(out.str().empty());
    EXPECT_THROW(GameState::SerializeToBytes(*s), Platform::NullValueException);
}

TEST_F(GameStateEncoding, AStreamThatStopsTakingBytesFailsTheWrite) {
    std::shared_ptr<GameState> s = StateTest::FullRecord();
    const std::size_t size = GameState::SerializeToBytes(*s).size();
    // Capacity 0 fails on the first byte and size - 1 loses only the last one, so a failure at the
    // very end must be noticed as well.
    for (std::size_t capacity : {std::size_t{0}, std::size_t{1}, std::size_t{40}, size - 1}) {
        FullAfter buffer(capacity);
        std::ostream out(&buffer);
        EXPECT_THROW(GameState::Serialize(out, *s), Platform::IOException) << capacity;
        EXPECT_EQ(buffer.written, capacity);
    }
    // Exactly `size` bytes fit, which rules out an encoder that tries to write one more.
    FullAfter roomy(size);
    std::ostream out(&roomy);
    EXPECT_NO_THROW(GameState::Serialize(out, *s));
    EXPECT_EQ(roomy.written, size);
}

TEST_F(GameStateEncoding, IllFormedUtf8IsWrittenRepairedWithItsRepairedLength) {
    std::shared_ptr<GameState> s = GameState::Create();
    s->Version = "v";
    s->UserId = std::string("a\xED\xA0\x80z", 5);  // an encoded surrogate half
    // Each of the three bad bytes becomes EF BF BD, so the length is 1 + 9 + 1 = 11 (0B), not the
    // 5 bytes of the original text.
    EXPECT_TRUE(Contains(GameState::SerializeToBytes(*s),
                         FromHex("1A 0B 61 EF BF BD EF BF BD EF BF BD 7A")));
}

TEST_F(GameStateEncoding, LengthDelimitedPutsTheByteCountFirst) {
    std::shared_ptr<GameState> s = NewPlayer();
    const std::vector<std::uint8_t> message = GameState::SerializeToBytes(*s);
    std::ostringstream out;
    GameState::SerializeLengthDelimited(out, *s);
    const std::string bytes = out.str();
    ASSERT_GT(message.size(), 127u);  // so the count takes two varint bytes
    // The encoding is 195 bytes: the low seven bits are 67, which with the continuation bit gives
    // C3, and 195 >> 7 leaves 01. The cast is needed because char may be signed.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), (message.size() & 0x7F) | 0x80);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[1]), message.size() >> 7);
    EXPECT_EQ(bytes.substr(2), std::string(message.begin(), message.end()));
}
