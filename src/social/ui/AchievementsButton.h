#pragma once

#include "social/ui/SocialLoginButton.h"
#include "ui/IDrawable.h"

namespace Zelkor::Social::UI {

// Opens the games service's achievements screen. Drawn while the games service exists.
class AchievementsButton : public SocialLoginButton, public Zelkor::UI::IDrawable {
public:
    void SocialAction() override;
    bool ShouldDraw() override;
    void OnDraw() override {}
};

}  // namespace Zelkor::Social::UI
