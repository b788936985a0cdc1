#pragma once

#include "ui/DrawableBase.h"

namespace Zelkor::Social::UI {

// The hint of the social network's log-in reward: shown while the reward is still to be
// paid (GameState.GiveRewardToFacebookLogin) and the network is there to log in to.
class FacebookLoginRewardUI : public Zelkor::UI::DrawableBase {
public:
    bool ShouldDraw() override;
};

}  // namespace Zelkor::Social::UI
