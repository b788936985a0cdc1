#pragma once

#include <memory>
#include <string>

#include "ui/DrawableBase.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Zelkor::Social::UI {

// A button that logs in to an online service, or out while logged in, showing which it
// will do: its image (and the text of its child "Label", when it has one) follows the
// log-in state each time it is drawn. Hidden while its service is absent, and while
// logged in when `hideWhenLoggedIn`.
class LoginToggleButton : public Zelkor::UI::DrawableBase {
public:
    // Scene values. The image while logged out (taken from the button's own image when
    // it is created and `logoutImage` is set) and while logged in.
    std::shared_ptr<const Platform::Sprite> loginImage;
    std::shared_ptr<const Platform::Sprite> logoutImage;
    // The label's text while logged out and while logged in (kept as it is when empty).
    std::string loginText;
    std::string logoutText;
    bool hideWhenLoggedIn = false;

    virtual bool isLoggedIn() const = 0;
    // Whether the service is there to log in to.
    virtual bool isAvailable() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;

    // Logs out while logged in, else logs in.
    void OnClick();
    // Hides it for good.
    void Disable();
    // The image and the label for the current log-in state.
    void RefreshImage();

    void Awake() override;
    void Start() override;
    bool ShouldDraw() override;
    void OnDraw() override;

private:
    Platform::Image* image_ = nullptr;
    Platform::Text* label_ = nullptr;
};

}  // namespace Zelkor::Social::UI
