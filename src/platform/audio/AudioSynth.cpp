/*
 * Turns a SynthDescription into a mono clip by adding up generated waveforms, and reads note names
 * and sequences. Build runs Validate first, because later steps divide by the tempo and rely on
 * the checked ranges; it then fixes the frame count with ClipFrames and leaves Render until the
 * samples are needed. All three get a layer's notes from NotesOf, and ClipFrames and RenderNote
 * both place them with NoteSpan, so length and sound agree. Problems in a description are thrown
 * as FormatException naming the synth and the field.
 */
#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <system_error>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

constexpr int kMinimumSampleRate = 8000;
constexpr int kMaximumSampleRate = 192000;
constexpr float kMaximumSweep = 96;  // semitones, eight octaves

// The cast to float gives the short form of values that began as floats: 0.1f widened to double
// prints as 0.1, not 0.10000000149011612.
std::string Number(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

[[noreturn]] void Reject(const SynthDescription& d, const std::string& field,
                         const std::string& problem) {
    throw FormatException("synth \"" + d.name + "\": " + field + ": " + problem);
}

// A note of a layer with where it came from, for messages.
struct PlacedNote {
    SynthNote note;
    std::string field;  // "layers[0].notes[2]" or "layers[0].sequence: token 3"
    bool sequenced = false;
};

// The field of a note's member as messages name it (a token has its members in its text).
std::string Field(const PlacedNote& p, const char* member) {
    return p.sequenced ? p.field : p.field + "." + member;
}

struct Token {
    SynthNote note;
    std::size_t number;
};

std::vector<Token> ParseTokens(std::string_view sequence);

// Lists the layer's written notes first, then those of its sequence. The order must stay the same
// between calls, since a note's index here goes into its noise seed. An empty result is left for
// Validate to refuse.
std::vector<PlacedNote> NotesOf(const SynthDescription& d, const SynthLayer& layer,
                                const std::string& layerField) {
    std::vector<PlacedNote> placed;
    for (std::size_t i = 0; i < layer.notes.size(); ++i) {
        placed.push_back({layer.notes[i], layerField + ".notes[" + std::to_string(i) + "]"});
    }
    if (!layer.sequence.empty()) {
        std::vector<Token> tokens;
        try {
            tokens = ParseTokens(layer.sequence);
        } catch (const FormatException& bad) {
            Reject(d, layerField + ".sequence", bad.what());
        }
        for (const Token& token : tokens) {
            placed.push_back({token.note,
                              layerField + ".sequence: token " + std::to_string(token.number),
                              true});
        }
    }
    return placed;
}

void CheckFinite(const SynthDescription& d, const std::string& field, float value) {
    // NaN compares false with everything, so the range checks that follow a call to this one would
    // let it through.
    if (!std::isfinite(value)) Reject(d, field, "is not a finite number");
}

void CheckAtLeastZero(const SynthDescription& d, const std::string& field, float value) {
    CheckFinite(d, field, value);
    if (value < 0) Reject(d, field, "must not be negative (is " + Number(value) + ")");
}

void CheckAboveZero(const SynthDescription& d, const std::string& field, float value) {
    CheckFinite(d, field, value);
    if (value <= 0) Reject(d, field, "must be above 0 (is " + Number(value) + ")");
}

void CheckPitch(const SynthDescription& d, const std::string& field, double hz) {
    if (!std::isfinite(hz) || hz <= 0) {
        Reject(d, field, "must be a pitch above 0 Hz (is " + Number(hz) + ")");
    }
    // A sampled tone above half the rate would fold back to a lower pitch. At 44100 Hz the limit
    // is 22050, itself refused.
    if (hz >= d.sampleRate / 2.0) {
        Reject(d, field,
               Number(hz) + " Hz is not below half the sample rate (" +
                   std::to_string(d.sampleRate / 2) + " Hz)");
    }
}

double SweepFactor(const SynthLayer& layer) {
    return std::pow(2.0, layer.sweep / 12.0);
}

double EndFrequency(const SynthLayer& layer, const SynthNote& note) {
    // A note's own end pitch wins over the layer's sweep, where 12 semitones double the frequency
    // and -12 halve it.
    return note.frequencyEnd > 0 ? note.frequencyEnd : note.frequency * SweepFactor(layer);
}

// Start and end of the whole clip, in samples.
struct Span {
    // The first sample of a note and how many it sounds for, release included.
    std::int64_t first;
    std::int64_t count;
};

// Starts and durations are in beats, the release in seconds. At tempo 120 a beat is 0.5 s, so at
// 44100 Hz a note at beat 1 lasting 1 beat, with a release of 0.1 s, runs from 22050 to 48510:
// 26460 samples. Even the shortest note gets 1.
Span NoteSpan(const SynthDescription& d, const SynthLayer& layer, const SynthNote& note) {
    double beat = 60.0 / d.tempo;
    double start = (layer.start + note.start) * beat;
    double end = start + note.duration * beat + layer.envelope.release;
    std::int64_t first = std::llround(start * d.sampleRate);
    return {first, std::max<std::int64_t>(1, std::llround(end * d.sampleRate) - first)};
}

std::int64_t ClipFrames(const SynthDescription& d) {
    // A set length is in beats and decides alone; notes that run past it are cut or, in a loop,
    // wrapped by RenderNote. With 0 the clip ends with its last sounding note.
    if (d.length > 0) return std::llround(d.length * (60.0 / d.tempo) * d.sampleRate);
    std::int64_t end = 0;
    for (std::size_t l = 0; l < d.layers.size(); ++l) {
        const SynthLayer& layer = d.layers[l];
        for (const PlacedNote& p : NotesOf(d, layer, "layers[" + std::to_string(l) + "]")) {
            Span span = NoteSpan(d, layer, p.note);
            end = std::max(end, span.first + span.count);
        }
    }
    return end;
}

// A small deterministic generator for noise (SplitMix64).
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed) {}
    double Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0;  // [-1, 1)
    }

