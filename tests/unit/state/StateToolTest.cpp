#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "StateTestSupport.h"
#include "platform/storage/Storage.h"
#include "state/GameState.h"
#include "state/GameStateJson.h"
#include "state/GameStateManager.h"
#include "state/StateChecksum.h"
#include "state/StateTool.h"
#include "support/TempDir.h"

using StateTest::BytesOf;
using StateTest::StateTestBase;
using StateTest::TextOf;
using TestSupport::TempDir;
using Zelkor::GameState;
using Zelkor::State::StateTool;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Commands get an empty input unless a test passes one, which is enough for `show` and for
// argument errors. A `write` that got as far as reading it would report invalid JSON.
Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = StateTool::Main(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::string Read(const std::filesystem::path& path) {
    return Platform::Storage::ReadAllText(path);
}

class StateToolCommand : public StateTestBase {
protected:
    TempDir dir;
    // Just a path at this point: nothing exists there until a test or the tool writes it.
    std::string file = (dir / "dat.a").string();
};

}  // namespace

TEST_F(StateToolCommand, WriteThenShowGivesTheRecordBack) {
    const std::string json = Zelkor::State::GameStateJson::ToJson(*StateTest::FullRecord());
    Outcome wrote = RunTool({"write", file}, json);
    ASSERT_EQ(wrote.status, 0) << wrote.err;
    EXPECT_TRUE(wrote.out.empty());
    // Compared with the bytes of a second FullRecord, so the two calls must build equal records.
    EXPECT_EQ(Read(file), TextOf(GameState::SerializeToBytes(*StateTest::FullRecord())));

    Outcome shown = RunTool({"show", file});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // The text must match exactly, field order and layout included, with one line break added by
    // `show`.
    EXPECT_EQ(shown.out, json + "\n");
    EXPECT_TRUE(shown.err.empty());
}

TEST_F(StateToolCommand, FieldsLeftOutOfTheInputTakeTheDefaultsOfANewRecord) {
    ASSERT_EQ(RunTool({"write", file}, R"({"Version": "1.1.06", "Coins": 12})").status, 0);
    std::shared_ptr<GameState> expected = GameState::Create();
    expected->Version = "1.1.06";
    expected->Coins = 12;
    // Comparing whole files, not two fields, also catches an omitted field that was stored with
    // something other than its default.
    EXPECT_EQ(Read(file), TextOf(GameState::SerializeToBytes(*expected)));

    const nlohmann::json shown = nlohmann::json::parse(RunTool({"show", file}).out);
    EXPECT_EQ(shown["Coins"], 12);
    EXPECT_TRUE(shown["UserId"].is_null());
    // A file always yields a challenger list, possibly empty.
    EXPECT_EQ(shown["FakeChallengers"], nlohmann::json::array());
}

TEST_F(StateToolCommand, WritingAFileKeptWithChecksumsListsItsNewContent) {
    using Zelkor::State::StateChecksum;
    // A file without a list gets none.
    ASSERT_EQ(RunTool({"write", file}, R"({"Version": "1.1.06", "Coins": 1})").status, 0);
    EXPECT_FALSE(StateChecksum::Read(file));

    // With one, the game's checksums of earlier saves stay and the new content is added.
    const std::string earlier = StateChecksum::Of("an earlier save");
    StateChecksum::Write(file, {earlier});
    ASSERT_EQ(RunTool({"write", file}, R"({"Version": "1.1.06", "Coins": 2})").status, 0);
    EXPECT_EQ(StateChecksum::Read(file),
              (std::vector<std::string>{StateChecksum::Of(Read(file)), earlier}));

    // A list that is not one (the game checks nothing with it) does not stop the write.
    Platform::Storage::WriteAllText(file + ".sum", "not a list");
    ASSERT_EQ(RunTool({"write", file}, R"({"Version": "1.1.06", "Coins": 3})").status, 0);
    EXPECT_EQ(Read(file + ".sum"), "not a list");
}

