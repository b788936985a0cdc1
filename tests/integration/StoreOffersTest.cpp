// The store's offers in the real program, headless: the starter pack bought from its popup
// on the main menu, its countdown running out, and double gems bought from their popup
// doubling the gems a run credits. The wall clock is set by --now; the save is written and
// read back with the state tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramScript.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;
using TestSupport::TempDir;

namespace {

constexpr double kNow = 1'800'000'000;

class StoreOffers : public testing::Test {
protected:
    // A player who has played before (the game opens on the main menu) with 40 gems, the
    // starter-pack offer open until `offerEnds`, and `extra` fields of the state record.
    void Player(double offerEnds, const std::string& extra = "") {
        std::filesystem::create_directories(data);
        ProgramResult written = RunProgram(
            StateTool(), {"write", (data / "dat.a").string()},
            R"({"Version":"1.1.06","Visits":3,"Games":5,"CurrentLevel":1,"LastLevel":1,)"
            R"("Coins":40,"FreeCoinsReadyTime":4000000000,"StarterPackTimeout":)" +
                std::to_string(static_cast<long long>(offerEnds)) + extra + "}");
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    // Runs the game from kNow for `seconds` with the input lines (and `extra` arguments);
    // returns the summary.
    nlohmann::json Run(double seconds, const std::vector<std::string>& input,
                       std::vector<std::string> extra = {}) {
        const std::string script = (dir / "input.txt").string();
        std::ofstream file(script);
        for (const std::string& line : input) file << line << "\n";
        file.close();
        std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds),
                                      "--data-dir", data.string(), "--input", script,
                                      "--events-out", events.string(), "--seed", "7", "--now",
                                      std::to_string(static_cast<long long>(kNow))};
        args.insert(args.end(), extra.begin(), extra.end());
        ProgramResult r = RunProgram(MIRKZAL_EXE, args);
        err = r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (r.exitCode != 0) return {};
        return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    }
    nlohmann::json Saved() const {
        ProgramResult r = RunProgram(StateTool(), {"show", (data / "dat.a").string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.exitCode == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
    }
    // The warnings on standard error of the last run that mention `text`.
    std::vector<std::string> Warnings(const std::string& text) const {
        std::vector<std::string> found;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("[warning]") && line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    static std::string Open(double at, const std::string& menu) {
        return std::to_string(at) + " open " + menu;
    }

    TempDir dir;
    std::filesystem::path data = dir / "data";
    std::filesystem::path events = dir / "events.jsonl";
    std::string err;
};

}  // namespace

TEST_F(StoreOffers, TheStarterPackCountdownEndsTheOfferOnTheMainMenuAndInItsPopup) {
    struct Case {
        const char* what;
        double offerEnds;
        double seconds;
        nlohmann::json popup;  // on top at the end
        std::vector<std::string> missed;  // when a press found no way in
    };
    const Case cases[] = {
        // Five seconds left at launch: the popup opened at 2 s closes by itself when the
        // time runs out, and at 8 s there is no way in left to press.
        {"running out", kNow + 5, 9, nullptr, {"at 8 s"}},
        {"over before the launch", kNow - 10, 9, nullptr, {"at 2 s", "at 8 s"}},
        // Still open, the popup stays over the menu (the second press lands on it).
        {"still open", kNow + 60, 9, "StarterPackPopup", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(data);
        Player(c.offerEnds);
        nlohmann::json summary =
            Run(c.seconds, {Press(2, "StarterPackButton"), Press(8, "StarterPackButton")});
        EXPECT_EQ(summary["menu"], "MainMenu");
        EXPECT_EQ(summary["popup"], c.popup);
        EXPECT_EQ(summary["coins"], 40) << "nothing was bought";
        const std::vector<std::string> missed = Warnings("\"StarterPackButton\"");
        ASSERT_EQ(missed.size(), c.missed.size()) << err;
        for (std::size_t i = 0; i < missed.size(); ++i) {
            EXPECT_NE(missed[i].find(c.missed[i]), std::string::npos) << missed[i];
        }
        // The offer's end stays as it was: running out is not buying.
        EXPECT_EQ(Saved()["StarterPackTimeout"].get<double>(), c.offerEnds);
    }
}
