#include "OnlineSession.h"

#include <fstream>

#include "ProgramScript.h"

void OnlineSession::SetUp() {
    // A skip raised in SetUp keeps the test body from running, so no test reaches StartServer
    // without python3.
    if (!TestSupport::SocialServer::PythonAvailable()) GTEST_SKIP() << "python3 is not installed";
}

void OnlineSession::StartServer(const nlohmann::json& data) {
    // The new server is built before the old one is released, so the two exist side by side for a
    // moment.
    server = std::make_unique<TestSupport::SocialServer>(data.is_null() ? "" : data.dump());
}

std::vector<std::string> OnlineSession::Online() const {
    const std::filesystem::path settings = dir / "online.json";
    nlohmann::json values = {{"services", {{"ads", false}}}};
    // Call StartServer first: the address is read at this moment, and without a server the setting
    // is left out.
    if (server) values["social_url"] = server->Url();
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    std::ofstream(settings) << values.dump();
    return {"--settings", settings.string()};
}

nlohmann::json OnlineSession::Friends(unsigned bob, unsigned carla, unsigned dev, long long alice) {
    // In these braces a list made only of pairs that begin with a string becomes an object, other
    // lists an array: "friends" maps "1001" to an array of three ids.
    nlohmann::json data = {
        {"account", "1001"},
        {"users",
         {{{"id", "1001"}, {"first_name", "Alice"}, {"last_name", "Example"}, {"gender", "female"},
           {"locale", "en_GB"}, {"age_range", {{"min", 21}, {"max", 30}}}, {"color", "#3b7dd8"}},
          {{"id", "1002"}, {"first_name", "Bob"}, {"last_name", "Sample"}, {"gender", "male"},
           {"locale", "en_US"}, {"age_range", {{"min", 18}, {"max", 20}}}, {"color", "#d8643b"}},
          {{"id", "1003"}, {"first_name", "Carla"}, {"last_name", "Demo"}, {"gender", "female"},
           {"locale", "de_DE"}, {"age_range", {{"min", 21}}}, {"color", "#4caf50"}},
          {{"id", "1004"}, {"first_name", "Dev"}, {"last_name", "Trial"}, {"gender", "male"},
           {"locale", "fr_FR"}, {"age_range", {{"min", 13}, {"max", 17}}}, {"color", "#9c27b0"}}}},
        {"friends", {{"1001", {"1002", "1003", "1004"}}}},
        {"scores", {{"1002", bob}, {"1003", carla}, {"1004", dev}}},
        {"decline", nlohmann::json::array()}};
    // A negative value leaves the player without a score on the network; 0 would be entered as a
    // real score.
    if (alice >= 0) data["scores"]["1001"] = alice;
    return data;
}

void OnlineSession::Player(unsigned best, unsigned coins, bool loggedInBefore) const {
    WriteState(nlohmann::json{{"Version", "1.1.06"},
                              {"Visits", 3},
                              {"Games", 5},
                              {"CurrentLevel", 1},
                              {"LastLevel", 1},
                              {"Highscore", best},
                              {"Coins", coins},
                              {"LoggedInToFacebook", loggedInBefore},
                              {"FakeChallengers", {5000, 6000, 7000, 8000, 9000, 9500}}});
}

void OnlineSession::SignedInToGames() const {
    // The stream does not create folders, so the folder must exist before the file is opened.
    std::filesystem::create_directories(data);
    std::ofstream(data / "games.json") << R"({"signedIn": true, "player": "g1", )"
                                          R"("achievements": {}, "scores": {}})";
}

nlohmann::json OnlineSession::GamesFile() const {
    const std::string text = ReadBytes(data / "games.json");
    // ReadBytes returns an empty text for a missing file, which is not valid JSON and is handled
    // before the parse. Malformed text gives a discarded value instead of an exception.
    if (text.empty()) return nlohmann::json::object();
    return nlohmann::json::parse(text, nullptr, false);
}

nlohmann::json OnlineSession::ServerState() const {
    // Needs a started server, as the pointer is null before StartServer.
    return nlohmann::json::parse(server->State(), nullptr, false);
}

// With `start` at 1.5 the presses fall at 1.5, 3.5, 6, 8.5, 10.5 and 12 s, so a run has to last
// longer than 12 s to include them all.
std::vector<std::string> OnlineSession::LogInFromSettings(double start) {
    // Gaps of seconds between the steps: the stand-in's answers come in real time.
    return {Press(start, "SettingsButton"), Press(start + 2, "FacebookLoginButton"),
            Press(start + 4.5, "SocialLoginContinueButton"),
            Press(start + 7, "SocialLoginContinueButton"), Press(start + 9, "OkButton"),
            Press(start + 10.5, "BackButton")};
}

bool HasText(const nlohmann::json& texts, const std::string& part) {
    for (const nlohmann::json& text : texts) {
        // Matches a part of a text, so "Carla" is also found in "Carla Demo"; entries that are not
        // strings are passed over.
        if (text.is_string() && text.get<std::string>().find(part) != std::string::npos) return true;
    }
    return false;
}
