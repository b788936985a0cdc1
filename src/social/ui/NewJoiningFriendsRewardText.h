#pragma once

#include "social/ui/NewJoiningFriendsCountText.h"
#include "ui/IDrawable.h"

namespace Product::UI {

// The gems for the newly joined friends (GameShop.GEMS_FOR_JOINED_FRIEND each), paid when
// the text is shown with friends not yet rewarded: once, with the friends then counted as
// seen, in one save, counted as earned and offered to the coins achievements. Always
// drawn.
class NewJoiningFriendsRewardText : public NewJoiningFriendsCountText, public Zelkor::UI::IDrawable {
public:
    // Pays the reward for the friends playing above the most ever seen; nothing when none
    // are new. The gems paid.
    static unsigned PayReward();

    int GetValue() override;
    void OnEnable() override;
    bool ShouldDraw() override;
    void OnDraw() override;
};

}  // namespace Product::UI
