#pragma once

#include <optional>
#include <string>

#include "social/ui/SocialLoginButton.h"
#include "ui/IDrawable.h"

namespace Zelkor::Social::UI {

// Opens the games service's leaderboard screen: the one of googleLeaderboardId while
// signed in, every leaderboard otherwise. Drawn while the games service exists.
class LeaderboardButton : public SocialLoginButton, public Zelkor::UI::IDrawable {
public:
    // The best-score leaderboard unless set; cleared at start without the service.
    std::optional<std::string> googleLeaderboardId;

    LeaderboardButton();

    void Start() override;
    void SocialAction() override;
    bool ShouldDraw() override;
    void OnDraw() override {}
};

}  // namespace Zelkor::Social::UI
