/*
 * Runs the game as a separate process on one player's folder and reads back the files it leaves.
 * Start writes the input script, builds the arguments and keeps the standard error; Run adds the
 * check of the exit code and parses the summary. Since the save stays in the folder, a second run
 * continues from the first.
 */
#include "ProgramSession.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ProgramScript.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;

void ProgramSession::WriteState(const std::string& record) const {
    ::WriteState(stateFile, record);
}

ProgramResult ProgramSession::Start(double seconds, const std::vector<std::string>& input,
                                    const std::vector<std::string>& extra) {
    const std::string script = (dir / "input.txt").string();
    std::ofstream file(script);
    for (const std::string& line : input) {
        file << line;
        // Lines from Press or Open already end in a newline; one is added only where it is
        // missing, so no blank lines arise.
        if (!line.empty() && line.back() != '\n') file << '\n';
    }
    // Flushes the script to disk before the program opens it.
    file.close();
    std::vector<std::string> args{"--headless", "--seconds",    std::to_string(seconds),
                                  "--data-dir", data.string(),  "--input",
                                  script,       "--events-out", events.string(),
                                  "--seed",     std::to_string(seed)};
    args.insert(args.end(), extra.begin(), extra.end());
    ProgramResult r = RunProgram(MIRKZAL_EXE, args);
    // Replaced on each run, so Warnings sees the last run only.
    err = r.err;
    return r;
}

nlohmann::json ProgramSession::Run(double seconds, const std::vector<std::string>& input,
                                   const std::vector<std::string>& extra) {
    const ProgramResult r = Start(seconds, input, extra);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // EXPECT does not stop the function, so a failed run returns null here before its output is
    // parsed.
    if (r.exitCode != 0) return {};
    return SummaryLine(r);
}

std::vector<std::string> ProgramSession::AdsOff() const {
    const std::filesystem::path settings = dir / "ads-off.json";
    std::ofstream(settings) << R"({"services": {"ads": false}})";
    return {"--settings", settings.string()};
}

nlohmann::json ProgramSession::Saved() const {
    return ShowState(stateFile);
}

std::vector<nlohmann::json> ProgramSession::Events(const std::string& name) const {
    return ReadEvents(events, name);
}

std::vector<std::string> ProgramSession::Warnings(const std::string& text) const {
    return ::Warnings(err, text);
}
