/*
 * Shows a reward hint while the reward is unpaid and the player is logged out. ShouldDraw tests
 * those conditions, OnDraw writes the amount into the text, and a handler held from OnEnable to
 * OnDisable hides the hint at log-in.
 */
#include "social/ui/FacebookLoginRewardUI.h"

#include "gameplay/GameEngine.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "social/FacebookManager.h"
#include "state/GameState.h"

namespace Zelkor::Social::UI {

void FacebookLoginRewardUI::Awake() {
    DrawableBase::Awake();
    text_ = GetComponent<Platform::Text>();
}

bool FacebookLoginRewardUI::ShouldDraw() {
    const GameState* state = GameState::instance.get();
    // The manager must exist as well, since without it there is nothing to log in to.
    return DrawableBase::ShouldDraw() && state != nullptr && state->GiveRewardToFacebookLogin &&
           FacebookManager::instance != nullptr && !FacebookManager::LoggedIn();
}

void FacebookLoginRewardUI::OnDraw() {
    // The text is optional: a hint without one, or without a format, is still shown with its
    // content unchanged.
    if (text_ == nullptr || format.empty() || Product::GameEngine::instance == nullptr) return;
    // Works on a copy so that `format` keeps its placeholder for the next draw: "+{0}" with a
    // reward of 50 shows "+50".
    std::string shown = format;
    const std::size_t at = shown.find("{0}");
    if (at != std::string::npos)
        shown.replace(at, 3, std::to_string(Product::GameEngine::instance->facebookLoginReward));
    text_->SetText(shown);
}

}  // namespace Zelkor::Social::UI

namespace Zelkor::Social::UI {

// Hides on the log-in itself and not on the reward flag, which may still be set when this handler
// runs.
void FacebookLoginRewardUI::OnEnable() {
    // The engine pays the reward on the same notification, before or after this handler.
    if (loggedIn_ == 0)
        loggedIn_ = FacebookManager::OnLoggedIn.Add([this] { gameObject().SetActive(false); });
}

void FacebookLoginRewardUI::OnDisable() {
    // Removed while hidden; the zeroed token lets the next OnEnable subscribe again.
    if (loggedIn_ != 0) FacebookManager::OnLoggedIn.Remove(loggedIn_);
    loggedIn_ = 0;
}

}  // namespace Zelkor::Social::UI
