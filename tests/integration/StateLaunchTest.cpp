// Launches of the real program against a data directory, read back with the state tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "support/ProgramRun.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

std::string StateTool() {
    return (std::filesystem::path(MIRKZAL_EXE).parent_path() / "mirkzal-state").string();
}

// Starts the program for ten frames, which is enough for it to load the record and write it back.
// The extra arguments go after the fixed ones.
ProgramResult Launch(const std::string& data, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--frames", "10", "--data-dir", data};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(MIRKZAL_EXE, args);
}

// The exit code check is non-fatal, so after a failed call parse still runs and throws if the
// output is not JSON.
nlohmann::json Show(const std::string& file) {
    ProgramResult r = RunProgram(StateTool(), {"show", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

// Binary mode keeps each byte as stored, which the searches and comparisons below depend on. A
// file that cannot be opened reads as empty.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are on disk before the next launch.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(StateLaunch, FirstLaunchWritesANewPlayerAndTheNextCountsAVisit) {
    TempDir dir;
    std::string data = (dir / "data").string();
    ProgramResult first = Launch(data);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::string file = (dir / "data" / "dat.a").string();
    ASSERT_TRUE(std::filesystem::exists(file));
    nlohmann::json state = Show(file);
    EXPECT_EQ(state["Visits"], 1);
    EXPECT_EQ(state["Version"], "1.1.06");
    // The shape of a random (version 4) GUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    ASSERT_TRUE(state["Udid"].is_string());
    EXPECT_TRUE(std::regex_match(state["Udid"].get<std::string>(), guid)) << state["Udid"];

    ProgramResult second = Launch(data);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    nlohmann::json again = Show(file);
    EXPECT_EQ(again["Visits"], 2);
    // The id is made once and must survive later launches, while the visit count goes up.
    EXPECT_EQ(again["Udid"], state["Udid"]);

    // Two installs with the same seed still get different ids.
    std::string other = (dir / "other").string();
    // The suffix makes a sibling directory "data-a", not one inside "data", so this launch finds
    // no record and creates a new player.
    ASSERT_EQ(Launch(data + "-a", {"--seed", "5"}).exitCode, 0);
    ASSERT_EQ(Launch(other, {"--seed", "5"}).exitCode, 0);
    EXPECT_NE(Show(data + "-a/dat.a")["Udid"], Show(other + "/dat.a")["Udid"]);
}

TEST(StateLaunch, ConsecutiveDailyVisitsFollowTheLocalDays) {
    // Local days are counted in UTC here, so the moments below are plain arithmetic.
    TestSupport::ScopedTimeZone zone("UTC");
    TempDir dir;
    std::string data = (dir / "data").string();
    const long long noon = 1766491200;  // 2025-12-23 12:00 UTC
    const long long day = 86400;
    // The third launch is at 01:00 on 25 December and the fourth at 23:00 on 26 December. They are
    // 46 hours apart yet on neighbouring days, so the count goes from 2 to 3; a rule based on
    // elapsed hours would get this wrong. The last launch, on the 28th, skips the 27th and starts
    // again at 1.
    const struct {
        long long at;
        int expected;
    } launches[] = {{noon, 0},  // a new player has no run of days yet
                    {noon + day, 1},
                    {noon + 2 * day - 11 * 3600, 2},  // early and late in the next days
                    {noon + 3 * day + 11 * 3600, 3},
                    {noon + 5 * day, 1}};  // a day skipped
    for (const auto& launch : launches) {
        // The launches share one data directory, and each continues from the record the one before
        // it stored, so their order matters.
        ProgramResult r = Launch(data, {"--now", std::to_string(launch.at)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(Show((dir / "data" / "dat.a").string())["ConsecutiveDailyVisits"],
                  launch.expected)
            << launch.at;
    }
}

TEST(StateLaunch, AFileCutInsideATextIsReportedAndLeftAlone) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::path file = dir / "data" / "dat.a";
    const std::string config = R"({"message":"a remote message long enough to cut"})";
    ProgramResult written = RunProgram(
        StateTool(), {"write", file.string()},
        nlohmann::json{{"Version", "1.1.06"}, {"Visits", 3}, {"SavedJsonConfig", config}}.dump());
    ASSERT_EQ(written.exitCode, 0) << written.err;
    std::string bytes = Bytes(file);
    // The text is stored unchanged in the file, so searching for it gives the place to cut.
    std::size_t at = bytes.find(config);
    ASSERT_NE(at, std::string::npos);
    // Keeps half of the text, so the file ends before the text does.
    std::string cut = bytes.substr(0, at + config.size() / 2);
    Write(file, cut);

    ProgramResult r = Launch((dir / "data").string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Failed to read state"), std::string::npos) << r.err;
    // The damaged file must keep exactly its bytes: the failed launch may neither overwrite it
    // with a new player nor move it to a backup.
    EXPECT_EQ(Bytes(file), cut);
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "dat.a.bak"));
}

// The counterpart of the test above: here the launch succeeds, and only the fields from the cut
// onwards are lost.
TEST(StateLaunch, AFileCutInsideANumberKeepsTheFieldsBeforeTheCut) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::path file = dir / "data" / "dat.a";
    ProgramResult written = RunProgram(StateTool(), {"write", file.string()},
                                       nlohmann::json{{"Version", "1.1.06"},
                                                      {"Visits", 3},
                                                      {"Coins", 777},
                                                      {"FreeCoinsReadyTime", 123456789.5},
                                                      {"CurrentLevel", 4}}
                                           .dump());
    ASSERT_EQ(written.exitCode, 0) << written.err;
    std::string bytes = Bytes(file);
    double value = 123456789.5;
    // These are the eight bytes of the double as they lie in memory, which match the file only
    // where memory has the file's byte order. The unusual value makes a chance match elsewhere
    // unlikely.
    std::string pattern(reinterpret_cast<const char*>(&value), sizeof value);  // little-endian
    std::size_t at = bytes.find(pattern);
    ASSERT_NE(at, std::string::npos);
    // Leaves three of the number's eight bytes.
    Write(file, bytes.substr(0, at + 3));

    ProgramResult r = Launch((dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json state = Show(file.string());
    EXPECT_EQ(state["Coins"], 777);
    // The 3 visits from before the cut plus this launch, which also shows that the program wrote
    // the record back.
    EXPECT_EQ(state["Visits"], 4);
    // After the cut: lost (not 4), and the game engine makes the missing level level 1.
    EXPECT_EQ(state["CurrentLevel"], 1);
}
