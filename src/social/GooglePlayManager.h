#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class GamesService;
}

namespace Zelkor::Social {

// The games service's manager: sign-in, achievement unlocks and score reports. Lives on
// the services object for the whole launch; with no service (`instance` null) nothing
// happens.
class GooglePlayManager : public Platform::Component {
public:
    static GooglePlayManager* instance;
    static Platform::Event<> OnLoggedIn;
    static Platform::Event<> OnLoggedOut;
    // Raised when a sign-in attempt ends signed out (refused, cancelled or unreachable).
    static Platform::Event<> OnLoginFailed;

    static constexpr const char* PLEASE_WAIT_TEXT = "Please wait...";
    static constexpr const char* SIGNING_IN_TEXT = "Signing in...";

    GooglePlayManager() = default;
    // Drives `service` (owned), activated when the component wakes.
    explicit GooglePlayManager(std::unique_ptr<Platform::GamesService> service);

    bool isLoggedIn() const;
    // Absent while signed out.
    std::optional<std::string> userId() const;
    std::optional<std::string> userName() const;
    // instance->isLoggedIn(), false without one.
    static bool LoggedIn();

    // Shows "Signing in..." and signs in on the service's sheet (at once when signed in).
    void Login();
    // Signs out of the service too, so the next launch does not sign in silently.
    void Logout();
    void UnlockAchievement(const std::string& achievementId);
    void RevealAchievement(const std::string& achievementId);
    void IncrementAchievement(const std::string& achievementId, int steps);
    // To the default leaderboard when `leaderboardId` is absent.
    void PostScore(long long score, const std::optional<std::string>& leaderboardId = std::nullopt);
    // The answer of every sign-in, the silent one at start included, so the start's
    // "Please wait..." closes when it fails.
    void LoginCallback(bool success);

    // The service the manager drives; set before the component wakes. Owned.
    void SetService(std::unique_ptr<Platform::GamesService> service);
    Platform::GamesService* Service() const { return service_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // LoginCallback hears the outcome: at once when signed in or without a service.
    void SignIn(bool interactive);

    std::unique_ptr<Platform::GamesService> service_;
};

}  // namespace Zelkor::Social
