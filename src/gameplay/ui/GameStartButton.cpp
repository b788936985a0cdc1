/*
 * Wires a button click to a new run and throws at start when the button is missing.
 */
#include "gameplay/ui/GameStartButton.h"

#include "gameplay/Game.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Gameplay::UI {

void GameStartButton::Start() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("GameStartButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    // The game is looked up at each click, so it may be created or replaced after this binding.
    button->onClick().Add([] {
        if (Game::instance != nullptr) Game::instance->StartNewGame();
    });
}

}  // namespace Zelkor::Gameplay::UI
