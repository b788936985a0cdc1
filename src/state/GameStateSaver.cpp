#include "state/GameStateSaver.h"

#include "platform/scene/Runtime.h"
#include "state/GameStateManager.h"

namespace Zelkor {

void GameStateSaver::Awake() {
    Platform::Runtime::Current().DontDestroyOnLoad(&gameObject());
}

void GameStateSaver::Update() {
    GameStateManager::PollSaves();
}

void GameStateSaver::OnApplicationPause(bool paused) {
    // The process may end while in the background: the save is on disk before it goes.
    if (paused) {
        GameStateManager::Save();
        GameStateManager::Flush();
    }
}

void GameStateSaver::OnApplicationQuit() {
    GameStateManager::Save();
    GameStateManager::Flush();
}

}  // namespace Zelkor
