#include "social/ui/FacebookLoginRewardUI.h"

#include "social/FacebookManager.h"
#include "state/GameState.h"

namespace Zelkor::Social::UI {

bool FacebookLoginRewardUI::ShouldDraw() {
    const GameState* state = GameState::instance.get();
    return DrawableBase::ShouldDraw() && state != nullptr && state->GiveRewardToFacebookLogin &&
           FacebookManager::instance != nullptr && !FacebookManager::LoggedIn();
}

}  // namespace Zelkor::Social::UI
