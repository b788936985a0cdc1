#pragma once

#include <string>

#include "platform/core/Event.h"
#include "ui/DrawableBase.h"

namespace Platform {
class Text;
}

namespace Zelkor::Social::UI {

// The hint of the social network's log-in reward: shown while the reward is still to be
// paid (GameState.GiveRewardToFacebookLogin) and the network is there to log in to. With
// a `format` and a text on its object it tells the reward: {0} becomes the coins the
// first log-in pays (GameEngine.facebookLoginReward). Paid while it is shown, it hides.
class FacebookLoginRewardUI : public Zelkor::UI::DrawableBase {
public:
    // Scene value; empty leaves the text as it is.
    std::string format;

    void Awake() override;
    bool ShouldDraw() override;
    void OnDraw() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Text* text_ = nullptr;
    Platform::EventToken loggedIn_ = 0;
};

}  // namespace Zelkor::Social::UI
