/*
 * Ties a run to its menu's visibility: OnDraw resumes or begins it, OnDisable pauses it, and both
 * decide through RunExists.
 */
#include "gameplay/ui/GameStarter.h"

#include "gameplay/Engine.h"
#include "gameplay/Game.h"

namespace Zelkor::Gameplay::UI {

namespace {

bool RunExists() {
    return Game::instance != nullptr && Game::instance->hasStarted();
}

}  // namespace

void GameStarter::OnDraw() {
    if (RunExists()) {
        Engine::OnGameUnpaused();
        return;
    }
    if (Game::instance == nullptr) return;
    // The reset comes first, so it cannot undo the run started next.
    Game::instance->ResetGame();
    ActualStartGame();
}

void GameStarter::OnDisable() {
    if (RunExists()) Engine::OnGamePaused();
}

void GameStarter::ActualStartGame() {
    if (Game::instance != nullptr) Game::instance->StartNewGame();
}

}  // namespace Zelkor::Gameplay::UI
