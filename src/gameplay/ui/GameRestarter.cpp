/*
 * Drawing its screen resets the existing game; without one nothing happens.
 */
#include "gameplay/ui/GameRestarter.h"

#include "gameplay/Game.h"

namespace Zelkor::Gameplay::UI {

void GameRestarter::OnDraw() {
    if (Game::instance != nullptr) Game::instance->ResetGame();
}

}  // namespace Zelkor::Gameplay::UI
