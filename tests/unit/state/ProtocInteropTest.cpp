/*
 * Compares the project's own encoding of GameState with protoc, which works from a separate .proto
 * description in the fixtures folder. One test sends a full record through protoc to text and back
 * to bytes, one lets protoc encode text that GameState then decodes, and one checks a nearly empty
 * record. Agreement in both directions shows that field numbers, wire types and enumeration names
 * match, which a round trip through GameState alone could not show. The tests are skipped where
 * protoc is not installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "state/GameState.h"
#include "support/ProgramRun.h"

using StateTest::BytesOf;
using StateTest::StateTestBase;
using StateTest::TextOf;
using StateTest::ToHex;
using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using Zelkor::GameState;

namespace {

constexpr const char* kProtoc = "/usr/bin/protoc";
const std::string kFixtures = MIRKZAL_SOURCE_DIR "/tests/unit/state/fixtures";

// The state file checked against protoc with its own description of the message.
class ProtocInterop : public StateTestBase {
protected:
    // The base set-up runs first, so the shared state is prepared even when the test is skipped.
    // GTEST_SKIP returns from SetUp and keeps the test body from running.
    void SetUp() override {
        StateTestBase::SetUp();
        if (!std::filesystem::exists(kProtoc)) GTEST_SKIP() << kProtoc << " is not installed";
    }

    // protoc --decode or --encode of `input` against the fixture.
    static ProgramResult Protoc(const std::string& mode, const std::string& input) {
        // With --decode the input is the binary message and the output its text form; with
        // --encode it is the other way round. The result of one call can therefore be fed straight
        // into the other.
        return RunProgram(kProtoc,
                          {"--proto_path=" + kFixtures, mode + "=mirkzal.GameState",
                           kFixtures + "/game_state.proto"},
                          input);
    }
};

// The newline on both sides makes each entry match a whole line, so "MinAge: 18" is not satisfied
// by "MinAge: 180". Callers put a newline before the text so that its first line can match too.
// The order of the lines is not checked.
void ExpectLines(const std::string& text, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line << "\nin:\n" << text;
    }
}

}  // namespace

TEST_F(ProtocInterop, ProtocReadsOurFileWithTheSameValuesAndWritesItBackByteForByte) {
    const std::vector<std::uint8_t> ours = GameState::SerializeToBytes(*StateTest::FullRecord());
    ProgramResult decoded = Protoc("--decode", TextOf(ours));
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const std::string text = "\n" + decoded.out;
    // Searching backwards from position 0 can match only at the very start, so Version must be the
    // first field in the output.
    EXPECT_EQ(text.rfind("\nVersion: \"1.1.06\"\n", 0), 0u) << text;
    // protoc prints bytes outside ASCII as octal escapes, so \303\274 stands for C3 BC, the UTF-8
    // form of ü. The values 4294967295 and 3000000000 lie above the signed 32-bit range and would
    // show as something else if either side treated the fields as signed.
    ExpectLines(text, {
                          "NewVersion: true",
                          "UserId: \"user-1\"",
                          "Udid: \"device-\\303\\274\"",
                          "Adid: \"\"",
                          "UserGender: Female",
                          "MinAge: 18",
                          "InstallTime: 1700000000.25",
                          "TimedPromotionTime: -2.5",
                          "ShopEngagement: RealBuyer",
                          "Coins: 4294967295",
                          "Xp: 300",
                          "XpProgress: 0.5",
                          "_OwnedWeapons: \"com.zelkor.mirkzal.pistol\"",
                          "CurrentWeapon: \"com.zelkor.mirkzal.laser\"",
                          "_EarnedAchievements: Placeholder",
                          "SavedJsonConfig: \"{\\\"ads\\\":{\\\"on\\\":true}}\"",
                          "MessageId: 77",
                          "ChosenGrandDailyReward: \"grand\"",
                          "FakeChallengers: 3000000000",
                          "FakeChallengerOrder: \"challenger.enna\"",
                      });
    // Nothing protoc did not recognise (unknown fields show as bare numbers).
    EXPECT_EQ(decoded.out.find("\n1"), std::string::npos) << decoded.out;
    // The weapons in their order.
    const auto pistol = text.find("com.zelkor.mirkzal.pistol");
    // The field name is part of this search because the laser's id also appears as CurrentWeapon,
    // and only its place in the list counts here.
    const auto laser = text.find("_OwnedWeapons: \"com.zelkor.mirkzal.laser\"");
    const auto bow = text.find("com.zelkor.mirkzal.bow");
    EXPECT_LT(pistol, laser);
    EXPECT_LT(laser, bow);

    // Every field was set, so protoc's own encoding of its reading is exactly ours.
    ProgramResult encoded = Protoc("--encode", decoded.out);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    // Compared as hex text so that a mismatch shows readable bytes.
    EXPECT_EQ(ToHex(BytesOf(encoded.out)), ToHex(ours));
}

TEST_F(ProtocInterop, WeReadWhatProtocWrites) {
    const std::string text =
        "Version: \"9.9\"\n"
        "UserId: \"\"\n"
        "Udid: \"Gr\\303\\274\\303\\237e \\360\\237\\230\\200\"\n"
        "UserGender: Male\n"
        "MaxAge: 65\n"
        "Visits: 3\n"
        "IsMusicEnabled: true\n"
        "InstallTime: 1699999999.5\n"
        "ShopEngagement: Sharer\n"
        "Highscore: 70000\n"
        "XpProgress: 0.25\n"
        "FreeCoinsReadyTime: -1e+300\n"
        "_OwnedWeapons: \"w2\"\n"
        "_OwnedWeapons: \"w1\"\n"
        "_EarnedAchievements: Placeholder\n"
        "_OwnedSuits: \"s\"\n"
        "CurrentSuit: \"s\"\n"
        "LastLevel: 4\n"
        "ChosenMiniDailyReward: \"\"\n"
        "FakeChallengers: 4294967295\n"
        "FakeChallengers: 0\n";
    ProgramResult encoded = Protoc("--encode", text);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;

    std::shared_ptr<GameState> s = GameState::Deserialize(BytesOf(encoded.out));
    EXPECT_EQ(s->Version, "9.9");
    // A text that was written empty comes back present and empty, while Adid, which the message
    // does not contain, stays absent. The two cases must not be merged.
    EXPECT_EQ(s->UserId, std::optional<std::string>(""));
    // The literal is split because a hex escape takes every hex digit that follows it: "\x9F"
    // directly before "e" would be read as the single escape 9FE.
    EXPECT_EQ(s->Udid,
              "Gr\xC3\xBC\xC3\x9F"
              "e \xF0\x9F\x98\x80");
    EXPECT_FALSE(s->Adid.has_value());
    EXPECT_EQ(s->UserGender, GameState::Gender::Male);
    EXPECT_EQ(s->MaxAge, 65u);
    EXPECT_EQ(s->Visits, 3u);
    EXPECT_TRUE(s->IsMusicEnabled);
    EXPECT_FALSE(s->IsSoundEnabled);
    EXPECT_EQ(s->InstallTime, 1699999999.5);
    EXPECT_EQ(s->ShopEngagement, GameState::ShopEngagementType::Sharer);
    EXPECT_EQ(s->Highscore, 70000u);
    EXPECT_EQ(s->XpProgress, 0.25f);
    EXPECT_EQ(s->FreeCoinsReadyTime, -1e300);
    // The list keeps the order of the message, w2 before w1, and is not sorted the way the static
    // set would be.
    EXPECT_EQ(s->_OwnedWeapons, (std::vector<std::string>{"w2", "w1"}));
    EXPECT_EQ(s->_EarnedAchievements,
              (std::vector<GameState::Achievement>{GameState::Achievement::Placeholder}));
    EXPECT_EQ(s->_OwnedSuits, (std::vector<std::string>{"s"}));
    EXPECT_EQ(s->CurrentSuit, "s");
    EXPECT_EQ(s->LastLevel, 4u);
    EXPECT_EQ(s->ChosenMiniDailyReward, (std::vector<std::string>{""}));
    // A zero inside a repeated field is an element of its own and must not be dropped as a default
    // value.
    EXPECT_EQ(s->FakeChallengers, (std::vector<std::uint32_t>{4294967295u, 0}));
    EXPECT_EQ(s->Coins, 0u);  // not in protoc's message
    EXPECT_FALSE(s->CurrentWeapon.has_value());
}

TEST_F(ProtocInterop, OurFileOfANewRecordIsAWholeMessageForProtoc) {
    // Only the required Version set by hand; protoc must accept it as complete.
    std::shared_ptr<GameState> s = GameState::Create();
    s->Version = "";
    ProgramResult decoded = Protoc("--decode", TextOf(GameState::SerializeToBytes(*s)));
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(decoded.out.rfind("Version: \"\"\n", 0), 0u) << decoded.out;
    // protoc prints only fields that are present in the bytes, so these lines show that zero
    // values are written out and not left off.
    ExpectLines("\n" + decoded.out,
                {"ShopEngagement: NoEngagement", "XpProgress: 0", "ConsecutiveDailyVisits: 0"});
    // The list was never set on this record, so it must leave no entry at all in the file; its
    // absence is what marks a first start.
    EXPECT_EQ(decoded.out.find("FakeChallengers"), std::string::npos);
}
