#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

// A player's own folder for runs of the real program, headless: the save in `data`, the
// analytics events in `events`, the input script beside them. Test fixtures derive from
// it (through GameSession); a test that wants several players at once keeps several.
class ProgramSession {
public:
    // Writes the state record (JSON) as the save with the state tool; a refused record
    // fails the test.
    void WriteState(const std::string& record) const;
    void WriteState(const char* record) const { WriteState(std::string(record)); }
    void WriteState(const nlohmann::json& record) const { WriteState(record.dump()); }

    // Runs the game headless for `seconds` from the save in `data`, with the input script
    // of `input` (each a line, or several, its last newline optional), events to `events`
    // and `seed`, then the `extra` arguments; keeps its standard error in `err`.
    TestSupport::ProgramResult Start(double seconds, const std::vector<std::string>& input,
                                     const std::vector<std::string>& extra = {});
    // The same run, expected to succeed; its summary line (null when it failed).
    nlohmann::json Run(double seconds, const std::vector<std::string>& input,
                       const std::vector<std::string>& extra = {});

    // Extra arguments for a run with the ad network switched off (a settings file beside
    // the save), for tests of other things that a game-over advert would cover.
    std::vector<std::string> AdsOff() const;

    // The save as the state tool shows it (an empty object, and a failed test, without one).
    nlohmann::json Saved() const;
    // The events called `name` the runs so far wrote.
    std::vector<nlohmann::json> Events(const std::string& name) const;
    // The warnings on standard error of the last run that mention `text`.
    std::vector<std::string> Warnings(const std::string& text) const;

    TestSupport::TempDir dir;
    std::filesystem::path data = dir / "data";
    std::filesystem::path stateFile = data / "dat.a";
    std::filesystem::path events = dir / "events.jsonl";
    int seed = 7;
    std::string err;  // standard error of the last run
};
