// Launches whose save or content does not match the catalogue the game ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ProgramScript.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

// A save naming a weapon and a suit the catalogue no longer has and a level past the table
// starts with the starting items on the last level, reports each once, and plays on.
TEST(CatalogueMismatch, AStaleSaveFallsBackReportsEachOnceAndKeepsPlaying) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    const std::filesystem::path events = dir / "events.jsonl";
    std::filesystem::create_directories(data);
    ASSERT_NO_FATAL_FAILURE(WriteState(
        data / "dat.a",
        R"({"Version":"1.1.06","Visits":3,"Games":5,"CurrentLevel":40,"LastLevel":40,)"
        R"("CurrentWeapon":"com.zelkor.mirkzal.retiredgun",)"
        R"("CurrentSuit":"com.zelkor.mirkzal.retiredsuit"})"));

    ProgramResult r =
        RunProgram(MIRKZAL_EXE, {"--headless", "--seconds", "20", "--autoplay", "--data-dir",
                                 data.string(), "--events-out", events.string(), "--seed", "7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json summary = SummaryLine(r);
    EXPECT_EQ(summary["seconds"], 20.0) << "the run was cut short";
    EXPECT_GT(summary["games"], 5) << summary;
    EXPECT_EQ(summary["level"], 12) << "the last level of assets/levels/levels.json";
    EXPECT_EQ(summary["last_level"], 40) << "the furthest level reached is kept";

    std::map<std::string, std::vector<std::string>> errors;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        const std::string name = event.value("event", "");
        if (name.rfind("ERROR", 0) == 0) errors[name].push_back(event.value("error", ""));
    }
    const std::map<std::string, std::vector<std::string>> expected = {
        {"ERRORWeapon", {"Weapon not defined com.zelkor.mirkzal.retiredgun"}},
        {"ERRORSuit", {"Suit not defined com.zelkor.mirkzal.retiredsuit"}},
        {"ERRORLevel", {"Level 40 is beyond the level table of 12 levels"}},
    };
    EXPECT_EQ(errors, expected);

    // The save now holds the corrected choices, and still owns what it owned.
    ProgramResult shown = RunProgram(StateTool(), {"show", (data / "dat.a").string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const nlohmann::json state = nlohmann::json::parse(shown.out);
    EXPECT_EQ(state["CurrentWeapon"], "com.zelkor.mirkzal.normal");
    EXPECT_EQ(state["CurrentSuit"], "com.zelkor.mirkzal.suitnormal");
    EXPECT_EQ(state["CurrentLevel"], 12);
}

// Content that the catalogues cannot play is refused at load, naming the file and the entry.
TEST(CatalogueMismatch, ALevelWithoutConstructsIsRefusedAtLoadNamingTheFileAndTheLevel) {
    TempDir dir;
    // The built-in assets, with the constructs of level 1 taken out.
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(std::filesystem::path(MIRKZAL_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    const nlohmann::json shipped =
        nlohmann::json::parse(ReadBytes(assets / "obstacles" / "constructs.json"));
    nlohmann::json constructs = nlohmann::json::array();
    for (const nlohmann::json& construct : shipped["constructs"]) {
        if (construct.value("minLevel", 1) >= 2) constructs.push_back(construct);
    }
    ASSERT_FALSE(constructs.empty());
    ASSERT_LT(constructs.size(), shipped["constructs"].size());
    std::ofstream(assets / "obstacles" / "constructs.json")
        << nlohmann::json{{"constructs", constructs}}.dump(2);

    // A returning player with ids (a record without them is saved with new ones at once),
    // whose save the refused start leaves as it was.
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    ASSERT_NO_FATAL_FAILURE(
        WriteState(data / "dat.a", R"({"Version":"1.1.06","UserId":"u-1","Udid":"d-1","Visits":3,)"
                                   R"("Games":5,"Coins":77})"));
    const std::string saved = ReadBytes(data / "dat.a");

    ProgramResult r = RunProgram(MIRKZAL_EXE, {"--headless", "--seconds", "5", "--data-dir",
                                               data.string(), "--assets", assets.string()});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    // The level's file and entry, and the file that left it without constructs.
    const std::string levels = (assets / "levels" / "levels.json").string();
    const std::string constructsFile = (assets / "obstacles" / "constructs.json").string();
    EXPECT_NE(r.err.find("mirkzal: " + levels + ": levels[0]: level 1 has no construct in " +
                         constructsFile),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("\"frames\""), std::string::npos) << "no summary of a run: " << r.out;
    EXPECT_EQ(ReadBytes(data / "dat.a"), saved);
}