private:
    std::uint64_t state_;
};

// `phase` must be in 0..1 with 1 excluded, as RenderNote keeps it. Square is high for the first
// `duty` of a cycle. Noise ignores the phase and draws a new value per call.
double Wave(SynthLayer::Waveform waveform, double phase, double duty, NoiseSource& noise) {
    switch (waveform) {
        case SynthLayer::Waveform::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case SynthLayer::Waveform::Square:
            return phase < duty ? 1.0 : -1.0;
        case SynthLayer::Waveform::Triangle: {
            double p = phase + 0.25;  // starts at 0, rising
            p -= std::floor(p);
            // Phase 0 gives p = 0.25 and so 0, phase 0.25 the top of 1, phase 0.75 the bottom of
            // -1.
            return 1.0 - 4.0 * std::fabs(p - 0.5);
        }
        case SynthLayer::Waveform::Saw: {
            double p = phase + 0.5;  // starts at 0, rising
            p -= std::floor(p);
            return 2.0 * p - 1.0;
        }
        case SynthLayer::Waveform::Noise:
            return noise.Next();
    }
    return 0;
}

// Adds one note of `layer` into `mix`.
void RenderNote(const SynthDescription& d, std::size_t layerIndex, std::size_t noteIndex,
                const SynthLayer& layer, const SynthNote& note, std::vector<double>& mix) {
    const double rate = d.sampleRate;
    const std::int64_t total = static_cast<std::int64_t>(mix.size());
    const Span span = NoteSpan(d, layer, note);
    const double held = note.duration * (60.0 / d.tempo);
    const std::int64_t heldFrames = std::llround(held * rate);

    // The pitch moves by a constant factor per sample during the held part.
    double frequency = note.frequency;
    const double endFrequency = EndFrequency(layer, note);
    // Going from 440 to 880 Hz over 44100 frames, each sample multiplies by 2^(1/44100), an even
    // glide to the ear. The conditions prevent a division by zero for notes of 0 Hz and for held
    // parts that round to no frames.
    const double step =
        frequency > 0 && endFrequency != frequency && heldFrames > 0
            ? std::pow(endFrequency / frequency, 1.0 / static_cast<double>(heldFrames))
            : 1.0;
    // The share of the gap to the raw wave that each sample closes: about 0.13 for 1000 Hz at
    // 44100. Without a low pass it is 1 and the wave goes through unchanged.
    const double smoothing =
        layer.lowPass > 0 ? 1.0 - std::exp(-2 * std::numbers::pi * layer.lowPass / rate) : 1.0;
    const double gain = static_cast<double>(note.volume) * layer.volume;
    // Built from the seed and the note's place, so a note's noise comes out the same each time the
    // clip is rendered.
    NoiseSource noise((static_cast<std::uint64_t>(d.seed) << 32) ^ (layerIndex << 20) ^ noteIndex);

    double phase = 0;
    double filtered = 0;
    for (std::int64_t i = 0; i < span.count; ++i) {
        std::int64_t at = span.first + i;
        // In a loop the tail is added to the start: with 1000 frames, sample 1200 lands on 200 and
        // the release is heard across the seam. Otherwise the rest is cut off.
        if (at >= total) {
            if (!d.loop) break;
            at %= total;
        }
        const double t = static_cast<double>(i) / rate;
        const double raw = Wave(layer.waveform, phase, layer.duty, noise);
        filtered += smoothing * (raw - filtered);
        mix[static_cast<std::size_t>(at)] += filtered * layer.envelope.Level(t, held) * gain;
        phase += frequency / rate;
        // Keeps phase in the range Wave needs and stops precision from fading over long notes.
        phase -= std::floor(phase);
        // After the held part the pitch stays at its end value through the release.
        if (i < heldFrames) frequency = frequency * step;
    }
}

}  // namespace

