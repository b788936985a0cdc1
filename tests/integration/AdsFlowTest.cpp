// Interstitials after a game over in whole runs of the real program, headless, over the
// house-ad network: a returning player presses Play at 3 s and, with no gems for a
// save-me, the idle runner's run ends about 20 s after launch (seed 7). The run counts
// are chosen where no popup between menus stands in the way.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramScript.h"
#include "support/LocalHttpServer.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

using TestSupport::ProgramResult;
using TestSupport::RunProgram;

namespace {

constexpr const char* kProvider = "Zelkor.Advertising.SupersonicAdsProvider";

class AdsFlow : public testing::Test {
protected:
    // A player on level 1 after `games` runs, with no gems.
    void WriteState(unsigned games, int shopEngagement = 0) {
        std::filesystem::create_directories(data);
        ProgramResult written = RunProgram(
            StateTool(), {"write", (data / "dat.a").string()},
            nlohmann::json{{"Version", "1.1.06"}, {"Visits", 3}, {"Games", games},
                           {"CurrentLevel", 1}, {"LastLevel", 1}, {"Coins", 0},
                           {"ShopEngagement", shopEngagement}}
                .dump());
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    // The stored state with `games` runs, the rest (the saved remote document) kept.
    void SetGames(unsigned games) {
        ProgramResult shown = RunProgram(StateTool(), {"show", (data / "dat.a").string()});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        nlohmann::json state = nlohmann::json::parse(shown.out);
        state["Games"] = games;
        ProgramResult written =
            RunProgram(StateTool(), {"write", (data / "dat.a").string()}, state.dump());
        ASSERT_EQ(written.exitCode, 0) << written.err;
    }
    // One launch of 30 s: Play at 3 s, the ad's close button at 26 s. Returns the events'
    // names with the provider type after those that carry one ("StaticAdClosed:type").
    std::vector<std::string> Launch(const std::string& remoteConfigUrl = "") {
        const std::filesystem::path settings = dir / "settings.json";
        std::ofstream(settings) << nlohmann::json{{"ads_app_key", "1a2b3c4d"},
                                                  {"remote_config_url", remoteConfigUrl}}
                                       .dump();
        const std::filesystem::path script = dir / "input.txt";
        std::ofstream(script) << Press(3, "PlayButton") << Press(26, "AdCloseButton");
        const std::filesystem::path events = dir / "events.jsonl";
        std::filesystem::remove(events);
        ProgramResult r = RunProgram(
            MIRKZAL_EXE, {"--headless", "--seconds", "30", "--data-dir", data.string(),
                          "--settings", settings.string(), "--input", script.string(),
                          "--events-out", events.string(), "--seed", "7"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> names;
        std::ifstream in(events);
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json e = nlohmann::json::parse(line);
            std::string name = e.value("event", "");
            if (name.rfind("StaticAd", 0) == 0) name += ":" + e.value("type", std::string("null"));
            if (name.rfind("ERROR", 0) == 0) name += ":" + e.value("error", std::string());
            names.push_back(name);
        }
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& prefix) {
        int n = 0;
        for (const std::string& name : names) n += name.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    static std::string Escaped(const std::string& text) {
        std::string out;
        for (const unsigned char c : text) {
            if (std::isalnum(c) != 0) {
                out.push_back(static_cast<char>(c));
            } else {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", c);
                out += hex;
            }
        }
        return out;
    }

    TestSupport::TempDir dir;
    std::filesystem::path data = dir / "data";
};

}  // namespace

TEST_F(AdsFlow, AnInterstitialFollowsTheFourthRunOnButNeverReachesAPayingBuyer) {
    struct Case {
        unsigned games;
        int shopEngagement;  // 10: RealBuyer
        bool shown;
    };
    // The fourth run is the first that may show one.
    const Case cases[] = {{3, 0, true}, {1, 0, false}, {5, 0, true}, {5, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.games) + " games, engagement " + std::to_string(c.shopEngagement));
        WriteState(c.games, c.shopEngagement);
        const std::vector<std::string> names = Launch();
        ASSERT_EQ(Count(names, "GameOver"), 1);
        if (c.shown) {
            EXPECT_EQ(Count(names, std::string("StaticAdShowAttempt:") + kProvider), 1);
            EXPECT_EQ(Count(names, "InterstitialOnAdOpenedEvent"), 1);
            // Closed by the player: reported, and the next one loads.
            EXPECT_EQ(Count(names, std::string("StaticAdClosed:") + kProvider), 1);
            EXPECT_EQ(Count(names, "InterstitialOnAdReady"), 2);
        } else {
            EXPECT_EQ(Count(names, "StaticAd"), 0);
            EXPECT_EQ(Count(names, "InterstitialOnAdOpenedEvent"), 0);
        }
    }
}

TEST_F(AdsFlow, ARemoteAdsDocumentChangesThePlacementsAndAMalformedOneChangesNothing) {
    TestSupport::LocalHttpServer server;
    const std::string never = R"({"ads": {"placements": [{"name": "GameOver", "chance": 0}]}})";
    WriteState(5);
    Launch(server.Url("/config?doc=" + Escaped(never)));
    // The next launch, offline, keeps the downloaded placements.
    SetGames(5);
    std::vector<std::string> names = Launch();
    ASSERT_EQ(Count(names, "GameOver"), 1);
    EXPECT_EQ(Count(names, "StaticAd"), 0);

    const std::string malformed = R"({"ads": {"placements": [], "static": {"name": "MoPub"}}})";
    SetGames(5);
    names = Launch(server.Url("/config?doc=" + Escaped(malformed)));
    EXPECT_EQ(Count(names, "ERRORRemoteReconfigure:"), 1);
    for (const std::string& name : names) {
        if (name.rfind("ERRORRemoteReconfigure:", 0) == 0) {
            EXPECT_NE(name.find("ads: static: expected a list of objects"), std::string::npos) << name;
        }
    }
    EXPECT_EQ(Count(names, "StaticAd"), 0);
}
