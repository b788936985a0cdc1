#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace Zelkor::Audio {

// A sound clip with the volume it is played at (0..1), as the scene sets them.
struct AdjustableAudioClip {
    float volume = 1;
    std::shared_ptr<const Platform::AudioClip> clip;
};

}  // namespace Zelkor::Audio
