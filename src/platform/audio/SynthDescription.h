#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthLayer.h"

namespace Platform {

// How to build one clip: layers of notes mixed together, scaled by `volume` and clamped
// to -1..1. Times are in beats (`tempo` beats a minute; 60 makes them seconds). The clip
// lasts `length` beats, or, when `length` is 0, until the last note's release ends. With
// `loop`, whatever sounds past the length wraps round to the start, so a looping track
// has no gap or click at its seam. Noise comes from a generator seeded with `seed`, so a
// description always builds the same samples.
struct SynthDescription {
    std::string name;
    int sampleRate = AudioClip::kDefaultSampleRate;
    float tempo = 60;
    float length = 0;
    bool loop = false;
    float volume = 1;
    std::uint32_t seed = 1;
    std::vector<SynthLayer> layers;
};

}  // namespace Platform
