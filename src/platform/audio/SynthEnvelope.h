#pragma once

namespace Platform {

// The loudness shape of one synthesized note, in seconds: it rises from 0 to 1 over
// `attack`, falls to `sustain` (0..1) over `decay`, holds until the note's duration ends,
// then falls from wherever it is to 0 over `release`. A note sounds for its duration plus
// the release.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.02f;

    // The level `t` seconds after the start of a note held for `duration` seconds.
    float Level(double t, double duration) const;
};

}  // namespace Platform
