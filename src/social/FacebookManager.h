#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/services/SocialNetwork.h"

namespace Zelkor::Social {

// The social network's manager: starts the SDK, logs in and out, asks for permissions and
// announces log-ins and log-outs. Lives on the services object for the whole launch; with
// no network connected (`instance` null) nothing online happens. Its Update drives the
// network (answers arrive there). While the network's own screens cover the game, the
// game is paused and the menus take no input; both come back as they were found.
class FacebookManager : public Platform::Component {
public:
    using PermissionsCallback = std::function<void(bool granted)>;

    static FacebookManager* instance;
    static Platform::Event<> OnLoggedIn;
    static Platform::Event<> OnLoggedOut;
    static std::vector<std::string> grantedPermissions;

    // Scene values kept on the component.
    std::string permissions;
    bool waitForLogout = false;

    // The SDK's state; empty and false without a network.
    std::string userId() const;
    bool isLoggedIn() const;
    // The same asked of `instance`; empty and false without one.
    static std::string CurrentUserId();
    static bool LoggedIn();
    // The network of `instance`; null without one.
    static Platform::SocialNetwork* CurrentNetwork();

    // Logs in with the read permissions "public_profile" and "email".
    void Login();
    // Logs out; "FBLogout" carries the id of the player who was logged in.
    void Logout();
    void RequestPermissions(const std::optional<std::string>& permission,
                            PermissionsCallback onPermissionsRequested,
                            const std::optional<std::string>& permission2 = std::nullopt,
                            const std::optional<std::string>& permission3 = std::nullopt);
    void RefreshPermissionsList(PermissionsCallback onPermissionsRefreshed);

    // The SDK the manager drives; set before the component wakes. Owned.
    void SetNetwork(std::unique_ptr<Platform::SocialNetwork> network);
    Platform::SocialNetwork* Network() const { return network_.get(); }

    // Whether the network has finished starting.
    bool initialized() const { return initialized_; }
    // The network's game-hidden notice: true while its screens cover the game.
    void OnHideUnity(bool hidden);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnInitComplete();
    void OnLoginResult(const Platform::SocialNetwork::LoginResult& result);
    void GiveBackPauseAndInput();

    std::unique_ptr<Platform::SocialNetwork> network_;
    bool initialized_ = false;
    bool pausedGame_ = false;
    bool lockedMenus_ = false;
    bool waitingForLogout_ = false;
};

}  // namespace Zelkor::Social
