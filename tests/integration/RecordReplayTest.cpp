// --record: a session's input written as an input script and replayed headless with the
// seed and clock the record names. The window session runs under Xvfb when xvfb-run and
// the window build are here (skipped otherwise); a headless recording always runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"
#include "support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// A session that exercises pointers, a tap on a control, held and tapped keys, a gamepad
// button and the pause menu.
const char* const kSession =
    "3 press PlayButton\n"
    "4 keydown f\n"
    "4.6 keyup f\n"
    "5 key space\n"
    "5.5 down 0.2 0.5\n"
    "5.52 move 0.25 0.55\n"
    "5.8 up 0.25 0.55\n"
    "6.5 key pad_a\n"
    "7 key p\n"
    "8 key pad_start\n"
    "9 keydown up\n"
    "9.3 keyup up\n";

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return "";
}

// The summary without the figures measured on the machine (time and memory).
nlohmann::json Replayable(nlohmann::json summary) {
    summary.erase("frame_p99_us");
    summary.erase("peak_rss_mb");
    return summary;
}

class RecordReplay : public GameSession {
protected:
    void SetUp() override {
        WriteState(nlohmann::json{
            {"Version", "1.1.06"}, {"Visits", 3}, {"Games", 5}, {"CurrentLevel", 1},
            {"LastLevel", 1}});
        fs::copy(data, pristine, fs::copy_options::recursive);
        std::ofstream(script) << kSession;
    }
    // The save back as it was before the session.
    void FreshSave() {
        fs::remove_all(data);
        fs::copy(pristine, data, fs::copy_options::recursive);
    }
    // A headless run of `input` with the record's seed and clock.
    nlohmann::json Headless(const fs::path& input) {
        FreshSave();
        const TestSupport::ProgramResult r = TestSupport::RunProgram(
            MIRKZAL_EXE, {"--headless", "--frames", "600", "--data-dir", data.string(), "--input",
                          input.string(), "--seed", "11", "--now", "1800000000", "--settings",
                          AdsOff()[1]});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.exitCode == 0 ? Replayable(SummaryLine(r)) : nlohmann::json();
    }
    // The save, less the player's ids (new random ones for each new player).
    nlohmann::json SaveWithoutIds() const {
        nlohmann::json save = ShowState(stateFile);
        save.erase("Udid");
        save.erase("UserId");
        return save;
    }
    // The record's lines without its comments.
    static std::vector<std::string> Events(const fs::path& record) {
        std::ifstream file(record);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line[0] != '#') lines.push_back(line);
        }
        return lines;
    }

    fs::path pristine = dir / "pristine";
    fs::path script = dir / "session.txt";
    fs::path record = dir / "record.txt";
};

}  // namespace

TEST_F(RecordReplay, AWindowSessionReplaysHeadlessToTheSameSummary) {
    const std::string xvfb = FindProgram("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "no xvfb-run";
    FreshSave();
    // No sound card is needed; the software GL draws on the calling thread. The leak
    // checker stays out of this window run: the GL libraries unloaded at its end leave
    // their memory behind (the window's own tests keep them loaded, in their process);
    // the record's own code is checked by the headless runs below.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string savedLsan = lsan != nullptr ? lsan : "";
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    const TestSupport::ProgramResult window = TestSupport::RunProgram(
        xvfb, {"-a", "-s", "-screen 0 1280x800x24", MIRKZAL_EXE, "--window", "960x540",
               "--frames", "600", "--data-dir", data.string(), "--input", script.string(),
               "--seed", "11", "--now", "1800000000", "--settings", AdsOff()[1], "--record",
               record.string()});
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("LP_NUM_THREADS");
    if (lsan != nullptr) {
        setenv("LSAN_OPTIONS", savedLsan.c_str(), 1);
    } else {
        unsetenv("LSAN_OPTIONS");
    }
    if (window.err.find("no window front end") != std::string::npos) {
        GTEST_SKIP() << "this build has no window";
    }
    ASSERT_EQ(window.exitCode, 0) << window.err;
    const nlohmann::json windowSave = SaveWithoutIds();
    // The record says how to replay it, and holds what the session did as pointers and keys.
    const std::string text = ReadBytes(record);
    EXPECT_NE(text.find("# replay: mirkzal --headless --input FILE --seed 11 --now 1800000000 "
                        "--frames 600\n"),
              std::string::npos)
        << text;
    const std::vector<std::string> events = Events(record);
    EXPECT_EQ(events.size(), 17u) << text;
    for (const std::string& line : events) {
        EXPECT_TRUE(std::regex_match(
            line, std::regex(R"([0-9.]+ ((down|move|up) [0-9.e-]+ [0-9.e-]+|key(down|up) \w+))")))
            << line;
    }
    const nlohmann::json scripted = Headless(script);
    const nlohmann::json replayed = Headless(record);
    EXPECT_EQ(replayed, scripted);
    // The window session and its replay leave the same save.
    EXPECT_EQ(SaveWithoutIds(), windowSave);
    EXPECT_EQ(replayed["menu"], "GameGuiMenu");
    EXPECT_EQ(replayed["games"], 6);
}

TEST_F(RecordReplay, AHeadlessSessionRecordsItsSeedAndClockAndReplaysAsItRan) {
    FreshSave();
    // No --seed or --now: the record fixes both and names them.
    const TestSupport::ProgramResult first = TestSupport::RunProgram(
        MIRKZAL_EXE, {"--headless", "--frames", "600", "--data-dir", data.string(), "--input",
                      script.string(), "--settings", AdsOff()[1], "--record", record.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string text = ReadBytes(record);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found,
                                  std::regex("--seed ([0-9]+) --now ([0-9]+) --frames 600\n")))
        << text;
    FreshSave();
    const TestSupport::ProgramResult again = TestSupport::RunProgram(
        MIRKZAL_EXE, {"--headless", "--frames", "600", "--data-dir", data.string(), "--input",
                      record.string(), "--seed", found[1].str(), "--now", found[2].str(),
                      "--settings", AdsOff()[1]});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Replayable(SummaryLine(again)), Replayable(SummaryLine(first)));
}

TEST_F(RecordReplay, ARecordThatCannotBeWrittenFailsTheRunAndKeepsTheSave) {
    FreshSave();
    const TestSupport::ProgramResult r = TestSupport::RunProgram(
        MIRKZAL_EXE, {"--headless", "--frames", "240", "--data-dir", data.string(), "--input",
                      script.string(), "--record", (dir / "no-such-folder" / "r.txt").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("mirkzal: --record: "), std::string::npos) << r.err;
    EXPECT_FALSE(SummaryLine(r).is_null());  // the run itself ran and reported
    EXPECT_EQ(ShowState(stateFile)["Visits"], 4);
}