TEST_F(StateToolCommand, BadInputExitsWithTwoNamesTheProblemAndLeavesTheFileAlone) {
    ASSERT_EQ(RunTool({"write", file}, R"({"Version": "old", "Coins": 1})").status, 0);
    // A good file has to exist first, so that a refused write can be seen to leave its bytes
    // untouched.
    const std::string before = Read(file);
    struct Case {
        const char* input;
        const char* message;
    };
    // The first three inputs fail on a single field. The next two are valid JSON but give no
    // Version, and null counts as missing. Empty input is an error too, not an empty object that
    // would take the defaults.
    const Case cases[] = {
        {R"({"Version": "x", "Gems": 5})", "Unknown field 'Gems'"},
        {R"({"Version": "x", "Coins": "many"})", "Field 'Coins'"},
        {R"({"Version": "x", "Coins": -3})", "Field 'Coins'"},
        {R"({"Coins": 5})", "Version: Required by the state record format."},
        {R"({"Version": null})", "Version: Required by the state record format."},
        {"not json", "Invalid JSON"},
        {"", "Invalid JSON"},
    };
    for (const Case& c : cases) {
        Outcome r = RunTool({"write", file}, c.input);
        EXPECT_EQ(r.status, 2) << c.input;
        EXPECT_NE(r.err.find("standard input"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.input << "\n  gave: " << r.err;
        EXPECT_EQ(Read(file), before) << c.input;
    }
    // The folder holds the one file written at the start, so any second entry would be a leftover
    // of a failed write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

TEST_F(StateToolCommand, BadArgumentsExitWithTwoAndNameTheArgument) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // An empty FILE is told apart from a missing one, and with too many arguments the message
    // names the first surplus one, here 'b'.
    const Case cases[] = {
        {{}, "missing command"},
        {{"frob", "x"}, "unknown command 'frob'"},
        {{"show"}, "'show' needs a FILE"},
        {{"write"}, "'write' needs a FILE"},
        {{"show", "a", "b"}, "unexpected argument 'b'"},
        {{"show", ""}, "FILE is empty"},
    };
    for (const Case& c : cases) {
        Outcome r = RunTool(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(StateToolCommand, FilesThatCannotBeReadOrDecodedExitWithOne) {
    struct Case {
        const char* what;
        std::string bytes;  // written to the file, unless absent
        bool create;
        const char* message;
    };
    const Case cases[] = {
        {"missing", "", false, "No such file or directory"},
        {"format error", std::string("\x0A\x01v\x00", 4), true,
         "is not a state file: Invalid field id: 0, something went wrong in the stream"},
        {"cut inside a text", "\x0A\x05v", true, "is not a state file: Expected 4 got 1"},
        {"cut inside a number", "\x0A\x01v\xD0\x01\x80", true, "is cut short: "},
        {"past the size bound", "", true, "larger than the limit of 16777216 bytes"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        if (c.create) std::ofstream(file, std::ios::binary) << c.bytes;
        if (c.create && c.bytes.empty()) {
            std::filesystem::resize_file(file, Zelkor::GameStateManager::MAX_FILE_BYTES + 1);
        }
        Outcome r = RunTool({"show", file});
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(file), std::string::npos) << c.what << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.what;
    }
}

TEST_F(StateToolCommand, AFileThatCannotBeWrittenExitsWithOne) {
    // The JSON is valid and the folder "no" does not exist, so the status of 1 comes from the
    // writing step, and the tool must not create the folder.
    const std::string missingFolder = (dir / "no" / "dat.a").string();
    Outcome r = RunTool({"write", missingFolder}, R"({"Version": "v"})");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(missingFolder), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(missingFolder));
}

TEST_F(StateToolCommand, AnEmptyFileShowsTheDefaults) {
    std::ofstream(file, std::ios::binary).flush();
    Outcome r = RunTool({"show", file});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json shown = nlohmann::json::parse(r.out);
    // `show` accepts a record without a Version, although `write` refuses to make one.
    EXPECT_TRUE(shown["Version"].is_null());
    EXPECT_EQ(shown["Visits"], 0);
}
