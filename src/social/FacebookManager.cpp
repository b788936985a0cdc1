/*
 * Connects the game to the social network through one component that others reach by `instance`.
 * Awake starts the network, and each Update drives it, collects finished picture tasks and
 * announces a completed log-out. Log-ins and permission requests both end in OnLoginResult, which
 * merges the new grants into the shared list before OnLoggedIn is raised. When the network's
 * screens cover the game, two flags record what this manager paused or locked, so that only this
 * is undone later.
 */
#include "social/FacebookManager.h"

#include <algorithm>
#include <utility>

#include "gameplay/Engine.h"
#include "platform/core/Log.h"
#include "reporting/BI.h"
#include "social/FacebookLeaderboard.h"
#include "social/FacebookPictureCache.h"
#include "ui/UIManager.h"

namespace Zelkor::Social {

namespace {

constexpr const char* kPublishPermission = "publish_actions";

bool Granted(const std::string& permission) {
    const auto& granted = FacebookManager::grantedPermissions;
    return std::find(granted.begin(), granted.end(), permission) != granted.end();
}

// Merges without duplicates, since the same permission can be reported at start and again by each
// log-in. The flag is only ever raised here; Logout lowers it.
void AddGranted(const std::vector<std::string>& permissions) {
    for (const std::string& permission : permissions) {
        if (!Granted(permission)) FacebookManager::grantedPermissions.push_back(permission);
    }
    if (Granted(kPublishPermission)) FacebookLeaderboard::gotPublishPermission = true;
}

}  // namespace

FacebookManager* FacebookManager::instance = nullptr;
Platform::Event<> FacebookManager::OnLoggedIn;
Platform::Event<> FacebookManager::OnLoggedOut;
std::vector<std::string> FacebookManager::grantedPermissions;

std::string FacebookManager::userId() const {
    return network_ ? network_->UserId() : std::string();
}

bool FacebookManager::isLoggedIn() const {
    return network_ && network_->IsLoggedIn();
}

std::string FacebookManager::CurrentUserId() {
    return instance ? instance->userId() : std::string();
}

bool FacebookManager::LoggedIn() {
    return instance != nullptr && instance->isLoggedIn();
}

Platform::SocialNetwork* FacebookManager::CurrentNetwork() {
    return instance != nullptr ? instance->Network() : nullptr;
}

// Has to come before Awake, the only place that calls Init; a network set later would not be
// started from here.
void FacebookManager::SetNetwork(std::unique_ptr<Platform::SocialNetwork> network) {
    network_ = std::move(network);
}

// `instance` is set even without a network, so callers must still expect CurrentNetwork() to be
// null.
void FacebookManager::Awake() {
    instance = this;
    initialized_ = false;
    if (!network_) {
        Platform::Log::Error("social: the manager has no network; nothing online happens");
        return;
    }
    network_->Init([this] { OnInitComplete(); }, [this](bool hidden) { OnHideUnity(hidden); });
}

void FacebookManager::OnInitComplete() {
    initialized_ = true;
    network_->ActivateApp();
    // The network may already hold a session when it starts. Grants are recorded before the event,
    // so its handlers already see gotPublishPermission.
    if (network_->IsLoggedIn()) {
        AddGranted(network_->GrantedPermissions());
        OnLoggedIn.Raise();
    }
}

void FacebookManager::Update() {
    if (network_) network_->Update();
    FacebookPictureCache::Poll();
    // Logout only leaves a mark; the event waits until the network really reports no session. The
    // mark is cleared before raising, so a handler that logs out again can set it anew.
    if (waitingForLogout_ && !isLoggedIn()) {
        waitingForLogout_ = false;
        OnLoggedOut.Raise();
    }
}

void FacebookManager::Login() {
    if (!network_) return;
    network_->LogInWithReadPermissions(
        {"public_profile", "email"},
        [this](const Platform::SocialNetwork::LoginResult& result) { OnLoginResult(result); });
}

// Shared by Login and RequestPermissions, so a permission request answered while logged in also
// sends "FBLogin" and raises OnLoggedIn. An error alone does not end the handling: what counts is
// whether a session exists afterwards.
void FacebookManager::OnLoginResult(const Platform::SocialNetwork::LoginResult& result) {
    if (result.error) Platform::Log::Warning("social: the log-in failed: " + *result.error);
    if (!isLoggedIn()) return;
    AddGranted(result.grantedPermissions);
    Reporting::EventRecord data = Reporting::BI::GetDataObject();
    data->Set("FBID", userId());
    Reporting::BI::Event("FBLogin", data);
    OnLoggedIn.Raise();
}

void FacebookManager::Logout() {
    if (!network_) return;
    // The id is read first: after the log-out there is none to report.
    const std::string loggedOutId = userId();
    network_->LogOut();
    // Grants and the known score belong to the player who leaves. A kept knownScore would hold
    // back the next player's lower scores. publishPermissionAsked stays, as it counts per launch.
    grantedPermissions.clear();
    FacebookLeaderboard::gotPublishPermission = false;
    FacebookLeaderboard::knownScore = 0;
    Reporting::EventRecord data = Reporting::BI::GetDataObject();
    data->Set("FBID", loggedOutId);
    Reporting::BI::Event("FBLogout", data);
    // Handlers are looked for now: one added after this point does not make Update raise the event
    // for this log-out.
    if (!OnLoggedOut.Empty()) waitingForLogout_ = true;
}

// Drops permissions already granted and closes the gaps, so the remaining ones move forward. With
// "a" and "b" granted and "c" not, `second` takes "c", then `first` takes it, and only "c" is
// requested.
void FacebookManager::RequestPermissions(const std::optional<std::string>& permission,
                                         PermissionsCallback onPermissionsRequested,
                                         const std::optional<std::string>& permission2,
                                         const std::optional<std::string>& permission3) {
    std::optional<std::string> first = permission;
    std::optional<std::string> second = permission2;
    std::optional<std::string> third = permission3;
    if (third && Granted(*third)) third.reset();
    if (second && Granted(*second)) {
        second = third;
        third.reset();
    }
    if (!first) {
        if (onPermissionsRequested) onPermissionsRequested(true);
        return;
    }
    if (Granted(*first)) {
        if (!second) {
            if (onPermissionsRequested) onPermissionsRequested(true);
            return;
        }
        first = second;
        second = third;
        third.reset();
    }
    // The names travel as one comma-separated string in a one-element list: "a" and "b" become
    // "a,b".
    std::string joined = *first;
    for (const std::optional<std::string>* more : {&second, &third}) {
        if (*more) joined += "," + **more;
    }
    if (!network_) return;
    network_->LogInWithPublishPermissions(
        {joined},
        [this](const Platform::SocialNetwork::LoginResult& result) { OnLoginResult(result); });
}

void FacebookManager::RefreshPermissionsList(PermissionsCallback) {}

void FacebookManager::OnHideUnity(bool hidden) {
    // Both flags also make a repeated notice harmless: a second `true` neither pauses nor locks
    // again. A game that was already paused leaves pausedGame_ false, so it is not resumed when
    // the screens close.
    if (hidden) {
        // Only what this manager takes is given back: a paused run stays paused after.
        if (!pausedGame_ && !Gameplay::Engine::IsPaused()) {
            Gameplay::Engine::OnGamePaused();
            pausedGame_ = true;
        }
        UI::UIManager* menus = UI::UIManager::instance;
        if (!lockedMenus_ && menus != nullptr && menus->IsInputEnabled()) {
            menus->DisableInput();
            lockedMenus_ = true;
        }
        return;
    }
    GiveBackPauseAndInput();
}

// Does nothing when nothing was taken, so OnHideUnity and OnDestroy can both call it. The UI
// manager is looked up afresh because it may be gone since the lock.
void FacebookManager::GiveBackPauseAndInput() {
    if (pausedGame_) {
        pausedGame_ = false;
        Gameplay::Engine::OnGameUnpaused();
    }
    if (lockedMenus_) {
        lockedMenus_ = false;
        if (UI::UIManager::instance != nullptr) UI::UIManager::instance->EnableInput();
    }
}

// Gives back first, so that destroying the manager under an open network screen does not leave the
// game paused. `instance` is cleared only if it is still this object, since a newer manager's
// Awake may have replaced it.
void FacebookManager::OnDestroy() {
    GiveBackPauseAndInput();
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Social
