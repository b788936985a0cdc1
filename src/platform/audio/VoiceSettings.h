#pragma once

#include <cstdint>

namespace Platform {

// Names one sound started on a mixer. Every start (on any mixer) gets a new handle, so a
// handle of a sound that ended never reaches a later sound. 0 is no sound.
using VoiceHandle = std::uint64_t;

// How a mixer plays one sound. The loudness heard is `volume` (0..1) times the listener
// volume (unless `ignoreListenerVolume`), or 0 while `muted`.
struct VoiceSettings {
    float volume = 1;
    bool loop = false;
    bool muted = false;
    bool ignoreListenerVolume = false;
};

}  // namespace Platform
