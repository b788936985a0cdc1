// The store screens driven headless through the real program: a saved player opens the
// weapons screen from the main menu by pressing its button, chooses owned weapons by a
// press and by a drag, buys one through the store's sheet (or cancels it), and the next
// run fires what was bought.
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

constexpr const char* kPrefix = "com.zelkor.mirkzal.";

std::string Id(const std::string& suffix) {
    return kPrefix + suffix;
}

class StoreScreens : public testing::Test {
protected:
    // A player who has played before (the game opens on the main menu) and owns the
    // starting weapon and `owned`, with `current` in hand.
    void Player(const std::vector<std::string>& owned, const std::string& current) {
        std::filesystem::create_directories(data);
        nlohmann::json weapons = nlohmann::json::array({Id("normal")});
        for (const std::string& id : owned) weapons.push_back(Id(id));
        nlohmann::json record = {{"Version", "1.1.06"}, {"Visits", 3},      {"Games", 5},
                                 {"CurrentLevel", 1},  {"LastLevel", 1},   {"_OwnedWeapons", weapons},
                                 {"CurrentWeapon", Id(current)}};
        ProgramResult written = RunProgram(StateTool(), {"write", Save()}, record.dump());
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    std::string Save() const { return (data / "dat.a").string(); }
    // Runs the game for `seconds` with the script; the summary line.
    nlohmann::json Run(double seconds, const std::string& script,
                       std::vector<std::string> extra = {}) {
        const std::string path = (dir / "input.txt").string();
        std::ofstream(path) << script;
        std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds),
                                      "--data-dir", data.string(), "--input", path, "--seed", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        ProgramResult r = RunProgram(MIRKZAL_EXE, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err.find("can be pressed"), std::string::npos) << r.err;
        if (r.exitCode != 0) return {};
        return nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
    }
    nlohmann::json Saved() const {
        ProgramResult shown = RunProgram(StateTool(), {"show", Save()});
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        return nlohmann::json::parse(shown.out);
    }
    std::vector<std::string> Owned() const {
        std::vector<std::string> owned;
        const nlohmann::json saved = Saved();
        for (const auto& id : saved["_OwnedWeapons"]) owned.push_back(id.get<std::string>());
        return owned;
    }
    std::string Receipts() const {
        std::ifstream in(data / "purchases.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A finger dragging the weapons row sideways by `fraction` of the screen's width, a
    // move every frame for half a second, from the row's centre.
    static std::string Drag(double at, double fraction) {
        std::ostringstream lines;
        constexpr double kY = 290.0 / 540;
        lines << at << " down 0.5 " << kY << "\n";
        for (int i = 1; i <= 30; ++i) {
            lines << at + i / 60.0 << " move " << 0.5 + fraction * i / 30 << " " << kY << "\n";
        }
        lines << at + 31 / 60.0 << " up " << 0.5 + fraction << " " << kY << "\n";
        return lines.str();
    }

    TempDir dir;
    std::filesystem::path data = dir / "data";
};

}  // namespace

// The weapons screen opens from the main menu on the weapon in hand; a press on an owned
// weapon's card takes it; a drag of one card back and a rest take the one now at the
// centre. Nothing is bought.
TEST_F(StoreScreens, OwnedWeaponsAreChosenByAPressAndByADrag) {
    Player({"tripleshot", "scattergun"}, "normal");
    // The cards from the fourth on show the first weapons: the scattergun is the sixth.
    nlohmann::json summary = Run(7, Press(2.5, "WeaponsButton") + Press(4.5, "Item6"));
    EXPECT_EQ(summary["menu"], "WeaponsMenu");
    EXPECT_EQ(Saved()["CurrentWeapon"], Id("scattergun"));

    // Standing on the scattergun, one card to the right is the triple shot.
    summary = Run(9, Press(2.5, "WeaponsButton") + Drag(5, 200.0 / 960));
    EXPECT_EQ(Saved()["CurrentWeapon"], Id("tripleshot"));
    EXPECT_EQ(Owned().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(data / "purchases.json"));
}

// A player with only the starting weapon buys the triple shot: the weapon's buy button
// opens the store's sheet, "Buy" completes it. The weapon is owned and in hand, its
// receipt kept, and the next run fires triple shots. Cancel on the sheet changes nothing.
TEST_F(StoreScreens, AWeaponBoughtInTheStoreIsOwnedEquippedAndFired) {
    const std::string open = Press(2.5, "WeaponsButton") + Press(4.5, "Buy5");
    Player({}, "normal");
    nlohmann::json summary = Run(8, open + Press(5.5, "StoreCancelButton"));
    EXPECT_EQ(summary["popup"], nullptr);
    EXPECT_EQ(Owned(), std::vector<std::string>{Id("normal")});
    EXPECT_EQ(Saved()["CurrentWeapon"], Id("normal"));
    EXPECT_EQ(Receipts().find("tripleshot"), std::string::npos);

    summary = Run(8, open + Press(5.5, "StoreBuyButton"));
    EXPECT_EQ(summary["menu"], "WeaponsMenu");
    EXPECT_EQ(summary["owned_weapons"], 2);
    EXPECT_EQ(Owned(), (std::vector<std::string>{Id("normal"), Id("tripleshot")}));
    EXPECT_EQ(Saved()["CurrentWeapon"], Id("tripleshot"));
    nlohmann::json receipts = nlohmann::json::parse(Receipts());
    EXPECT_EQ(receipts["receipts"], nlohmann::json::array({Id("tripleshot")}));

    // The next launch: the autoplay player starts a run and shoots.
    summary = Run(30, "", {"--autoplay"});
    EXPECT_GT(summary["shots_by_bullet"].value("triple_shot", 0), 0) << summary.dump();
    EXPECT_EQ(summary["shots_by_bullet"].size(), 1u) << summary.dump();
}
