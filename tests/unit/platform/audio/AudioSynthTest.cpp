/*
 * Builds short sounds from descriptions and measures the resulting samples, with no stored audio
 * to compare against. A description holds layers, each with a waveform, an envelope and notes,
 * given directly or as a text sequence; Build checks it and returns a clip that renders on first
 * use. The helpers make a one-note description and measure loudness and pitch over a range of
 * frames. The tests go from the envelope alone through single notes, filters and sequences to a
 * looping track of four layers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioSynth.h"
#include "platform/core/Exceptions.h"

using namespace Platform;
using Waveform = SynthLayer::Waveform;

namespace {

// A flat envelope: full level from the first sample to the note's end, no tail.
SynthEnvelope Flat() {
    // In the order attack, decay, sustain, release: the times are zero and the sustain level is 1.
    return SynthEnvelope{0, 0, 1, 0};
}

// Makes the smallest valid description and leaves tempo, sample rate and volume at their defaults.
// Times in notes are in beats, and at the default tempo a beat lasts one second, so a duration of
// 0.5 gives 22050 frames at 44100 Hz.
SynthDescription OneNote(Waveform waveform, float frequency, float duration,
                         SynthEnvelope envelope = Flat()) {
    SynthDescription d;
    d.name = "tone";
    SynthLayer layer;
    layer.waveform = waveform;
    layer.envelope = envelope;
    // The note starts at beat 0, has no end pitch of its own (0 means no glide) and plays at full
    // volume.
    layer.notes.push_back(SynthNote{0, duration, frequency, 0, 1});
    d.layers.push_back(layer);
    return d;
}

// The loudest sample of channel 0 in frames from up to, but not including, to. The range is cut at
// the clip's end, and an empty range gives 0.
float MaxAbs(const AudioClip& clip, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to && i < clip.frameCount(); ++i) {
        peak = std::max(peak, std::fabs(clip.Sample(i, 0)));
    }
    return peak;
}

// Sign changes from negative to non-negative, a measure of pitch.
int RisingCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
    int count = 0;
    // Starts one frame in because each step compares a sample with the one before. Zero counts as
    // non-negative, so a wave passing through exactly 0 is counted once. Unlike in MaxAbs, the end
    // is not cut to the clip, so it must not exceed the frame count or Sample throws.
    for (std::size_t i = from + 1; i < to; ++i) {
        if (clip.Sample(i - 1, 0) < 0 && clip.Sample(i, 0) >= 0) ++count;
    }
    return count;
}

// Drops any part of a frame: 0.5489 s at 44100 Hz is 24206.49 and gives 24206.
std::size_t Frames(double seconds, int rate = AudioClip::kDefaultSampleRate) {
    return static_cast<std::size_t>(seconds * rate);
}

}  // namespace

TEST(SynthEnvelope, LevelFollowsAttackDecaySustainRelease) {
    struct Case {
        SynthEnvelope envelope;
        double duration;
        double t;
        float level;
    };
    const SynthEnvelope adsr{0.1f, 0.2f, 0.5f, 0.4f};
    const Case cases[] = {
        {adsr, 1.0, -0.1, 0.0f},  // before the note
        {adsr, 1.0, 0.0, 0.0f},   // rises from silence
        {adsr, 1.0, 0.05, 0.5f},  // half way up
        {adsr, 1.0, 0.1, 1.0f},   // peak at the end of the attack
        {adsr, 1.0, 0.2, 0.75f},  // half way down the decay
        {adsr, 1.0, 0.6, 0.5f},   // sustained
        {adsr, 1.0, 1.2, 0.25f},  // half way through the release
        {adsr, 1.0, 1.4, 0.0f},   // released
        {adsr, 1.0, 9.0, 0.0f},
        // A note shorter than its attack releases from the level it reached.
        {SynthEnvelope{1.0f, 0, 1, 0.5f}, 0.5, 0.75, 0.25f},
        // No attack: full level at once; no release: silent at the note's end.
        {SynthEnvelope{0, 0, 1, 0}, 1.0, 0.0, 1.0f},
        {SynthEnvelope{0, 0, 1, 0}, 1.0, 1.0, 0.0f},
        // A percussive hit: decays to nothing while held.
        {SynthEnvelope{0, 0.5f, 0, 0.1f}, 1.0, 0.25, 0.5f},
        {SynthEnvelope{0, 0.5f, 0, 0.1f}, 1.0, 0.75, 0.0f},
    };
    for (const Case& c : cases) {
        // The envelope stores floats such as 0.1f, which are not exact, so the levels are compared
        // with a small tolerance.
        EXPECT_NEAR(c.envelope.Level(c.t, c.duration), c.level, 1e-5)
            << "t=" << c.t << " duration=" << c.duration;
    }
}

// Without a fixed length, a clip ends when the last note has been released. Starts, durations and
// lengths are in beats, but the release is in seconds and does not change with the tempo.
TEST(AudioSynth, ClipLastsItsNotesAndReleaseOrItsLength) {
    struct Case {
        const char* what;
        std::function<SynthDescription()> make;
        std::size_t frames;
        int rate;
    };
    const Case cases[] = {
        {"one note", [] { return OneNote(Waveform::Sine, 440, 0.5f); }, 22050, 44100},
        {"note with release",
         [] {
             // 0.5 s held and 0.25 s of release make 0.75 s, or 33075 frames.
             return OneNote(Waveform::Sine, 440, 0.5f, SynthEnvelope{0, 0, 1, 0.25f});
         },
         33075, 44100},
        {"late note at tempo 120",
         [] {
             SynthDescription d = OneNote(Waveform::Square, 440, 1, SynthEnvelope{0, 0, 1, 0.25f});
             d.tempo = 120;
             d.layers[0].notes[0].start = 1;  // 0.5 s in, held 0.5 s, released over 0.25 s
             return d;
         },
         55125, 44100},
        {"fixed length of 8 beats at tempo 120",
         [] {
             SynthDescription d = OneNote(Waveform::Saw, 440, 1);
             d.tempo = 120;
             // A beat at tempo 120 lasts 0.5 s, so 8 beats are 4 s. The note is over after 0.5 s;
             // the set length decides, not the note.
             d.length = 8;
             return d;
         },
         176400, 44100},
        {"latest layer decides",
         [] {
             SynthDescription d = OneNote(Waveform::Sine, 440, 0.5f);
             SynthLayer late = d.layers[0];
             // The second layer starts at 1 s and its note ends at 1.5 s, or 66150 frames, while
             // the first is over at 0.5 s.
             late.start = 1;
             d.layers.push_back(late);
             return d;
         },
         66150, 44100},
        {"another sample rate",
         [] {
             SynthDescription d = OneNote(Waveform::Triangle, 440, 0.25f);
             d.sampleRate = 8000;
             return d;
         },
         2000, 8000},
    };
    for (const Case& c : cases) {
        auto clip = AudioSynth::Build(c.make());
        EXPECT_EQ(clip->frameCount(), c.frames) << c.what;
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.what;
        EXPECT_EQ(clip->channels(), 1) << c.what;
        EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / c.rate) << c.what;
        EXPECT_EQ(clip->name(), "tone") << c.what;
    }
}

// A clip's length is known when it is built; its samples are rendered when first used,
// the same as they would have been at once.
TEST(AudioSynth, BuiltClipRendersItsSamplesOnFirstUse) {
    auto clip = AudioSynth::Build(OneNote(Waveform::Sine, 440, 0.5f));
    EXPECT_EQ(clip->frameCount(), 22050u);
    EXPECT_FALSE(clip->samplesMade());
    // Reading the samples is what triggers the rendering, so the check before it has to come
    // first.
    EXPECT_NEAR(MaxAbs(*clip, 0, clip->frameCount()), 1.0f, 1e-3);
    EXPECT_TRUE(clip->samplesMade());
    // A bad description still fails when built, not when first played.
    EXPECT_THROW(AudioSynth::Build(OneNote(Waveform::Sine, -1, 0.5f)), FormatException);
}

// Peak must come close to 1 without passing it, and the mean must be near 0, as a constant offset
// would waste range and click at the ends.
TEST(AudioSynth, EveryWaveformSoundsAtFullLevelWithinRange) {
    for (Waveform w :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise}) {
        // 441 Hz is exactly 100 samples per cycle at 44100 Hz. Half a second holds 220.5 cycles,
        // and the odd half cycle is too short to move the mean by 0.05.
        auto clip = AudioSynth::Build(OneNote(w, 441, 0.5f));
        EXPECT_GT(clip->Peak(), 0.95f) << static_cast<int>(w);
        EXPECT_LE(clip->Peak(), 1.0f) << static_cast<int>(w);
        double sum = 0;
        for (float s : clip->floatSamples()) sum += s;
        EXPECT_NEAR(sum / static_cast<double>(clip->frameCount()), 0.0, 0.05)
            << "no offset, waveform " << static_cast<int>(w);
    }
}

TEST(AudioSynth, PitchAndDutyShapeTheWave) {
    // 441 Hz for one second: 441 cycles.
    auto sine = AudioSynth::Build(OneNote(Waveform::Sine, 441, 1));
    // One either way is allowed: a cycle that begins on the first sample has no earlier sample to
    // cross from.
    EXPECT_NEAR(RisingCrossings(*sine, 0, sine->frameCount()), 441, 1);

    SynthDescription square = OneNote(Waveform::Square, 441, 1);
    // The wave is high for this share of each cycle, here 25 of 100 samples.
    square.layers[0].duty = 0.25f;
    auto clip = AudioSynth::Build(square);
    std::size_t high = 0;
    for (float s : clip->floatSamples()) {
        ASSERT_EQ(std::fabs(s), 1.0f);  // a flat envelope leaves only +1 and -1
        high += s > 0 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(high) / static_cast<double>(clip->frameCount()), 0.25, 0.01);
}

TEST(AudioSynth, GlidesMovePitchOverTheNote) {
    // Two octaves up over one second, by the layer's sweep or the note's own end pitch.
    SynthDescription bySweep = OneNote(Waveform::Sine, 200, 1);
    // 24 semitones are two octaves, a factor of 4, so 200 Hz ends at 800 Hz just as with the
    // explicit end pitch below.
    bySweep.layers[0].sweep = 24;
    SynthDescription byEnd = OneNote(Waveform::Sine, 200, 1);
    byEnd.layers[0].notes[0].frequencyEnd = 800;
    for (const SynthDescription& d : {bySweep, byEnd}) {
        auto clip = AudioSynth::Build(d);
        // A glide moves by equal ratios in equal times: after a tenth of the note the pitch is 200
        // * 4^0.1, about 230 Hz, and it averages about 214 Hz on the way. That makes some 21
        // cycles in 0.1 s.
        int early = RisingCrossings(*clip, 0, Frames(0.1));
        int late = RisingCrossings(*clip, Frames(0.9), Frames(1.0));
        EXPECT_NEAR(early, 21, 2);  // about 214 Hz over the first tenth
        EXPECT_NEAR(late, 75, 3);   // about 750 Hz over the last tenth
    }
    // A falling sweep.
    SynthDescription down = OneNote(Waveform::Sine, 800, 1);
    down.layers[0].sweep = -24;
    auto clip = AudioSynth::Build(down);
    // The mirror image of the rise: about 75 crossings at the start against about 21 at the end.
    EXPECT_GT(RisingCrossings(*clip, 0, Frames(0.1)),
              2 * RisingCrossings(*clip, Frames(0.9), Frames(1.0)));
}

TEST(AudioSynth, EnvelopeShapesTheBuiltClip) {
    // 10 ms attack to full level, held to 0.5 s, released to nothing by 0.6 s.
    auto clip =
        AudioSynth::Build(OneNote(Waveform::Sine, 441, 0.5f, SynthEnvelope{0.01f, 0, 1, 0.1f}));
    ASSERT_EQ(clip->frameCount(), Frames(0.6));
    // After 2 ms of a 10 ms attack the level has reached only 0.2.
    EXPECT_LT(MaxAbs(*clip, 0, Frames(0.002)), 0.25f);                        // still rising
    EXPECT_GT(MaxAbs(*clip, Frames(0.02), Frames(0.48)), 0.999f);             // peak while held
    // The release is half done at 0.55 s. The window around it is 2.3 ms wide, just over one cycle
    // of 441 Hz, so it is sure to hold a crest; a narrower one could fall between crests and
    // measure too little.
    EXPECT_NEAR(MaxAbs(*clip, Frames(0.5489), Frames(0.5512)), 0.5f, 0.03f);  // half released
    EXPECT_LT(MaxAbs(*clip, Frames(0.599), Frames(0.6)), 0.01f);              // released
}

// Noise comes from the description's seed, so equal descriptions must give equal samples down to
// the last bit. The clips are rendered separately, so no state may carry over from one to the
// next.
TEST(AudioSynth, SameDescriptionSameSamplesAndTheSeedChangesNoise) {
    SynthDescription explosion = OneNote(Waveform::Noise, 0, 0.4f, SynthEnvelope{0, 0.4f, 0, 0.2f});
    explosion.layers[0].lowPass = 800;
    explosion.seed = 7;
    auto first = AudioSynth::Build(explosion);
    auto second = AudioSynth::Build(explosion);
    EXPECT_EQ(first->floatSamples(), second->floatSamples());
    // Two silent clips would also be equal, so the sound itself is checked too.
    EXPECT_GT(first->Peak(), 0.05f);

    explosion.seed = 8;
    auto reseeded = AudioSynth::Build(explosion);
    EXPECT_NE(first->floatSamples(), reseeded->floatSamples());
}

TEST(AudioSynth, LowPassSmoothsNoise) {
    // The mean step between neighbouring samples. A low-pass filter removes fast changes, so it
    // shrinks these steps far more than a plain loss of volume would suggest.
    auto roughness = [](const AudioClip& clip) {
        double total = 0;
        for (std::size_t i = 1; i < clip.frameCount(); ++i) {
            total += std::fabs(clip.Sample(i, 0) - clip.Sample(i - 1, 0));
        }
        return total / static_cast<double>(clip.frameCount());
    };
    SynthDescription raw = OneNote(Waveform::Noise, 0, 0.5f);
    // Copied, so both clips start from the same seed and differ only in the filter.
    SynthDescription filtered = raw;
    filtered.layers[0].lowPass = 500;
    double rawRoughness = roughness(*AudioSynth::Build(raw));
    double filteredRoughness = roughness(*AudioSynth::Build(filtered));
    EXPECT_GT(rawRoughness, 0.5);
    EXPECT_LT(filteredRoughness, rawRoughness * 0.1);
}

TEST(AudioSynth, LayersAddAndTheResultIsClamped) {
    SynthDescription single = OneNote(Waveform::Triangle, 330, 0.3f);
    // Kept low so that two layers together reach only 0.5 and the clamp stays out of the way.
    // Doubling a float is exact, which is why the sums can be compared without a tolerance.
    single.layers[0].volume = 0.25f;
    SynthDescription layered = single;
    layered.layers.push_back(single.layers[0]);
    auto one = AudioSynth::Build(single);
    auto two = AudioSynth::Build(layered);
    ASSERT_EQ(one->frameCount(), two->frameCount());
    for (std::size_t i = 0; i < one->frameCount(); ++i) {
        ASSERT_EQ(two->Sample(i, 0), 2 * one->Sample(i, 0)) << i;
    }

    SynthDescription loud = OneNote(Waveform::Sine, 330, 0.3f);
    // The sine would peak at 4; it is cut to exactly 1 rather than scaled down or wrapped.
    loud.volume = 4;
    auto clamped = AudioSynth::Build(loud);
    EXPECT_EQ(clamped->Peak(), 1.0f);
}

TEST(AudioSynth, SequencesPlayNotesBackToBackWithRests) {
    // Five tokens give four notes, because a rest only moves the time on. Starts add up the beats
    // before them: C4 at 0, the rest from 1 to 2, E4 at 2, the hit at 2.5 and 440 at 2.75. A token
    // without beats lasts one, and a plain number is a pitch in Hz.
    std::vector<SynthNote> notes = AudioSynth::ParseSequence(" C4:1  R:1\tE4:0.5:0.5 x:0.25 440 ");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_FLOAT_EQ(notes[0].start, 0);
    EXPECT_FLOAT_EQ(notes[0].duration, 1);
    EXPECT_NEAR(notes[0].frequency, 261.626f, 0.01f);
    EXPECT_FLOAT_EQ(notes[1].start, 2);  // after the rest
    EXPECT_FLOAT_EQ(notes[1].duration, 0.5f);
    EXPECT_FLOAT_EQ(notes[1].volume, 0.5f);
    EXPECT_NEAR(notes[1].frequency, 329.628f, 0.01f);
    EXPECT_FLOAT_EQ(notes[2].frequency, 0);  // a hit without pitch
    EXPECT_FLOAT_EQ(notes[2].start, 2.5f);
    EXPECT_FLOAT_EQ(notes[3].frequency, 440);
    EXPECT_FLOAT_EQ(notes[3].start, 2.75f);
    EXPECT_FLOAT_EQ(notes[3].duration, 1);
    EXPECT_TRUE(AudioSynth::ParseSequence("  ").empty());

    // The rest is silent in the built clip; both notes sound.
    SynthDescription d;
    d.name = "melody";
    SynthLayer layer;
    layer.waveform = Waveform::Square;
    layer.sequence = "C4:1 R:1 E4:1";
    d.layers.push_back(layer);
    auto clip = AudioSynth::Build(d);
    // Three beats of one second each, plus the default envelope's release of 0.02 s.
    EXPECT_EQ(clip->frameCount(), Frames(3.02));
    EXPECT_GT(MaxAbs(*clip, Frames(0.1), Frames(0.9)), 0.9f);
    // Begins at 1.05 s, because the first note's release still sounds until 1.02 s, and stops
    // before E4 enters at 2 s.
    EXPECT_EQ(MaxAbs(*clip, Frames(1.05), Frames(1.95)), 0.0f);
    EXPECT_GT(MaxAbs(*clip, Frames(2.1), Frames(2.9)), 0.9f);
}

// Tokens are counted from 1 and quoted in the message, so a mistake can be found in a long
// sequence. A number too large for its type, such as 1e999, is refused like text that is no
// number.
TEST(AudioSynth, BadSequenceTokensAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"C4 H4", "token 2 \"H4\": note \"H4\": not a note letter"},
        {"C4:0", "token 1 \"C4:0\": beats must be above 0"},
        {"C4:fast", "token 1 \"C4:fast\": beats \"fast\" is not a number"},
        {"C4:1:-1", "volume must not be negative"},
        {"C4:1:1:1", "more than PITCH:BEATS:VOLUME"},
        {"R:1:1", "a rest has no volume"},
        {"1e999", "pitch \"1e999\" is not a number"},
    };
    for (const auto& [sequence, message] : cases) {
        try {
            AudioSynth::ParseSequence(sequence);
            ADD_FAILURE() << sequence << " was accepted";
        } catch (const FormatException& bad) {
            // Looks for part of the message, so a row may give just the piece that matters to it.
            EXPECT_NE(std::string(bad.what()).find(message), std::string::npos)
                << sequence << ": " << bad.what();
        }
    }
}

// The note is held from 0.5 s to 1 s and its release lasts until 1.25 s, beyond the 1 s length. An
// open clip drops those 0.25 s; a looping one adds them to its beginning, so that the sound
// carries over the seam.
TEST(AudioSynth, LoopingClipWrapsItsTailToTheStart) {
    SynthDescription d = OneNote(Waveform::Sine, 441, 0.5f, SynthEnvelope{0, 0, 1, 0.25f});
    d.layers[0].notes[0].start = 0.5f;
    d.length = 1;
    auto open = AudioSynth::Build(d);
    d.loop = true;
    auto looped = AudioSynth::Build(d);
    ASSERT_EQ(looped->frameCount(), Frames(1));
    EXPECT_EQ(MaxAbs(*open, 0, Frames(0.5)), 0.0f);    // cut off: nothing before the note
    EXPECT_GT(MaxAbs(*looped, 0, Frames(0.1)), 0.5f);  // the release rings on at the start
    // The wrapped tail ends at 0.25 s, and the note starts at 0.5 s.
    EXPECT_EQ(MaxAbs(*looped, Frames(0.26), Frames(0.5)), 0.0f);
}

// Pitches are counted in semitones from A4 = 440 Hz, and letters may be in either case. An
// accidental can cross into the next octave: B#3 is one semitone above B3 and so equals C4.
TEST(AudioSynth, NoteNames) {
    const std::pair<const char*, float> cases[] = {
        {"A4", 440.0f},    {"a4", 440.0f},    {"A3", 220.0f},    {"C4", 261.626f},
        {"C#4", 277.183f}, {"Db4", 277.183f}, {"B#3", 261.626f}, {"Bb2", 116.541f},
        {"C-1", 8.17580f}, {"G9", 12543.85f},
    };
    for (const auto& [name, hz] : cases) {
        // The tolerance grows with the pitch, as a fixed one would be too loose near 8 Hz or too
        // tight near 12,500 Hz.
        EXPECT_NEAR(AudioSynth::NoteFrequency(name), hz, hz * 1e-5f) << name;
    }
    // The octave is required, so C, C# and Cb fail, and octaves 10 and -2 are out of range.
    for (const char* bad : {"", "H4", "C", "C#", "C10", "C-2", "4", "C4x", "Cb"}) {
        EXPECT_THROW(AudioSynth::NoteFrequency(bad), FormatException) << bad;
    }
}

TEST(AudioSynth, InvalidDescriptionsNameTheField) {
    struct Case {
        // Puts one mistake into a description that is otherwise valid, so the error can only come
        // from that change.
        std::function<void(SynthDescription&)> change;
        const char* message;
    };
    const Case cases[] = {
        {[](SynthDescription& d) { d.name.clear(); }, "synth \"\": name: is empty"},
        {[](SynthDescription& d) { d.sampleRate = 100; },
         "sampleRate: must be between 8000 and 192000 (is 100)"},
        {[](SynthDescription& d) { d.tempo = 0; }, "tempo: must be above 0 (is 0)"},
        {[](SynthDescription& d) { d.volume = std::nanf(""); }, "volume: is not a finite number"},
        {[](SynthDescription& d) { d.length = -1; }, "length: must not be negative"},
        {[](SynthDescription& d) { d.length = 700; }, "length: lasts 700 s, longer than 600 s"},
        {[](SynthDescription& d) { d.length = 1e-6f; }, "length: is under one sample"},
        {[](SynthDescription& d) { d.layers.clear(); }, "layers: no layers"},
        {[](SynthDescription& d) { d.layers[0].notes.clear(); }, "layers[0]: no notes"},
        {[](SynthDescription& d) { d.layers[0].notes[1].duration = 0; },
         "layers[0].notes[1].duration: must be above 0 (is 0)"},
        {[](SynthDescription& d) { d.layers[0].notes[1].start = -2; },
         "layers[0].notes[1].start: must not be negative (is -2)"},
        {[](SynthDescription& d) { d.layers[0].notes[0].frequency = 0; },
         "layers[0].notes[0].frequency: must be a pitch above 0 Hz (is 0)"},
        {[](SynthDescription& d) { d.layers[0].notes[0].frequency = 30000; },
         "layers[0].notes[0].frequency: 30000 Hz is not below half the sample rate (22050 Hz)"},
        {[](SynthDescription& d) { d.layers[0].notes[0].frequencyEnd = 23000; },
         "layers[0].notes[0].frequencyEnd: 23000 Hz is not below half"},
        {[](SynthDescription& d) { d.layers[0].notes[0].volume = -1; },
         "layers[0].notes[0].volume: must not be negative"},
        {[](SynthDescription& d) { d.layers[0].notes[0].duration = 601; },
         "layers[0].notes[0]: ends at"},
        {[](SynthDescription& d) { d.layers[0].envelope.sustain = 1.5f; },
         "layers[0].envelope.sustain: must be between 0 and 1 (is 1.5)"},
        {[](SynthDescription& d) { d.layers[0].envelope.attack = -1; },
         "layers[0].envelope.attack: must not be negative"},
        {[](SynthDescription& d) { d.layers[0].envelope.release = INFINITY; },
         "layers[0].envelope.release: is not a finite number"},
        {[](SynthDescription& d) { d.layers[0].duty = 1; },
         "layers[0].duty: must be between 0 and 1"},
        {[](SynthDescription& d) { d.layers[0].lowPass = -5; },
         "layers[0].lowPass: must not be negative"},
        {[](SynthDescription& d) { d.layers[0].volume = -1; },
         "layers[0].volume: must not be negative"},
        {[](SynthDescription& d) { d.layers[0].sweep = 100; },
         "layers[0].sweep: must be within 96 semitones"},
        {[](SynthDescription& d) {
             // Each value passes on its own, but 48 semitones are four octaves, a factor of 16,
             // and 2000 Hz would end at 32000 Hz. The limit applies to the pitch a sweep arrives
             // at, not just to where it starts.
             d.layers[0].notes[0].frequency = 2000;
             d.layers[0].sweep = 48;
         },
         "layers[0].sweep: 32000 Hz is not below half"},
        {[](SynthDescription& d) { d.layers[0].sequence = "C4 H4"; },
         "layers[0].sequence: token 2 \"H4\""},
        {[](SynthDescription& d) { d.layers[0].sequence = "C4 x"; },
         "layers[0].sequence: token 2: must be a pitch above 0 Hz"},
    };
    for (const Case& c : cases) {
        SynthDescription d = OneNote(Waveform::Sine, 440, 0.5f);
        d.name = "coin";
        d.sampleRate = 44100;
        // A second note lets the rows check that the message gives the right index, as in
        // notes[1].
        d.layers[0].notes.push_back(SynthNote{0.5f, 0.5f, 440, 0, 1});
        if (c.message[0] != 's') d.name = "coin";
        // Comes after the defaults above, which would otherwise overwrite the mistake.
        c.change(d);
        try {
            AudioSynth::Build(d);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const FormatException& bad) {
            std::string what = bad.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // The message must begin with the sound's name, even an empty one, so that a bad sound
            // can be found among many.
            EXPECT_EQ(what.rfind("synth \"", 0), 0u) << what;
        }
    }
}

TEST(AudioSynth, NoiseNeedsNoPitch) {
    SynthDescription d = OneNote(Waveform::Noise, 0, 0.2f);
    // The x token has pitch 0, which a sine layer refuses in the test above; noise has no pitch to
    // check.
    d.layers[0].sequence = "x:0.1 x:0.1";
    EXPECT_NO_THROW(AudioSynth::Build(d));
}

TEST(AudioSynth, LoopingTrackOfMelodyBassAndDrums) {
    SynthDescription track;
    track.name = "menu";
    track.tempo = 120;
    // At tempo 120 a beat is 0.5 s, so 16 beats last 8 s. The beats of the melody, with its final
    // rest, add up to 16, as do those of the bass and the kick.
    track.length = 16;  // four bars of 4/4: 8 s
    track.loop = true;
    SynthLayer melody;
    melody.waveform = Waveform::Square;
    melody.volume = 0.3f;
    melody.duty = 0.25f;
    melody.envelope = SynthEnvelope{0.01f, 0.1f, 0.6f, 0.1f};
    melody.sequence = "E5 G5 A5:2 G5 E5 D5:2 C5 D5 E5 G5 E5:2 R:2";
    SynthLayer bass;
    bass.waveform = Waveform::Triangle;
    bass.volume = 0.5f;
    bass.sequence = "A2:2 A2:2 F2:2 F2:2 C3:2 C3:2 G2:2 G2:2";
    SynthLayer kick;
    kick.waveform = Waveform::Sine;
    // Each hit drops two octaves from C3 while its envelope dies away in 0.15 s.
    kick.sweep = -24;
    kick.envelope = SynthEnvelope{0, 0.15f, 0, 0.05f};
    kick.sequence = "C3:2 C3:2 C3:2 C3:2 C3:2 C3:2 C3:2 C3:2";
    SynthLayer hat;
    hat.waveform = Waveform::Noise;
    hat.volume = 0.2f;
    hat.start = 1;
    hat.envelope = SynthEnvelope{0, 0.05f, 0, 0.02f};
    hat.sequence = "x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:1.5";
    track.layers = {melody, bass, kick, hat};

    auto clip = AudioSynth::Build(track);
    EXPECT_EQ(clip->frameCount(), Frames(8));
    EXPECT_GT(clip->Peak(), 0.3f);
    // The layer volumes add up to 2 when their peaks meet, so this bound depends on the clamp.
    EXPECT_LE(clip->Peak(), 1.0f);
    // A second build must match exactly, noise layer and wrapped tails included.
    EXPECT_EQ(AudioSynth::Build(track)->floatSamples(), clip->floatSamples());
    // Every bar has sound in it.
    for (int bar = 0; bar < 4; ++bar) {
        // A bar is four beats, or 2 s, and the last range ends exactly at the clip's 8 s.
        EXPECT_GT(MaxAbs(*clip, Frames(bar * 2.0), Frames(bar * 2.0 + 2)), 0.1f) << bar;
    }
}
