/*
 * Lets tests run the real Facebook and Google Play managers against in-memory services.
 * OnlineServices::Connect hands each manager its fake and returns raw pointers, through which a
 * test sets the log-in flags and reads what was recorded. Apart from the one for initialization,
 * callbacks are dropped, so a log-in or request stays pending and only the test can turn a flag
 * on.
 */
#pragma once

// Stand-ins for the social network's SDK and the games service in unit tests of the game's
// online half: each keeps its log-in state as the test sets it, records what the game
// sends and answers nothing on its own.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/services/GamesService.h"
#include "platform/services/SocialNetwork.h"
#include "social/FacebookManager.h"
#include "social/GooglePlayManager.h"

namespace OnlineTesting {

class FakeSocialNetwork : public Platform::SocialNetwork {
public:
    struct Request {
        std::string path;
        Method method;
        std::map<std::string, std::string> form;
    };

    // Completes inside the call, so whoever waits for initialization can go on without a frame
    // passing.
    void Init(InitCallback onInitComplete, HideCallback) override {
        if (onInitComplete) onInitComplete();
    }
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return loggedIn; }
    // Empty while logged out, although userId keeps its value for the next log-in.
    std::string UserId() const override { return loggedIn ? userId : std::string(); }
    // Counts the attempt but leaves loggedIn alone. Both kinds of log-in share the counter, so one
    // of each gives 2.
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback) override {
        ++logins;
    }
    void LogInWithPublishPermissions(const std::vector<std::string>&, LoginCallback) override {
        ++logins;
    }
    // Earlier attempts and requests stay recorded.
    void LogOut() override { loggedIn = false; }
    void API(const std::string& path, Method method, const std::map<std::string, std::string>& form,
             GraphCallback) override {
        requests.push_back({path, method, form});
    }
    void DownloadPicture(const std::string&, DownloadCallback) override {}
    void Update() override {}

    bool loggedIn = false;
    std::string userId = "1001";
    int logins = 0;
    std::vector<Request> requests;
};

class FakeGamesService : public Platform::GamesService {
public:
    void Activate() override {}
    bool IsSignedIn() const override { return signedIn; }
    std::string UserId() const override { return signedIn ? "g1" : ""; }
    std::string UserName() const override { return signedIn ? "Player" : ""; }
    void SignInSilently(StatusCallback) override {}
    void SignInInteractively(StatusCallback) override {}
    void SignOut() override { signedIn = false; }
    void ReportProgress(const std::string& id, double percent, StatusCallback) override {
        // Partial progress leaves no trace: 99 is dropped and 100 is recorded. Repeated reports
        // add the id again, so a test can notice duplicates.
        if (percent >= 100) unlocked.push_back(id);
    }
    void IncrementAchievement(const std::string&, int, StatusCallback) override {}
    void ReportScore(long long score, const std::string& leaderboardId, StatusCallback) override {
        // Every report is appended, with no best score kept: 10 and then 5 on one leaderboard
        // leaves two entries, which Scores returns in that order.
        scores.push_back({leaderboardId, score});
    }
    void ShowAchievementsScreen() override {}
    void ShowLeaderboardsScreen(const std::optional<std::string>&) override {}
    // Stays empty even after unlocks; those are read from unlocked.
    std::vector<AchievementView> Achievements() const override { return {}; }
    std::vector<ScoreView> Scores() const override { return scores; }
    void Update() override {}

    bool signedIn = false;
    std::vector<ScoreView> scores;
    std::vector<std::string> unlocked;
};

// Both managers, created over the stand-ins (logged out), each on its own object.
struct OnlineServices {
    // Not owned: ownership passes to the managers in Connect, so use these pointers only while the
    // managers keep their fakes.
    FakeSocialNetwork* social = nullptr;
    FakeGamesService* games = nullptr;

    static OnlineServices Connect() {
        OnlineServices services;
        Platform::GameObject* socialObject = Platform::GameObject::Create("Social");
        // The fake has to be in place before activation creates the manager, so the object is
        // switched on last.
        socialObject->SetActive(false);
        auto network = std::make_unique<FakeSocialNetwork>();
        // Taken before the move, which leaves the unique_ptr null.
        services.social = network.get();
        socialObject->AddComponent<Zelkor::Social::FacebookManager>().SetNetwork(std::move(network));
        socialObject->SetActive(true);
        Platform::GameObject* gamesObject = Platform::GameObject::Create("Games");
        gamesObject->SetActive(false);
        auto service = std::make_unique<FakeGamesService>();
        services.games = service.get();
        gamesObject->AddComponent<Zelkor::Social::GooglePlayManager>().SetService(std::move(service));
        gamesObject->SetActive(true);
        return services;
    }
};

}  // namespace OnlineTesting
