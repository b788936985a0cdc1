/*
 * Marks the first click in the current player state and saves it at once.
 */
#include "ui/LikeUsButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Zelkor::UI {

void LikeUsButton::Awake() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The like-us button \"" + gameObject().name() + "\" has no button");
        return;
    }
    button->onClick().Add([this] { OnClick(); });
}

void LikeUsButton::OnClick() {
    GameState* state = GameState::instance.get();
    // Returning when the flag is already set spares a save on each later click; with no state
    // there is nothing to mark.
    if (state == nullptr || state->OpenedFacebook) return;
    state->OpenedFacebook = true;
    GameStateManager::Save();
}

}  // namespace Zelkor::UI
