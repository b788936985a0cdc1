#pragma once

#include <vector>

#include "audio/AdjustableAudioClip.h"
#include "content/SceneValues.h"

namespace Content {

// The clips of the scene values' sounds, synthesized from their assets on first use.
class SoundClips {
public:
    static Zelkor::Audio::AdjustableAudioClip Clip(const SceneValues::Sound& sound);
    static std::vector<Zelkor::Audio::AdjustableAudioClip> Clips(
        const std::vector<SceneValues::Sound>& sounds);
};

}  // namespace Content
