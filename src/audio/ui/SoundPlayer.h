#pragma once

#include "audio/AdjustableAudioClip.h"
#include "platform/scene/Component.h"

namespace Zelkor::Audio::UI {

// A sound a screen plays when it asks (from an animation, for example).
class SoundPlayer : public Platform::Component {
public:
    // Set in the scene.
    AdjustableAudioClip sound;

    // Plays `sound` through the audio manager.
    void PlaySound();
};

}  // namespace Zelkor::Audio::UI
