// The store screens driven headless through the real program: a saved player opens the
// weapons screen from the main menu by pressing its button, chooses owned weapons by a
// press and by a drag, buys one through the store's sheet (or cancels it), and the next
// run fires what was bought.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "ProgramScript.h"

namespace {

constexpr const char* kPrefix = "com.zelkor.mirkzal.";

std::string Id(const std::string& suffix) {
    return kPrefix + suffix;
}

class StoreScreens : public GameSession {
protected:
    // A player who has played before (the game opens on the main menu) and owns the
    // starting weapon and `owned`, with `current` in hand.
    void Player(const std::vector<std::string>& owned, const std::string& current) {
        nlohmann::json weapons = nlohmann::json::array({Id("normal")});
        for (const std::string& id : owned) weapons.push_back(Id(id));
        nlohmann::json record = {{"Version", "1.1.06"}, {"Visits", 3},      {"Games", 5},
                                 {"CurrentLevel", 1},  {"LastLevel", 1},   {"_OwnedWeapons", weapons},
                                 {"CurrentWeapon", Id(current)}};
        WriteState(record);
    }
    // Runs the game for `seconds` with the script; the summary line.
    nlohmann::json Run(double seconds, const std::string& script,
                       const std::vector<std::string>& extra = {}) {
        nlohmann::json summary = GameSession::Run(seconds, {script}, extra);
        EXPECT_EQ(err.find("can be pressed"), std::string::npos) << err;
        return summary;
    }
    std::vector<std::string> Owned() const {
        std::vector<std::string> owned;
        const nlohmann::json saved = Saved();
        for (const auto& id : saved["_OwnedWeapons"]) owned.push_back(id.get<std::string>());
        return owned;
    }
    std::string Receipts() const { return ReadBytes(data / "purchases.json"); }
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
