#include "audio/ui/ClickSound.h"

#include "audio/AudioManager.h"
#include "platform/canvas/Button.h"

namespace Zelkor::Audio::UI {

void ClickSound::Awake() {
    // The button lives and dies with this object, so the subscription needs no removal.
    if (auto* button = GetComponent<Platform::Button>()) button->onClick().Add([this] { Play(); });
}

void ClickSound::Play() {
    if (sound.clip == nullptr) {
        AudioManager::PlayClick();
    } else {
        AudioManager::PlayClip(sound);
    }
}

}  // namespace Zelkor::Audio::UI
