/*
 * Asks the games service for its leaderboard screen, naming one board only when an id is set and
 * the player is logged in.
 */
#include "social/ui/LeaderboardButton.h"

#include "platform/services/GamesService.h"
#include "social/GooglePlayManager.h"
#include "social/SocialConfig.h"

namespace Zelkor::Social::UI {

LeaderboardButton::LeaderboardButton() : googleLeaderboardId(SocialConfig::DEFAULT_LEADERBOARD()) {}

void LeaderboardButton::Start() {
    if (!GamesAvailable()) googleLeaderboardId.reset();
    SocialLoginButton::Start();
}

void LeaderboardButton::SocialAction() {
    if (!GamesAvailable()) return;
    Platform::GamesService& service = *GooglePlayManager::instance->Service();
    // An empty id counts as none, so the service is never asked for a board without a name.
    if (!googleLeaderboardId || googleLeaderboardId->empty() || !GooglePlayManager::LoggedIn()) {
        service.ShowLeaderboardsScreen(std::nullopt);
    } else {
        service.ShowLeaderboardsScreen(googleLeaderboardId);
    }
}

bool LeaderboardButton::ShouldDraw() { return GamesAvailable(); }

}  // namespace Zelkor::Social::UI
