/*
 * Hands the component's sound to AudioManager whenever PlaySound is called.
 */
#include "audio/ui/SoundPlayer.h"

#include "audio/AudioManager.h"

namespace Zelkor::Audio::UI {

void SoundPlayer::PlaySound() {
    AudioManager::PlayClip(sound);
}

}  // namespace Zelkor::Audio::UI
