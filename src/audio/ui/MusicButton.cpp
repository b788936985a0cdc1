/*
 * Reads the music switch from the current GameState, which must exist, and leaves flipping it to
 * AudioManager, keeping no copy here.
 */
#include "audio/ui/MusicButton.h"

#include "audio/AudioManager.h"
#include "platform/core/Exceptions.h"
#include "state/GameState.h"

namespace Zelkor::Audio::UI {

bool MusicButton::IsOn() const {
    if (!GameState::instance) {
        throw Platform::NullValueException("MusicButton needs a current GameState");
    }
    return GameState::instance->IsMusicEnabled;
}

void MusicButton::Toggle() {
    AudioManager::ToggleMusic();
}

}  // namespace Zelkor::Audio::UI
