#pragma once

namespace Platform {

// One note of a synthesized layer. Times are in beats of the description's tempo (at the
// default tempo of 60 a beat is a second). The pitch glides from `frequency` to
// `frequencyEnd` (Hz) over the note's duration, evenly in musical pitch; a
// `frequencyEnd` of 0 means no glide of its own (the layer's sweep applies). Noise
// layers ignore the pitch.
struct SynthNote {
    float start = 0;
    float duration = 1;
    float frequency = 440;
    float frequencyEnd = 0;
    float volume = 1;
};

}  // namespace Platform
