/*
 * Forwards the listener volume to the current AudioSystem, so no value is kept here.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace Platform {

float AudioListener::volume() {
    return AudioSystem::Current().listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetListenerVolume(volume);
}

}  // namespace Platform