void AudioSynth::Validate(const SynthDescription& d) {
    if (d.name.empty()) Reject(d, "name", "is empty");
    if (d.sampleRate < kMinimumSampleRate || d.sampleRate > kMaximumSampleRate) {
        Reject(d, "sampleRate",
               "must be between " + std::to_string(kMinimumSampleRate) + " and " +
                   std::to_string(kMaximumSampleRate) + " (is " + std::to_string(d.sampleRate) +
                   ")");
    }
    CheckAboveZero(d, "tempo", d.tempo);
    CheckAtLeastZero(d, "length", d.length);
    CheckAtLeastZero(d, "volume", d.volume);
    if (d.layers.empty()) Reject(d, "layers", "no layers");

    const double beat = 60.0 / d.tempo;
    double lastEnd = 0;
    for (std::size_t l = 0; l < d.layers.size(); ++l) {
        const SynthLayer& layer = d.layers[l];
        const std::string field = "layers[" + std::to_string(l) + "]";
        CheckAtLeastZero(d, field + ".volume", layer.volume);
        CheckAtLeastZero(d, field + ".start", layer.start);
        CheckFinite(d, field + ".duty", layer.duty);
        if (layer.duty <= 0 || layer.duty >= 1) {
            Reject(d, field + ".duty",
                   "must be between 0 and 1, both excluded (is " + Number(layer.duty) + ")");
        }
        CheckAtLeastZero(d, field + ".lowPass", layer.lowPass);
        CheckFinite(d, field + ".sweep", layer.sweep);
        if (std::fabs(layer.sweep) > kMaximumSweep) {
            Reject(d, field + ".sweep",
                   "must be within " + Number(kMaximumSweep) + " semitones either way (is " +
                       Number(layer.sweep) + ")");
        }
        const SynthEnvelope& e = layer.envelope;
        CheckAtLeastZero(d, field + ".envelope.attack", e.attack);
        CheckAtLeastZero(d, field + ".envelope.decay", e.decay);
        CheckAtLeastZero(d, field + ".envelope.release", e.release);
        CheckFinite(d, field + ".envelope.sustain", e.sustain);
        if (e.sustain < 0 || e.sustain > 1) {
            Reject(d, field + ".envelope.sustain",
                   "must be between 0 and 1 (is " + Number(e.sustain) + ")");
        }

        std::vector<PlacedNote> notes = NotesOf(d, layer, field);
        if (notes.empty()) Reject(d, field, "no notes (give \"notes\" or a \"sequence\")");
        // Noise has no pitch, so its notes may have 0 Hz, as the token x gives; in other layers
        // CheckPitch refuses that.
        const bool pitched = layer.waveform != SynthLayer::Waveform::Noise;
        for (const PlacedNote& p : notes) {
            const SynthNote& n = p.note;
            CheckAtLeastZero(d, Field(p, "start"), n.start);
            CheckAboveZero(d, Field(p, "duration"), n.duration);
            CheckAtLeastZero(d, Field(p, "volume"), n.volume);
            CheckFinite(d, Field(p, "frequency"), n.frequency);
            CheckAtLeastZero(d, Field(p, "frequencyEnd"), n.frequencyEnd);
            if (pitched) {
                CheckPitch(d, Field(p, "frequency"), n.frequency);
                if (n.frequencyEnd > 0) {
                    CheckPitch(d, Field(p, "frequencyEnd"), n.frequencyEnd);
                } else if (layer.sweep != 0) {
                    // The swept end has the same limit: 4000 Hz with a sweep of 36 ends at 32000
                    // Hz, too high at 44100. The message names the sweep, since that moved the
                    // pitch.
                    CheckPitch(d, field + ".sweep", EndFrequency(layer, n));
                }
            }
            // The release is already in seconds, so it is added after the conversion from beats.
            // With no length set, this limit also bounds the buffer Render allocates.
            double end = (layer.start + n.start + n.duration) * beat + e.release;
            if (end > kMaximumSeconds) {
                Reject(d, p.field,
                       "ends at " + Number(end) + " s, past the longest clip of " +
                           Number(kMaximumSeconds) + " s");
            }
            lastEnd = std::max(lastEnd, end);
        }
    }
    if (d.length > 0) {
        double seconds = d.length * beat;
        if (seconds > kMaximumSeconds) {
            Reject(
                d, "length",
                "lasts " + Number(seconds) + " s, longer than " + Number(kMaximumSeconds) + " s");
        }
        // Rounds as ClipFrames does. A clip of 0 frames would make RenderNote take a remainder by
        // 0 when looping.
        if (std::llround(seconds * d.sampleRate) < 1) Reject(d, "length", "is under one sample");
    }
}

