#include "social/GooglePlayManager.h"

#include <utility>

#include "platform/services/GamesService.h"

// Placeholder bodies: the games-service work replaces them.
namespace Zelkor::Social {

GooglePlayManager* GooglePlayManager::instance = nullptr;
Platform::Event<> GooglePlayManager::OnLoggedIn;
Platform::Event<> GooglePlayManager::OnLoggedOut;

bool GooglePlayManager::isLoggedIn() const { return service_ && service_->IsSignedIn(); }
std::optional<std::string> GooglePlayManager::userId() const { return std::nullopt; }
std::optional<std::string> GooglePlayManager::userName() const { return std::nullopt; }
bool GooglePlayManager::LoggedIn() { return instance != nullptr && instance->isLoggedIn(); }
void GooglePlayManager::Login() {}
void GooglePlayManager::Logout() {}
void GooglePlayManager::UnlockAchievement(const std::string&) {}
void GooglePlayManager::RevealAchievement(const std::string&) {}
void GooglePlayManager::IncrementAchievement(const std::string&, int) {}
void GooglePlayManager::PostScore(long long, const std::optional<std::string>&) {}
void GooglePlayManager::LoginCallback(bool) {}
void GooglePlayManager::SetService(std::unique_ptr<Platform::GamesService> service) {
    service_ = std::move(service);
}
void GooglePlayManager::Awake() { instance = this; }
void GooglePlayManager::Start() {}
void GooglePlayManager::Update() {}
void GooglePlayManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Zelkor::Social
