#include "social/FacebookManager.h"

#include <utility>

#include "platform/services/SocialNetwork.h"

// Placeholder bodies: the social-network work replaces them.
namespace Zelkor::Social {

FacebookManager* FacebookManager::instance = nullptr;
Platform::Event<> FacebookManager::OnLoggedIn;
Platform::Event<> FacebookManager::OnLoggedOut;
std::vector<std::string> FacebookManager::grantedPermissions;

std::string FacebookManager::userId() const { return network_ ? network_->UserId() : std::string(); }
bool FacebookManager::isLoggedIn() const { return network_ && network_->IsLoggedIn(); }
std::string FacebookManager::CurrentUserId() { return instance ? instance->userId() : std::string(); }
bool FacebookManager::LoggedIn() { return instance != nullptr && instance->isLoggedIn(); }
void FacebookManager::Login() {}
void FacebookManager::Logout() {}
void FacebookManager::RequestPermissions(const std::optional<std::string>&, PermissionsCallback,
                                         const std::optional<std::string>&,
                                         const std::optional<std::string>&) {}
void FacebookManager::RefreshPermissionsList(PermissionsCallback) {}
void FacebookManager::SetNetwork(std::unique_ptr<Platform::SocialNetwork> network) {
    network_ = std::move(network);
}
void FacebookManager::Awake() { instance = this; }
void FacebookManager::Update() {}
void FacebookManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Social