namespace {

std::vector<float> Render(const SynthDescription& d, std::size_t frames) {
    // Summed as doubles and limited just once at the end, so two notes of 0.8 may reach 1.6 and
    // still come out undistorted at 0.8 with a volume of 0.5.
    std::vector<double> mix(frames, 0.0);
    for (std::size_t l = 0; l < d.layers.size(); ++l) {
        const SynthLayer& layer = d.layers[l];
        std::vector<PlacedNote> notes = NotesOf(d, layer, "layers[" + std::to_string(l) + "]");
        for (std::size_t n = 0; n < notes.size(); ++n)
            RenderNote(d, l, n, layer, notes[n].note, mix);
    }
    std::vector<float> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        samples[i] = static_cast<float>(std::clamp(mix[i] * d.volume, -1.0, 1.0));
    }
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioSynth::Build(const SynthDescription& d) {
    Validate(d);
    // Render must return exactly this many samples, or the clip throws on first use. The lambda
    // below copies the description because it can run after the caller's own is gone.
    const auto frames = static_cast<std::size_t>(ClipFrames(d));
    // Rendered when first played: the descriptions are checked now, the sound costs
    // nothing until a mixer needs it.
    return AudioClip::CreateDeferred(d.name, 1, d.sampleRate, frames,
                                     [d, frames] { return Render(d, frames); });
}

float AudioSynth::NoteFrequency(std::string_view name) {
    auto fail = [&](const std::string& problem) -> float {
        throw FormatException("note \"" + std::string(name) + "\": " + problem);
    };
    if (name.empty()) return fail("empty");
    // Counted from C because octave numbers change there, not at A.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return fail("not a note letter A to G");
    int semitone = kSemitones[letter - 'A'];
    std::size_t at = 1;
    // A b in second place is a flat, so bb3 reads as B flat 3.
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    const char* begin = name.data() + at;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(begin, end, octave);
    if (begin == end || ec != std::errc() || ptr != end)
        return fail("no octave number after the note");
    if (octave < -1 || octave > 9) return fail("octave must be -1 to 9");
    // A4 gives 5 x 12 + 9 = 69, hence 440 Hz; C4 gives 60, about 261.63 Hz. An accidental may
    // leave 0..11 without harm: Cb4 gives 59, the same as B3.
    int midi = (octave + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::vector<SynthNote> AudioSynth::ParseSequence(std::string_view sequence) {
    std::vector<SynthNote> notes;
    for (const Token& token : ParseTokens(sequence)) notes.push_back(token.note);
    return notes;
}

namespace {

// Reads PITCH:BEATS:VOLUME tokens, the last two 1 when left out. Each starts where the one before
// ended: in "C4:2 R E4:0.5:0.8" C4 starts at 0, the rest takes beat 2 and E4 starts at 3 for half
// a beat. NoteSpan adds the layer's start later. Rests give no entry but count in the token
// numbers, so messages match the text as written.
std::vector<Token> ParseTokens(std::string_view sequence) {
    std::vector<Token> notes;
    float beat = 0;
    std::size_t tokenNumber = 0;
    std::size_t at = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (at < sequence.size()) {
        while (at < sequence.size() && isSpace(sequence[at])) ++at;
        if (at >= sequence.size()) break;
        std::size_t tokenEnd = at;
        while (tokenEnd < sequence.size() && !isSpace(sequence[tokenEnd])) ++tokenEnd;
        std::string_view token = sequence.substr(at, tokenEnd - at);
        at = tokenEnd;
        ++tokenNumber;
        auto fail = [&](const std::string& problem) {
            throw FormatException("token " + std::to_string(tokenNumber) + " \"" +
                                  std::string(token) + "\": " + problem);
        };

        std::vector<std::string_view> parts;
        // Empty parts are kept, so that "C4:" fails on its missing beats instead of being taken as
        // C4.
        for (std::size_t from = 0;;) {
            std::size_t colon = token.find(':', from);
            parts.push_back(
                token.substr(from, colon == std::string_view::npos ? colon : colon - from));
            if (colon == std::string_view::npos) break;
            from = colon + 1;
        }
        if (parts.size() > 3) fail("more than PITCH:BEATS:VOLUME");
        auto number = [&](std::string_view text, const char* what) {
            float value = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars stops at the first character it cannot use and accepts inf and nan, so
            // both the end position and the value are checked.
            if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() ||
                !std::isfinite(value)) {
                fail(std::string(what) + " \"" + std::string(text) + "\" is not a number");
            }
            return value;
        };
        float beats = parts.size() > 1 ? number(parts[1], "beats") : 1.0f;
        if (beats <= 0) fail("beats must be above 0");
        float volume = parts.size() > 2 ? number(parts[2], "volume") : 1.0f;
        if (volume < 0) fail("volume must not be negative");

        std::string_view pitch = parts[0];
        if (pitch == "R" || pitch == "r" || pitch == "-") {
            if (parts.size() > 2) fail("a rest has no volume");
        } else {
            SynthNote note;
            note.start = beat;
            note.duration = beats;
            note.volume = volume;
            if (pitch == "x" || pitch == "X") {
                note.frequency = 0;
            } else if (!pitch.empty() &&
                       ((pitch[0] >= '0' && pitch[0] <= '9') || pitch[0] == '.')) {
                // A pitch that starts with a digit or a point is taken as Hz, so 440 and A4 mean
                // the same.
                note.frequency = number(pitch, "pitch");
            } else {
                try {
                    note.frequency = AudioSynth::NoteFrequency(pitch);
                } catch (const FormatException& bad) {
                    fail(bad.what());
                }
            }
            notes.push_back({note, tokenNumber});
        }
        // Rests move the time on too, which is their whole effect.
        beat += beats;
    }
    return notes;
}

}  // namespace

}  // namespace Platform
