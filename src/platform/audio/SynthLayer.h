#pragma once

#include <string>
#include <vector>

#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthNote.h"

namespace Platform {

// One instrument of a synthesized sound: a waveform played for each of its notes with
// its envelope, optionally through a one-pole low-pass filter. Layers are mixed together.
// Its notes are `notes` and the notes written in `sequence`: tokens separated by spaces,
// played back to back from the layer's start, each PITCH[:BEATS[:VOLUME]] where PITCH is a
// note name ("C4", "F#3", "Bb2"), a frequency in Hz ("261.6"), "x" for a hit without
// pitch (noise) or "R" / "-" for a rest; BEATS defaults to 1 and VOLUME to 1.
struct SynthLayer {
    enum class Waveform { Sine, Square, Triangle, Saw, Noise };

    Waveform waveform = Waveform::Sine;
    float volume = 1;
    // Offset of every note of the layer, in beats.
    float start = 0;
    // Fraction of a square wave's period spent high (0..1, exclusive).
    float duty = 0.5f;
    // Cut-off of the low-pass filter in Hz; 0 leaves the layer unfiltered.
    float lowPass = 0;
    // Pitch glide over each note without a `frequencyEnd`, in semitones (+12: an octave
    // up by the note's end).
    float sweep = 0;
    SynthEnvelope envelope;
    std::vector<SynthNote> notes;
    std::string sequence;
};

}  // namespace Platform
