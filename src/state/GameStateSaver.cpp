/*
 * Both callbacks go straight to GameStateManager::Save, resuming saves nothing, and Awake keeps
 * the object across scene loads so they keep arriving.
 */
#include "state/GameStateSaver.h"

#include "platform/scene/Runtime.h"
#include "state/GameStateManager.h"

namespace Zelkor {

void GameStateSaver::Awake() {
    Platform::Runtime::Current().DontDestroyOnLoad(&gameObject());
}

void GameStateSaver::OnApplicationPause(bool paused) {
    if (paused) GameStateManager::Save();
}

void GameStateSaver::OnApplicationQuit() {
    GameStateManager::Save();
}

}  // namespace Zelkor
