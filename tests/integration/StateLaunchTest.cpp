// Launches of the real program against a data directory, read back with the state tool.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "ProgramScript.h"
#include "support/ProgramRun.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

// Runs the program headless for ten frames on the given data directory and waits for its result.
// The extra arguments go after the fixed ones. Launching twice on the same directory gives a
// second visit by the same player, which the tests below rely on.
ProgramResult Launch(const std::string& data, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--frames", "10", "--data-dir", data};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(MIRKZAL_EXE, args);
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file is closed before the next launch opens it. Old contents are replaced, not appended
    // to.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in the folder that start with `prefix`.
std::vector<std::string> NamesStarting(const std::filesystem::path& folder,
                                       const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // With a start position of 0, rfind can match only at the beginning of the name, so this
        // is a starts-with test.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

// Collects the error text of each ERRORState event in the file, so that a test can check both how
// many errors were reported and what they said.
std::vector<std::string> ErrorTexts(const std::filesystem::path& file) {
    std::vector<std::string> texts;
    for (const nlohmann::json& e : ReadEvents(file, "ERRORState")) {
        texts.push_back(e["error"].get<std::string>());
    }
    return texts;
}

}  // namespace

TEST(StateLaunch, FirstLaunchWritesANewPlayerAndTheNextCountsAVisit) {
    TempDir dir;
    std::string data = (dir / "data").string();
    ProgramResult first = Launch(data);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::string file = (dir / "data" / "dat.a").string();
    ASSERT_TRUE(std::filesystem::exists(file));
    nlohmann::json state = ShowState(file);
    EXPECT_EQ(state["Visits"], 1);
    EXPECT_EQ(state["Version"], "1.1.06");
    // The shape of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b. regex_match needs the whole string to fit, so extra characters
    // fail too.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    ASSERT_TRUE(state["Udid"].is_string());
    EXPECT_TRUE(std::regex_match(state["Udid"].get<std::string>(), guid)) << state["Udid"];

    ProgramResult second = Launch(data);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    nlohmann::json again = ShowState(file);
    EXPECT_EQ(again["Visits"], 2);
    EXPECT_EQ(again["Udid"], state["Udid"]);

    // Two installs with the same seed still get different ids.
    std::string other = (dir / "other").string();
    // The suffix makes a sibling folder, "data-a", not one inside the folder used above, so this
    // launch starts a new player as well. Equal seeds with different ids show that the id does not
    // come from the seeded numbers.
    ASSERT_EQ(Launch(data + "-a", {"--seed", "5"}).exitCode, 0);
    ASSERT_EQ(Launch(other, {"--seed", "5"}).exitCode, 0);
    EXPECT_NE(ShowState(data + "-a/dat.a")["Udid"], ShowState(other + "/dat.a")["Udid"]);
}

TEST(StateLaunch, ConsecutiveDailyVisitsFollowTheLocalDays) {
    // Local days are counted in UTC here, so the moments below are plain arithmetic.
    TestSupport::ScopedTimeZone zone("UTC");
    TempDir dir;
    std::string data = (dir / "data").string();
    const long long noon = 1766491200;  // 2025-12-23 12:00 UTC
    const long long day = 86400;
    // The launches fall on 23 December 12:00, 24 December 12:00, 25 December 01:00, 26 December
    // 23:00 and 28 December 12:00. The gap of 46 hours before the fourth still continues the run,
    // while the shorter gap of 37 hours before the fifth breaks it, because a whole calendar day
    // lies between. Counting elapsed hours instead of days would fail here.
    const struct {
        long long at;
        int expected;
    } launches[] = {{noon, 0},  // a new player has no run of days yet
                    {noon + day, 1},
                    {noon + 2 * day - 11 * 3600, 2},  // early and late in the next days
                    {noon + 3 * day + 11 * 3600, 3},
                    {noon + 5 * day, 1}};  // a day skipped
    // The order matters: all launches share one data directory, and each expected count builds on
    // the state the launch before it saved.
    for (const auto& launch : launches) {
        ProgramResult r = Launch(data, {"--now", std::to_string(launch.at)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ShowState((dir / "data" / "dat.a").string())["ConsecutiveDailyVisits"],
                  launch.expected)
            << launch.at;
    }
}

TEST(StateLaunch, AFileCutInsideATextIsReportedAndLeftAlone) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::path file = dir / "data" / "dat.a";
    const std::string config = R"({"message":"a remote message long enough to cut"})";
    ASSERT_NO_FATAL_FAILURE(WriteState(
        file,
        nlohmann::json{{"Version", "1.1.06"}, {"Visits", 3}, {"SavedJsonConfig", config}}.dump()));
    std::string bytes = ReadBytes(file);
    // The text is stored byte for byte, so its place in the file can be found by searching for it.
    std::size_t at = bytes.find(config);
    ASSERT_NE(at, std::string::npos);
    // Keeps everything up to the middle of the text, so the file ends while a field is still being
    // read.
    std::string cut = bytes.substr(0, at + config.size() / 2);
    Write(file, cut);

    ProgramResult r = Launch((dir / "data").string());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Failed to read state"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(file), cut);
    // A save keeps the earlier file as a backup, so a backup here would mean that the failed
    // launch had saved something.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "dat.a.bak"));
}

// In contrast to a cut text, which stops the launch, a cut number lets the game go on with what
// was read before it.
TEST(StateLaunch, AFileCutInsideANumberKeepsTheFieldsBeforeTheCut) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    std::filesystem::path file = dir / "data" / "dat.a";
    // The test depends on the order of fields in the file: Coins and Visits come before
    // FreeCoinsReadyTime, and CurrentLevel comes after it. The uncommon value 123456789.5 makes
    // its bytes easy to find.
    ASSERT_NO_FATAL_FAILURE(WriteState(file, nlohmann::json{{"Version", "1.1.06"},
                                                            {"Visits", 3},
                                                            {"Coins", 777},
                                                            {"FreeCoinsReadyTime", 123456789.5},
                                                            {"CurrentLevel", 4}}
                                                 .dump()));
    std::string bytes = ReadBytes(file);
    double value = 123456789.5;
    std::string pattern(reinterpret_cast<const char*>(&value), sizeof value);  // little-endian
    std::size_t at = bytes.find(pattern);
    ASSERT_NE(at, std::string::npos);
    // Three of the eight bytes of the number are left, so the cut falls inside it and not between
    // two fields.
    Write(file, bytes.substr(0, at + 3));

    ProgramResult r = Launch((dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json state = ShowState(file.string());
    EXPECT_EQ(state["Coins"], 777);
    // The stored 3 visits survived the cut, and this launch added one.
    EXPECT_EQ(state["Visits"], 4);
    // After the cut: lost (not 4), and the game engine makes the missing level level 1.
    EXPECT_EQ(state["CurrentLevel"], 1);
    // The cut file itself is kept.
    const std::vector<std::string> kept = NamesStarting(dir / "data", "dat.a.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(dir / "data" / kept[0]), bytes.substr(0, at + 3));
}

TEST(StateLaunch, ChangedBytesGiveWayToTheBackupAndTheStrayTemporariesGo) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    ASSERT_EQ(Launch(data.string()).exitCode, 0);  // a new player
    // Two launches are needed because the first has no earlier file to keep as a backup.
    ASSERT_EQ(Launch(data.string()).exitCode, 0);  // its second visit, the first kept
    const std::filesystem::path file = data / "dat.a";
    const nlohmann::json good = ShowState(file.string());
    ASSERT_EQ(good["Visits"], 2);
    // One bit of the visits changed: the file still decodes, to 3 visits.
    std::string bytes = ReadBytes(file);
    // The Visits field as it stands in the file: a tag byte, then the value 2. The value is
    // therefore at the match plus one.
    const std::size_t at = bytes.find(std::string("\x58\x02", 2));
    ASSERT_NE(at, std::string::npos);
    // In binary 2 is 10 and 3 is 11, so a single bit differs. Since the result still decodes,
    // decoding alone cannot reveal the change.
    bytes[at + 1] = 3;
    Write(file, bytes);
    // A killed save's temporary (its process id is past the highest the system gives).
    std::ifstream pidMax("/proc/sys/kernel/pid_max");
    long highest = 0;
    ASSERT_TRUE(pidMax >> highest);
    // Process ids stay below pid_max, so no running process can own this temporary.
    const std::filesystem::path stray = data / (".dat.a.tmp." + std::to_string(highest) + ".0.1");
    Write(stray, "partial");

    const std::filesystem::path events = dir / "events.jsonl";
    ProgramResult r = Launch(data.string(), {"--events-out", events.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The backup held the first visit: this is the second again.
    EXPECT_EQ(ShowState(file.string())["Visits"], 2);
    // A fresh player would have a new id, so an equal one shows that the backup was used.
    EXPECT_EQ(ShowState(file.string())["Udid"], good["Udid"]);
    const std::vector<std::string> kept = NamesStarting(data, "dat.a.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(data / kept[0]), bytes);
    const std::vector<std::string> errors = ErrorTexts(events);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is damaged"), std::string::npos) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(stray));

    // From then on the file is whole.
    ASSERT_EQ(Launch(data.string(), {"--events-out", (dir / "again.jsonl").string()}).exitCode, 0);
    EXPECT_EQ(ShowState(file.string())["Visits"], 3);
    EXPECT_TRUE(ErrorTexts(dir / "again.jsonl").empty());
}

TEST(StateLaunch, AHeadlessRunWhoseLastSaveFailedEndsWithStatus1) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    ASSERT_EQ(Launch(data.string()).exitCode, 0);
    const std::string saved = ReadBytes(data / "dat.a");
    // A folder where the backup goes: no save can keep the backup, so none succeeds.
    std::filesystem::remove(data / "dat.a.bak");
    // The inner folder keeps dat.a.bak from being empty, so a plain remove cannot clear it out of
    // the way.
    std::filesystem::create_directories(data / "dat.a.bak" / "inside");

    const std::filesystem::path events = dir / "events.jsonl";
    ProgramResult failed = Launch(data.string(), {"--events-out", events.string()});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("the last save failed"), std::string::npos) << failed.err;
    EXPECT_NE(failed.err.find("dat.a.bak"), std::string::npos) << failed.err;
    const std::vector<std::string> errors = ErrorTexts(events);
    ASSERT_EQ(errors.size(), 1u);  // reported once
    EXPECT_NE(errors[0].find("The state was not saved"), std::string::npos) << errors[0];
    // The failed save must leave the last good file as it was, byte for byte.
    EXPECT_EQ(ReadBytes(data / "dat.a"), saved);

    std::filesystem::remove_all(data / "dat.a.bak");
    ProgramResult fine = Launch(data.string());
    EXPECT_EQ(fine.exitCode, 0) << fine.err;
    // The first launch saved 1 and the failed one saved nothing, so this launch counts to 2, not
    // 3.
    EXPECT_EQ(ShowState((data / "dat.a").string())["Visits"], 2);
}

TEST(StateLaunch, AHugeStateFileIsNotReadWhole) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    ASSERT_EQ(Launch(data.string()).exitCode, 0);
    ASSERT_EQ(Launch(data.string()).exitCode, 0);  // a backup
    const std::filesystem::path file = data / "dat.a";
    // Growing the file keeps the valid state at its start and fills the rest with zeros.
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);  // 1 GiB, sparse

    ProgramResult r = Launch(data.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The largest child of this test program so far stayed far below the file's size.
    struct rusage usage;
    // For children, ru_maxrss is the largest resident size of a single child already waited for,
    // not a sum. Linux gives it in kilobytes, so the limit is 512 MiB, half the file's size.
    // Launches by earlier tests in the same process count as well.
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 512L * 1024) << "kilobytes";
    EXPECT_EQ(ShowState(file.string())["Visits"], 2);  // the backup's first visit, counted again
    EXPECT_EQ(NamesStarting(data, "dat.a.damaged-").size(), 1u);
}
