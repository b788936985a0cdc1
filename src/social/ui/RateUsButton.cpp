/*
 * Opens the store page on a click and records in the player state that the game was rated. Awake
 * binds the click, so a button component must already be on the same object by then.
 */
#include "social/ui/RateUsButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace Zelkor::Social::UI {

void RateUsButton::Awake() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The rate-us button \"" + gameObject().name() + "\" has no button");
        return;
    }
    button->onClick().Add([this] { OnClick(); });
}

void RateUsButton::OnClick() {
    const std::string& store = Platform::Settings::Current().StoreUrl();
    if (store.empty()) {
        Platform::Log::Warning("Rate us: no store page is set (the store_url setting)");
    } else {
        Platform::Device::OpenURL(store);
    }
    GameState* state = GameState::instance.get();
    // Once the flag is set, later clicks still open the page but no longer write a save.
    if (state == nullptr || state->RatedGame) return;
    state->RatedGame = true;
    GameStateManager::Save();
}

}  // namespace Zelkor::Social::UI
