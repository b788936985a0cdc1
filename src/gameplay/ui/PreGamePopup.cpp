/*
 * Waits for one particular popup to close and then starts a run. OnEnable subscribes and the token
 * records it: 0 means no subscription, so every teardown path can call StopListening, even twice.
 */
#include "gameplay/ui/PreGamePopup.h"

#include <optional>

#include "gameplay/Game.h"
#include "ui/UIManager.h"
#include "ui/ZelkorMenu.h"

namespace Zelkor::Gameplay::UI {

void PreGamePopup::Start() {
    if (std::optional<Zelkor::UI::Menu> enclosing = Zelkor::UI::ZelkorMenu::MenuAbove(gameObject()))
        popup = *enclosing;
}

void PreGamePopup::OnEnable() {
    StopListening();
    hiddenToken_ = Zelkor::UI::UIManager::OnPopupHidden.Add(
        [this](Zelkor::UI::Menu hidden) { OnPopupHidden(hidden); });
}

void PreGamePopup::OnDisable() {
    StopListening();
}

void PreGamePopup::OnDestroy() {
    StopListening();
}

void PreGamePopup::OnPopupHidden(Zelkor::UI::Menu hidden) {
    if (hidden != popup) return;
    // Unsubscribing first makes this happen once: hiding the popup again starts no further run
    // until the component is re-enabled.
    StopListening();
    if (Game::instance != nullptr) Game::instance->StartNewGame();
}

void PreGamePopup::StopListening() {
    if (hiddenToken_ == 0) return;
    Zelkor::UI::UIManager::OnPopupHidden.Remove(hiddenToken_);
    hiddenToken_ = 0;
}

}  // namespace Zelkor::Gameplay::UI
