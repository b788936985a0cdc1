// The menus around a run, driven headless by scripted presses and keys at the buttons'
// places (canvas units of 960 x 540 as fractions of the screen), and by the autoplay
// player for ten simulated minutes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

std::string StateTool() {
    return (std::filesystem::path(MIRKZAL_EXE).parent_path() / "mirkzal-state").string();
}

// Button centres at rest (Content::Menus::MenuTemplates::ButtonSpots), as "X Y" fractions.
constexpr const char* kPlay = "0.2302 0.6";          // MainMenu PlayButton (221, 324)
constexpr const char* kResume = "0.5 0.55";          // PauseMenu ResumeButton (480, 297)
constexpr const char* kPlayAgain = "0.3875 0.1963";  // GameOverMenu PlayAgainButton (372, 106)

class MenuFlow : public testing::Test {
protected:
    // A player who has played before: the game opens on the main menu, no tutorial.
    void ReturningPlayer() {
        std::filesystem::create_directories(data);
        ProgramResult written = RunProgram(StateTool(), {"write", (data / "dat.a").string()},
                                           R"({"Version":"1.1.06","Visits":3,"Games":5,)"
                                           R"("CurrentLevel":1,"LastLevel":1})");
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    // Runs the game for `seconds` with the input lines; returns the summary.
    nlohmann::json Run(double seconds, const std::vector<std::string>& input,
                       std::vector<std::string> extra = {}) {
        std::string script = (dir / "input.txt").string();
        std::ofstream file(script);
        for (const std::string& line : input) file << line << "\n";
        file.close();
        std::vector<std::string> args{
            "--headless", "--seconds", std::to_string(seconds), "--data-dir",    data.string(),
            "--input",    script,      "--events-out",          events.string(), "--seed",
            "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        ProgramResult r = RunProgram(MIRKZAL_EXE, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (r.exitCode != 0) return {};
        return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    }
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(events);
        for (std::string line; std::getline(in, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") == name) found.push_back(std::move(event));
        }
        return found;
    }
    static std::string Tap(double at, const char* where) {
        return std::to_string(at) + " down " + where + "\n" + std::to_string(at + 0.1) + " up " +
               where;
    }
    static std::string Escape(double at) { return std::to_string(at) + " key escape"; }

    TempDir dir;
    std::filesystem::path data = dir / "data";
    std::filesystem::path events = dir / "events.jsonl";
};

}  // namespace

TEST_F(MenuFlow, TheFirstLaunchOpensStraightIntoTheTutorialRun) {
    nlohmann::json summary = Run(5, {});
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(summary["games"], 1);
    ASSERT_EQ(Events("GameStarted").size(), 1u);
    EXPECT_EQ(Events("GameStarted")[0]["level"], 1);
}

TEST_F(MenuFlow, EscapeDuringARunPausesItAndTheSunWaits) {
    ReturningPlayer();
    // Unpaused, this idle run ends about 22 s in; paused at 6 s it is still on at 60 s.
    nlohmann::json summary = Run(60, {Tap(3, kPlay), Escape(6)});
    EXPECT_EQ(summary["menu"], "PauseMenu");
    EXPECT_EQ(summary["games"], 6);
    EXPECT_TRUE(Events("GameOver").empty());
}

TEST_F(MenuFlow, EscapeAgainOrTheResumeButtonReturnsToTheRun) {
    for (const std::string& resume : {Escape(8), Tap(8, kResume)}) {
        SCOPED_TRACE(resume);
        ReturningPlayer();
        std::filesystem::remove(events);
        nlohmann::json during = Run(10, {Tap(3, kPlay), Escape(6), resume});
        EXPECT_EQ(during["menu"], "GameGuiMenu");
        // The run goes on to its end: the sun catches the idle player.
        nlohmann::json after = Run(90, {Tap(3, kPlay), Escape(6), resume});
        EXPECT_EQ(after["menu"], "GameOverMenu");
        ASSERT_EQ(Events("GameOver").size(), 1u);
    }
}

TEST_F(MenuFlow, PlayAgainStartsASecondRun) {
    ReturningPlayer();
    nlohmann::json summary = Run(40, {Tap(3, kPlay), Tap(32, kPlayAgain)});
    EXPECT_EQ(summary["menu"], "GameGuiMenu");
    EXPECT_EQ(summary["games"], 7);
    EXPECT_EQ(Events("GameStarted").size(), 2u);
    EXPECT_EQ(Events("GameOver").size(), 1u);
}

TEST_F(MenuFlow, TheAutoplayPlayerStaysInThePlayLoopForTenMinutes) {
    nlohmann::json summary = Run(600, {}, {"--autoplay"});
    const std::string menu = summary.value("menu", "");
    EXPECT_TRUE(menu == "GameGuiMenu" || menu == "GameOverMenu") << summary;
    // It finished runs and started new ones through the game-over screen's button.
    const std::size_t over = Events("GameOver").size();
    EXPECT_GE(over, 2u);
    EXPECT_GE(Events("GameStarted").size(), over);
    EXPECT_EQ(summary["games"], Events("GameStarted").size());
    EXPECT_TRUE(Events("ERROR").empty());
}
