/*
 * Runs the built executable with various command lines and judges it from outside, by exit code,
 * output text and the files it leaves. A successful headless run is expected to exit with 0 and
 * print one line of JSON, which Summary parses; refused arguments, scripts or settings are
 * expected to exit with 2 and name the culprit in the error text. Tests that need files put them
 * in a TempDir of their own, so they share no state.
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

ProgramResult Mirkzal(const std::vector<std::string>& args) {
    return RunProgram(MIRKZAL_EXE, args);
}

// The newline count is a non-fatal check, so parsing still follows a mismatch; output that isn't a
// single JSON value then makes parse throw, which fails the test. Check the exit code first, as a
// failed run may have printed nothing.
nlohmann::json Summary(const ProgramResult& r) {
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    return nlohmann::json::parse(r.out);
}

}  // namespace

TEST(Program, HeadlessRunPrintsItsSummaryAndCreatesTheDataDirectory) {
    TempDir dir;
    // Neither folder exists yet, so the program has to create the parent as well as the last one.
    std::string data = (dir / "nested" / "data").string();
    ProgramResult r = Mirkzal({"--headless", "--frames", "120", "--data-dir", data, "--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json summary = Summary(r);
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_EQ(summary["seconds"], 2.0);
    for (const char* key :
         {"menu", "games", "highscore", "coins", "level", "last_level", "events"}) {
        EXPECT_TRUE(summary.contains(key)) << key;
    }
    EXPECT_TRUE(std::filesystem::is_directory(data));

    // The run length can be given in seconds too: at the 60 frames a second seen above (120 frames
    // in 2.0 s), 1.5 s gives 90 frames.
    ProgramResult bySeconds = Mirkzal({"--headless", "--seconds", "1.5", "--data-dir", data});
    ASSERT_EQ(bySeconds.exitCode, 0) << bySeconds.err;
    EXPECT_EQ(Summary(bySeconds)["frames"], 90);
}

TEST(Program, EventsOutGetsOneJsonLinePerQueuedEvent) {
    TempDir dir;
    std::string events = (dir / "events.jsonl").string();
    ProgramResult r = Mirkzal({"--headless", "--frames", "30", "--data-dir", (dir / "d").string(),
                               "--events-out", events});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<nlohmann::json> lines = ReadEvents(events);
    // Fatal, because front() on an empty vector below would be undefined behaviour.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Summary(r)["events"], lines.size());
    EXPECT_EQ(lines.front()["event"], "started");

    ProgramResult bad =
        Mirkzal({"--headless", "--frames", "1", "--events-out", "/nonexistent/e.jsonl"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("/nonexistent/e.jsonl"), std::string::npos) << bad.err;
}

TEST(Program, ScriptedInputIsReadAndBadLinesAreNamed) {
    TempDir dir;
    std::string good = (dir / "good.txt").string(), bad = (dir / "bad.txt").string();
    // The unnamed stream closes at the end of the statement, so the script is fully on disk before
    // the program starts.
    std::ofstream(good) << "0 down 0.5 0.5\n0.1 up 0.5 0.5\n1 key escape\n";
    std::ofstream(bad) << "0 down 0.5 0.5\n0.5 jump\n";
    std::string data = (dir / "d").string();

    ProgramResult ok =
        Mirkzal({"--headless", "--frames", "90", "--input", good, "--data-dir", data});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;

    ProgramResult r = Mirkzal({"--headless", "--frames", "90", "--input", bad, "--data-dir", data});
    EXPECT_EQ(r.exitCode, 2);
    // Script lines count from 1: "0.5 jump" is the second line, hence ":2:" after the path.
    EXPECT_NE(r.err.find(bad + ":2:"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
}

TEST(Program, BadArgumentsExitWithTwoAndNameTheArgument) {
    TempDir folder;
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless", "--frames", "many"}, "--frames"},
        {{"--headless", "--settings", "/nonexistent/settings.json"}, "/nonexistent/settings.json"},
        {{"--headless", "--assets", "/nonexistent/assets"}, "/nonexistent/assets"},
        {{"--headless", "--frames", "1", "--input", folder.Path().string()}, "--input"},
        {{"--headless", "--frames", "1", "--data-dir", "/tmp/" + std::string(300, 'd')},
         "--data-dir"},
    };
    for (const Case& c : cases) {
        ProgramResult r = Mirkzal(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.named;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
}

TEST(Program, BadSettingsNameTheKey) {
    TempDir dir;
    std::string settings = (dir / "s.json").string();
    std::ofstream(settings) << R"({"remote_config_url": "", "servces": {}})";
    ProgramResult r = Mirkzal({"--headless", "--frames", "1", "--settings", settings, "--data-dir",
                               (dir / "d").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("servces"), std::string::npos) << r.err;
}

TEST(Program, HelpAndVersion) {
    ProgramResult help = Mirkzal({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    ProgramResult version = Mirkzal({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(version.out.rfind("mirkzal ", 0), 0u);
}
