#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthDescription.h"
#include "platform/audio/SynthNote.h"

namespace Platform {

// Builds clips from descriptions (tones, noise, envelopes, glides, layers and note
// sequences), so the game's sounds and music need no sound files. The result depends on
// the description alone.
class AudioSynth {
public:
    // The longest clip a description may ask for, in seconds.
    static constexpr double kMaximumSeconds = 600;

    // A mono float clip named after the description, its samples rendered on their first
    // use (see AudioClip::CreateDeferred). Throws FormatException naming the
    // field at fault when the description is not valid (see Validate).
    static std::shared_ptr<const AudioClip> Build(const SynthDescription& description);

    // Throws FormatException "synth "<name>": <field>: <problem>" for the first value out
    // of range: an empty name or no notes, a sample rate outside 8000..192000, a tempo,
    // duration or note length that is not positive, a negative volume, start or envelope
    // time, a sustain or duty outside its range, a pitch that is not positive (outside
    // noise layers) or not below half the sample rate, a bad sequence token, or a clip
    // longer than kMaximumSeconds.
    static void Validate(const SynthDescription& description);

    // The frequency in Hz of a note name: a letter A..G, an optional '#' or 'b' and an
    // octave -1..9 ("A4" is 440 Hz, "C4" middle C). Throws FormatException otherwise.
    static float NoteFrequency(std::string_view name);

    // The notes of a sequence (see SynthLayer), starting at beat 0, rests left out.
    // A hit ("x") has frequency 0. Throws FormatException naming the bad token.
    static std::vector<SynthNote> ParseSequence(std::string_view sequence);
};

}  // namespace Platform
