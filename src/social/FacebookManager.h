#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class SocialNetwork;
}

namespace Zelkor::Social {

// The social network's manager: starts the SDK, logs in and out, asks for permissions and
// announces log-ins and log-outs. Lives on the services object for the whole launch; with
// no network connected (`instance` null) nothing online happens.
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

    void Login();
    void Logout();
    void RequestPermissions(const std::optional<std::string>& permission,
                            PermissionsCallback onPermissionsRequested,
                            const std::optional<std::string>& permission2 = std::nullopt,
                            const std::optional<std::string>& permission3 = std::nullopt);
    void RefreshPermissionsList(PermissionsCallback onPermissionsRefreshed);

    // The SDK the manager drives; set before the component wakes. Owned.
    void SetNetwork(std::unique_ptr<Platform::SocialNetwork> network);
    Platform::SocialNetwork* Network() const { return network_.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Platform::SocialNetwork> network_;
};

}  // namespace Zelkor::Social
