/*
 * Keeps a button's picture and label in step with the log-in state its subclass reports, and turns
 * a click into the subclass's Login or Logout. Awake finds the image and label, Start binds the
 * click, and drawing goes through RefreshImage. The state is asked for again at each draw and
 * click and is not stored here.
 */
#include "social/ui/LoginToggleButton.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Social::UI {

void LoginToggleButton::Awake() {
    DrawableBase::Awake();
    image_ = GetComponent<Platform::Image>();
    // Replaces any loginImage set in the scene, but only when there is a logoutImage to swap with.
    if (image_ != nullptr && logoutImage) loginImage = image_->sprite();
    if (Platform::GameObject* child = gameObject().FindChild("Label"))
        label_ = child->GetComponent<Platform::Text>();
}

void LoginToggleButton::Start() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The log-in button \"" + gameObject().name() + "\" has no button");
        return;
    }
    button->onClick().Add([this] { OnClick(); });
}

bool LoginToggleButton::ShouldDraw() {
    return DrawableBase::ShouldDraw() && isAvailable() && (!hideWhenLoggedIn || !isLoggedIn());
}

void LoginToggleButton::OnDraw() {
    RefreshImage();
}

void LoginToggleButton::RefreshImage() {
    const bool loggedIn = isLoggedIn();
    if (image_ != nullptr) {
        if (loggedIn && logoutImage) {
            image_->SetSprite(logoutImage);
        } else if (!loggedIn && loginImage) {
            image_->SetSprite(loginImage);
        }
    }
    const std::string& text = loggedIn ? logoutText : loginText;
    // Leaving the text alone when empty keeps the label written in the scene.
    if (label_ != nullptr && !text.empty()) label_->SetText(text);
}

void LoginToggleButton::OnClick() {
    if (!isAvailable()) return;
    if (isLoggedIn()) {
        Logout();
    } else {
        Login();
    }
}

void LoginToggleButton::Disable() {
    isEnabled = false;
    gameObject().SetActive(false);
}

}  // namespace Zelkor::Social::UI
