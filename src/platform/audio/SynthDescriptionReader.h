#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/SynthDescription.h"

namespace Platform {

// Reads synth descriptions from JSON text. The keys are the fields of SynthDescription,
// SynthLayer, SynthEnvelope and SynthNote, with the same names and defaults:
//
//   {"name": "jump", "volume": 0.8, "layers": [
//     {"waveform": "square", "duty": 0.25, "sweep": 12,
//      "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0.5, "release": 0.05},
//      "notes": [{"start": 0, "duration": 0.15, "frequency": "C5"}]}]}
//
// "waveform" is one of "sine", "square", "triangle", "saw", "noise"; a note's
// "frequency" and "frequencyEnd" are Hz or note names ("F#4"). Every value is checked as
// AudioSynth::Validate does. Failures are FormatException naming the field: a key that
// is not known, a value of the wrong type, a missing name, a value out of range.
class SynthDescriptionReader {
public:
    // One description: a JSON object.
    static SynthDescription Parse(std::string_view json);
    // Several: a JSON array of description objects, names unique.
    static std::vector<SynthDescription> ParseList(std::string_view json);
};

}  // namespace Platform
