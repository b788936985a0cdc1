#pragma once

#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "platform/scene/Component.h"

namespace Zelkor::Audio {

// A set of alternative sounds for one event, of which each play picks one at random.
class SoundPool : public Platform::Component {
public:
    // Set in the scene.
    std::vector<AdjustableAudioClip> clips;

    // Plays the only clip, or one chosen uniformly at random, through the audio manager.
    // An empty pool is an IndexOutOfRangeException.
    void Play();
};

}  // namespace Zelkor::Audio
