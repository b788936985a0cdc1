/*
 * Keeps the generic part of a run: whether one exists, when it began and how long it lasted, with
 * the object's active flag as the single record of a run in progress.
 */
#include "gameplay/Game.h"

#include "gameplay/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "state/GameState.h"
#include "ui/UIManager.h"

namespace Zelkor::Gameplay {

Game* Game::instance = nullptr;

bool Game::hasStarted() const {
    return gameObject().activeSelf();
}

void Game::Awake() {
    instance = this;
    // The menu manager shows the game stage by whether a run exists.
    Zelkor::UI::UIManager::SetRunExistsCheck(
        [] { return instance != nullptr && instance->hasStarted(); });
    // No run exists until StartNewGame.
    gameObject().SetActive(false);
}

void Game::OnDestroy() {
    // If another game has taken over `instance`, its pointer and its run check must survive.
    if (instance != this) return;
    instance = nullptr;
    Zelkor::UI::UIManager::SetRunExistsCheck({});
}

void Game::ResetGame() {
    gameObject().SetActive(false);
    Engine::OnGameUnpaused();
}

void Game::StartNewGame() {
    // Virtual: a derived class's reset runs here, before the object is activated and the start
    // time taken.
    ResetGame();
    gameObject().SetActive(true);
    startTime = static_cast<float>(Platform::Time::time());
    if (GameState::instance) GameState::instance->Games += 1;
}

void Game::OnGameOver() {
    gameObject().SetActive(false);
    // A run started at 12.5 and ended at 72.5 lasts 60 seconds.
    lastGameDuration = Platform::Time::time() - startTime;
}

}  // namespace Zelkor::Gameplay
