#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceSettings.h"

namespace Platform {

// One sound a mixer is playing (or holds paused) on one of its voices.
struct MixerVoice {
    VoiceHandle handle = 0;
    std::size_t voice = 0;  // which of the mixer's voices
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    bool paused = false;
    double position = 0;  // seconds into the clip
    // Started since the mixer last advanced: it starts counting at the next advance.
    bool fresh = true;
    std::uint64_t order = 0;  // start order, for taking over the oldest voice
};

}  // namespace Platform
