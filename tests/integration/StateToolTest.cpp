/*
 * Runs the state tool as a separate program and checks its two commands, write and show, by exit
 * code, output and the bytes left on disk. JSON records go in through write, become the binary
 * state file, and come back as JSON through show. Exit code 1 stands for a file that cannot be
 * read, and 2 for bad input or arguments. Each test works on its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgramScript.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

const std::string kTool = StateTool();

// Members are initialised in the order they are declared, so dir has to stay above file, whose
// path is built from it.
class StateToolProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kTool)) << kTool << " is not built";
    }
    ProgramResult Tool(const std::vector<std::string>& args, const std::string& input = "") {
        return RunProgram(kTool, args, input);
    }
    TempDir dir;
    std::string file = (dir / "dat.a").string();
};

}  // namespace

TEST_F(StateToolProgram, WrittenRecordsShowAgainAndShownRecordsWriteTheSameFile) {
    // The record leaves Udid out but gives UserId as an empty text. The checks below keep the two
    // apart: an absent text shows as null, an empty one as "".
    const std::string input = R"({
        "Version": "1.1.06", "UserId": "", "Coins": 250, "XpProgress": 0.75,
        "InstallTime": 1700000000, "ShopEngagement": "Buyer",
        "_OwnedWeapons": ["com.zelkor.mirkzal.pistol", "com.zelkor.mirkzal.bow"],
        "CurrentWeapon": "com.zelkor.mirkzal.bow", "FakeChallengers": [10, 20, 30]})";
    ProgramResult wrote = Tool({"write", file}, input);
    ASSERT_EQ(wrote.exitCode, 0) << wrote.err;
    const std::string bytes = ReadBytes(file);

    ProgramResult shown = Tool({"show", file});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const nlohmann::json json = nlohmann::json::parse(shown.out);
    EXPECT_EQ(json["Version"], "1.1.06");
    EXPECT_EQ(json["UserId"], "");
    EXPECT_TRUE(json["Udid"].is_null());
    EXPECT_EQ(json["Coins"], 250);
    EXPECT_EQ(json["XpProgress"], 0.75);
    // InstallTime was written as a whole number but is a floating-point field, and show must print
    // it as one.
    EXPECT_TRUE(json["InstallTime"].is_number_float());
    EXPECT_EQ(json["ShopEngagement"], "Buyer");
    EXPECT_EQ(json["_OwnedWeapons"][1], "com.zelkor.mirkzal.bow");
    EXPECT_EQ(json["FakeChallengers"], nlohmann::json::array({10, 20, 30}));

    // What show prints is valid input for write, and gives the same file.
    const std::string again = (dir / "again.a").string();
    // The shown record also holds nulls for absent fields, so write has to accept those and still
    // produce identical bytes.
    ProgramResult rewrote = Tool({"write", again}, shown.out);
    ASSERT_EQ(rewrote.exitCode, 0) << rewrote.err;
    EXPECT_EQ(ReadBytes(again), bytes);
}

TEST_F(StateToolProgram, BadInputExitsWithTwoAndTheFileStaysAsItWas) {
    // A valid file has to exist first, otherwise the final comparison could not show that the
    // refused writes left it alone.
    ASSERT_EQ(Tool({"write", file}, R"({"Version": "1", "Coins": 5})").exitCode, 0);
    const std::string before = ReadBytes(file);

    ProgramResult unknown = Tool({"write", file}, R"({"Version": "1", "Gold": 5})");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("Gold"), std::string::npos) << unknown.err;

    ProgramResult wrongType = Tool({"write", file}, R"({"Version": "1", "Coins": true})");
    EXPECT_EQ(wrongType.exitCode, 2);
    EXPECT_NE(wrongType.err.find("Coins"), std::string::npos) << wrongType.err;

    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(StateToolProgram, UnreadableFilesExitWithOneAndBadArgumentsWithTwo) {
    ProgramResult missing = Tool({"show", (dir / "none").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none"), std::string::npos) << missing.err;
    EXPECT_TRUE(missing.out.empty());

    // The first three bytes are a complete text field: tag, length 1, "v". The last byte is a tag
    // whose low three bits give the wire type: 0x0F is 15, or 1 * 8 + 7.
    std::ofstream(file, std::ios::binary) << std::string("\x0A\x01v\x0F", 4);  // wire type 7
    ProgramResult broken = Tool({"show", file});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("Unknown wire type: 7"), std::string::npos) << broken.err;

    // The file is still the broken one, which alone would give 1, so a 2 shows that the unknown
    // command is refused first.
    ProgramResult bad = Tool({"list", file});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("list"), std::string::npos) << bad.err;
}
