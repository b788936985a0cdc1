/*
 * Wraps the platform's games service and turns its answers into login events, log lines and popup
 * changes. Start tries a silent sign-in and Login an interactive one; both pass through SignIn and
 * end in LoginCallback, which closes the popup and raises the event. Reports are dropped while
 * signed out, so a caller that wants them delivered later has to keep them itself.
 */
#include "social/GooglePlayManager.h"

#include <utility>

#include "platform/services/GamesService.h"
#include "reporting/BI.h"
#include "social/SocialConfig.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"
#include "utils/DebugUtils.h"
#include "utils/ValueText.h"

namespace Zelkor::Social {

using Zelkor::Utils::DebugUtils;
using Zelkor::Utils::ValueText;

GooglePlayManager* GooglePlayManager::instance = nullptr;
Platform::Event<> GooglePlayManager::OnLoggedIn;
Platform::Event<> GooglePlayManager::OnLoggedOut;
Platform::Event<> GooglePlayManager::OnLoginFailed;

namespace {

void ShowInfo(const std::string& text) {
    if (UI::UIManager::instance != nullptr) UI::UIManager::instance->ShowInfo(text, false, false);
}

// The logger of a report's answer: "GooglePlayManager <what> <id> <success>".
Platform::GamesService::StatusCallback LogAnswer(std::string what) {
    // The text is moved into the callback, which owns it and can run after the reporting call has
    // returned.
    return [what = std::move(what)](bool success) {
        DebugUtils::Log("GooglePlayManager " + what + " " + ValueText::Of(success));
    };
}

}  // namespace

GooglePlayManager::GooglePlayManager(std::unique_ptr<Platform::GamesService> service)
    : service_(std::move(service)) {}

bool GooglePlayManager::isLoggedIn() const { return service_ && service_->IsSignedIn(); }

std::optional<std::string> GooglePlayManager::userId() const {
    if (!isLoggedIn()) return std::nullopt;
    return service_->UserId();
}

std::optional<std::string> GooglePlayManager::userName() const {
    if (!isLoggedIn()) return std::nullopt;
    return service_->UserName();
}

// True implies that both `instance` and its service exist, so callers may use `instance` directly
// afterwards.
bool GooglePlayManager::LoggedIn() { return instance != nullptr && instance->isLoggedIn(); }

void GooglePlayManager::SetService(std::unique_ptr<Platform::GamesService> service) {
    service_ = std::move(service);
}

void GooglePlayManager::Awake() {
    DebugUtils::Assert(instance == nullptr || instance == this,
                       "GooglePlayManager created more than once!");
    instance = this;
    // Activated here, before Start makes the first sign-in attempt.
    if (service_) service_->Activate();
}

void GooglePlayManager::Start() {
    ShowInfo(PLEASE_WAIT_TEXT);
    SignIn(false);
}

void GooglePlayManager::Login() {
    ShowInfo(SIGNING_IN_TEXT);
    SignIn(true);
}

void GooglePlayManager::SignIn(bool interactive) {
    // Without a service this reports false, so the popup just shown is closed and OnLoginFailed is
    // raised. When already signed in it reports true, so OnLoggedIn can be raised repeatedly and
    // its listeners must cope with that.
    if (isLoggedIn() || !service_) {
        LoginCallback(isLoggedIn());
        return;
    }
    // The callback holds a plain `this`, so the manager has to outlive a pending sign-in.
    auto answer = [this](bool success) { LoginCallback(success); };
    if (interactive) {
        service_->SignInInteractively(answer);
    } else {
        service_->SignInSilently(answer);
    }
}

void GooglePlayManager::LoginCallback(bool success) {
    DebugUtils::Log("GooglePlayManager LoginCallback: " + ValueText::Of(success));
    // Closed before either event is raised, so a popup opened by a listener is not hidden again
    // here.
    if (UI::UIManager::instance != nullptr) {
        UI::UIManager::instance->HidePopup(UI::Menu::InformationPopup, false);
    }
    // The service's own state also counts: a failed answer while it is signed in is still treated
    // as a login.
    if (!success && !isLoggedIn()) {
        OnLoginFailed.Raise();
        return;
    }
    Reporting::BI::Event("GPLogin");
    OnLoggedIn.Raise();
}

void GooglePlayManager::Logout() {
    Reporting::BI::Event("GPLogout");
    if (service_) service_->SignOut();
    // Raised even without a service, so listeners can reset in either case.
    OnLoggedOut.Raise();
}

void GooglePlayManager::UnlockAchievement(const std::string& achievementId) {
    if (!isLoggedIn()) return;
    // A progress of 100 percent unlocks the achievement.
    service_->ReportProgress(achievementId, 100, LogAnswer("UnlockAchievement " + achievementId));
}

void GooglePlayManager::RevealAchievement(const std::string& achievementId) {
    if (!isLoggedIn()) return;
    // A progress of 0 makes a hidden achievement visible without unlocking it.
    service_->ReportProgress(achievementId, 0, LogAnswer("RevealAchievement " + achievementId));
}

void GooglePlayManager::IncrementAchievement(const std::string& achievementId, int steps) {
    if (!isLoggedIn()) return;
    service_->IncrementAchievement(achievementId, steps,
                                   LogAnswer("IncrementAchievement " + achievementId));
}

void GooglePlayManager::PostScore(long long score, const std::optional<std::string>& leaderboardId) {
    if (!isLoggedIn()) return;
    // An empty id names no leaderboard either.
    const std::string id = leaderboardId && !leaderboardId->empty()
                               ? *leaderboardId
                               : SocialConfig::DEFAULT_LEADERBOARD();
    service_->ReportScore(score, id, [](bool success) {
        DebugUtils::Log("GooglePlayManager PostScore " + ValueText::Of(success));
    });
}

void GooglePlayManager::Update() {
    if (service_) service_->Update();
}

void GooglePlayManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Social
