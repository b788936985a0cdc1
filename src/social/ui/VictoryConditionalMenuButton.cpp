/*
 * Picks the conditional menu for a completed level; otherwise asking has a side effect, as it
 * calls for the challenger popup.
 */
#include "social/ui/VictoryConditionalMenuButton.h"

#include "gameplay/GameEngine.h"
#include "gameplay/GameImpl.h"

namespace Product::UI {

bool VictoryConditionalMenuButton::Condition() {
    if (GameImpl::instance != nullptr && GameImpl::instance->completedLevel) return true;
    if (GameEngine::instance != nullptr) GameEngine::instance->SetChallengerInterstitialPopup();
    return false;
}

}  // namespace Product::UI
