#pragma once

namespace Platform {

// The global listener volume of the current runtime's audio (0..1): every audio player
// that does not ignore it is heard at its own volume times this one.
class AudioListener {
public:
    static float volume();
    // Clamped to 0..1; applies at once to the sounds playing.
    static void SetVolume(float volume);
};

}  // namespace Platform
