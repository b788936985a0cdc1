/*
 * Reads the sound switch from the current GameState, which must exist, and leaves flipping it to
 * AudioManager, keeping no copy here.
 */
#include "audio/ui/SoundButton.h"

#include "audio/AudioManager.h"
#include "platform/core/Exceptions.h"
#include "state/GameState.h"

namespace Zelkor::Audio::UI {

bool SoundButton::IsOn() const {
    if (!GameState::instance) {
        throw Platform::NullValueException("SoundButton needs a current GameState");
    }
    return GameState::instance->IsSoundEnabled;
}

void SoundButton::Toggle() {
    AudioManager::ToggleSound();
}

}  // namespace Zelkor::Audio::UI
