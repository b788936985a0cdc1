/*
 * Checks how JSON text becomes synth descriptions. Parse reads one description and ParseList an
 * array of them, and both report bad input with a FormatException whose text leads to the faulty
 * place. Good input is compared field by field and also by building the sound, so the reader is
 * tested together with the synth. Bad input sits in tables of JSON and expected message, so a new
 * error case is one more row.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/SynthDescriptionReader.h"
#include "platform/core/Exceptions.h"

using namespace Platform;
using Waveform = SynthLayer::Waveform;

TEST(SynthDescriptionReader, ReadsEveryFieldAndBuildsAsTheStructDoes) {
    // The seed is the largest 32-bit unsigned value. A float would round it to 4294967296 and a
    // signed 32-bit integer cannot hold it, so reading it through either would show up here.
    const char* json = R"({
        "name": "jump", "sampleRate": 22050, "tempo": 120, "length": 1, "loop": true,
        "volume": 0.8, "seed": 4294967295,
        "layers": [
            {"waveform": "square", "volume": 0.5, "start": 0.25, "duty": 0.25, "lowPass": 3000,
             "sweep": 12,
             "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.05},
             "notes": [{"start": 0, "duration": 0.3, "frequency": "C5", "volume": 0.9},
                       {"start": 0.5, "duration": 0.2, "frequency": 300, "frequencyEnd": "A4"}]},
            {"waveform": "noise", "sequence": "x:0.25 R x:0.5:0.5"}
        ]})";
    SynthDescription d = SynthDescriptionReader::Parse(json);
    EXPECT_EQ(d.name, "jump");
    EXPECT_EQ(d.sampleRate, 22050);
    EXPECT_FLOAT_EQ(d.tempo, 120);
    EXPECT_FLOAT_EQ(d.length, 1);
    EXPECT_TRUE(d.loop);
    EXPECT_FLOAT_EQ(d.volume, 0.8f);
    EXPECT_EQ(d.seed, 4294967295u);
    ASSERT_EQ(d.layers.size(), 2u);
    const SynthLayer& square = d.layers[0];
    EXPECT_EQ(square.waveform, Waveform::Square);
    EXPECT_FLOAT_EQ(square.volume, 0.5f);
    EXPECT_FLOAT_EQ(square.start, 0.25f);
    EXPECT_FLOAT_EQ(square.duty, 0.25f);
    EXPECT_FLOAT_EQ(square.lowPass, 3000);
    EXPECT_FLOAT_EQ(square.sweep, 12);
    EXPECT_FLOAT_EQ(square.envelope.attack, 0.01f);
    EXPECT_FLOAT_EQ(square.envelope.decay, 0.1f);
    EXPECT_FLOAT_EQ(square.envelope.sustain, 0.5f);
    EXPECT_FLOAT_EQ(square.envelope.release, 0.05f);
    ASSERT_EQ(square.notes.size(), 2u);
    // A frequency may be a number or a note name. The name is turned into a number during reading,
    // so the struct holds 440 for the "A4" below.
    EXPECT_FLOAT_EQ(square.notes[0].frequency, AudioSynth::NoteFrequency("C5"));
    EXPECT_FLOAT_EQ(square.notes[0].duration, 0.3f);
    EXPECT_FLOAT_EQ(square.notes[0].volume, 0.9f);
    EXPECT_FLOAT_EQ(square.notes[0].frequencyEnd, 0);
    EXPECT_FLOAT_EQ(square.notes[1].start, 0.5f);
    EXPECT_FLOAT_EQ(square.notes[1].frequency, 300);
    EXPECT_FLOAT_EQ(square.notes[1].frequencyEnd, 440);
    EXPECT_EQ(d.layers[1].waveform, Waveform::Noise);
    // The sequence is kept as written, although Parse also checks its tokens, as the "C44" error
    // case shows.
    EXPECT_EQ(d.layers[1].sequence, "x:0.25 R x:0.5:0.5");

    // The same sound written in C++.
    SynthDescription same;
    same.name = "jump";
    same.sampleRate = 22050;
    same.tempo = 120;
    same.length = 1;
    same.loop = true;
    same.volume = 0.8f;
    same.seed = 4294967295u;
    SynthLayer layer;
    layer.waveform = Waveform::Square;
    layer.volume = 0.5f;
    layer.start = 0.25f;
    layer.duty = 0.25f;
    layer.lowPass = 3000;
    layer.sweep = 12;
    layer.envelope = SynthEnvelope{0.01f, 0.1f, 0.5f, 0.05f};
    // The values run start, duration, frequency, frequencyEnd, volume. The second note's JSON
    // gives no volume, so the 1 here has to match the default that the reader leaves in place.
    layer.notes = {SynthNote{0, 0.3f, AudioSynth::NoteFrequency("C5"), 0, 0.9f},
                   SynthNote{0.5f, 0.2f, 300, 440, 1}};
    SynthLayer noise;
    noise.waveform = Waveform::Noise;
    noise.sequence = "x:0.25 R x:0.5:0.5";
    same.layers = {layer, noise};
    // Samples are compared exactly, so Build must give the same output for equal descriptions,
    // noise layer included. This also covers fields not checked one by one above, such as the
    // second note's duration and volume.
    EXPECT_EQ(AudioSynth::Build(d)->floatSamples(), AudioSynth::Build(same)->floatSamples());
}

TEST(SynthDescriptionReader, AbsentKeysTakeTheStructDefaults) {
    // The empty note object matters: a layer with an empty notes list is refused with "no notes",
    // while {} gives one note made wholly of defaults.
    SynthDescription d =
        SynthDescriptionReader::Parse(R"({"name": "beep", "layers": [{"notes": [{}]}]})");
    // Expected values come from default-constructed structs, not literals, so changing a default
    // needs no edit here.
    SynthDescription defaults;
    SynthLayer layerDefaults;
    SynthNote noteDefaults;
    EXPECT_EQ(d.sampleRate, defaults.sampleRate);
    EXPECT_EQ(d.tempo, defaults.tempo);
    EXPECT_EQ(d.length, defaults.length);
    EXPECT_EQ(d.loop, defaults.loop);
    EXPECT_EQ(d.volume, defaults.volume);
    EXPECT_EQ(d.seed, defaults.seed);
    ASSERT_EQ(d.layers.size(), 1u);
    EXPECT_EQ(d.layers[0].waveform, layerDefaults.waveform);
    EXPECT_EQ(d.layers[0].duty, layerDefaults.duty);
    EXPECT_EQ(d.layers[0].envelope.attack, layerDefaults.envelope.attack);
    EXPECT_EQ(d.layers[0].envelope.release, layerDefaults.envelope.release);
    ASSERT_EQ(d.layers[0].notes.size(), 1u);
    EXPECT_EQ(d.layers[0].notes[0].duration, noteDefaults.duration);
    EXPECT_EQ(d.layers[0].notes[0].frequency, noteDefaults.frequency);
    // The defaults alone must give an audible sound, not merely a valid description.
    EXPECT_GT(AudioSynth::Build(d)->Peak(), 0.5f);
}

TEST(SynthDescriptionReader, ReadsAListWithUniqueNames) {
    auto list = SynthDescriptionReader::ParseList(R"([
        {"name": "coin", "layers": [{"waveform": "square", "sequence": "B5:0.07 E6:0.2"}]},
        {"name": "shot", "layers": [{"waveform": "saw", "sweep": -24,
                                     "notes": [{"duration": 0.15, "frequency": 900}]}]}
    ])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "coin");
    EXPECT_EQ(list[1].name, "shot");
    // An empty array is a valid list, not an error.
    EXPECT_TRUE(SynthDescriptionReader::ParseList("[]").empty());
}

// An unknown key is an error because a misspelt one, such as "volum", would otherwise leave the
// default in force without notice.
TEST(SynthDescriptionReader, ErrorsNameTheField) {
    struct Case {
        const char* json;
        // Looked for anywhere in the exception's text, so a row may give just part of a long
        // message.
        const char* message;
    };
    // Until the name is known a message starts with "synth:"; after that it carries the name. The
    // path to the field counts array items from 0, so layers[1] is the second layer, but sequence
    // tokens count from 1, so "C44" in "C4 C44" is token 2. The volume 1e300 fits a double but
    // lies beyond the largest float, about 3.4e38, so it is refused as too large.
    const Case cases[] = {
        {R"({"name": "a", "layers": [)", "synth: not valid JSON"},
        {R"([1])", "synth: description: must be an object, not an array"},
        {R"({"layers": []})", "synth: name: missing"},
        {R"({"name": 5, "layers": []})", "synth: name: must be a text, not a number"},
        {R"({"name": "a", "volum": 1, "layers": []})", "synth \"a\": \"volum\": unknown key"},
        {R"({"name": "a"})", "synth \"a\": layers: missing"},
        {R"({"name": "a", "layers": {}})", "synth \"a\": layers: must be an array, not an object"},
        {R"({"name": "a", "layers": [3]})",
         "synth \"a\": layers[0]: must be an object, not a number"},
        {R"({"name": "a", "tempo": "fast", "layers": []})",
         "synth \"a\": tempo: must be a number, not a text"},
        {R"({"name": "a", "loop": 1, "layers": []})",
         "synth \"a\": loop: must be true or false, not a number"},
        {R"({"name": "a", "sampleRate": 44100.5, "layers": []})",
         "synth \"a\": sampleRate: must be a whole number, not 44100.5"},
        {R"({"name": "a", "seed": -1, "layers": []})",
         "synth \"a\": seed: must be 0 to 4294967295 (is -1)"},
        {R"({"name": "a", "volume": 1e300, "layers": []})", "synth \"a\": volume: is too large"},
        {R"({"name": "a", "layers": [{"waveform": "sinus", "notes": [{}]}]})",
         "synth \"a\": layers[0].waveform: unknown waveform \"sinus\" (expected sine, square, "
         "triangle, saw or noise)"},
        {R"({"name": "a", "layers": [{"waveform": 1, "notes": [{}]}]})",
         "synth \"a\": layers[0].waveform: must be a text, not a number"},
        {R"({"name": "a", "layers": [{"notes": [{"pitch": 440}]}]})",
         "synth \"a\": layers[0].notes[0]: unknown key \"pitch\""},
        {R"({"name": "a", "layers": [{"notes": [{}], "envelope": {"hold": 1}}]})",
         "synth \"a\": layers[0].envelope: unknown key \"hold\""},
        {R"({"name": "a", "layers": [{"notes": [{}], "envelope": []}]})",
         "synth \"a\": layers[0].envelope: must be an object, not an array"},
        {R"({"name": "a", "layers": [{"notes": {}}]})",
         "synth \"a\": layers[0].notes: must be an array, not an object"},
        {R"({"name": "a", "layers": [{"notes": [{"frequency": "H2"}]}]})",
         "synth \"a\": layers[0].notes[0].frequency: note \"H2\": not a note letter A to G"},
        {R"({"name": "a", "layers": [{"notes": [{"frequency": true}]}]})",
         "synth \"a\": layers[0].notes[0].frequency: must be a number, not true or false"},
        {R"({"name": "a", "layers": [{"notes": [{}]}, {"sequence": 4}]})",
         "synth \"a\": layers[1].sequence: must be a text, not a number"},
        // Values out of range, found after reading.
        {R"({"name": "a", "layers": [{"notes": [{}], "envelope": {"sustain": 2}}]})",
         "synth \"a\": layers[0].envelope.sustain: must be between 0 and 1 (is 2)"},
        {R"({"name": "a", "layers": [{"notes": [{"duration": -1}]}]})",
         "synth \"a\": layers[0].notes[0].duration: must be above 0 (is -1)"},
        {R"({"name": "a", "layers": [{"sequence": "C4 C44"}]})",
         "synth \"a\": layers[0].sequence: token 2 \"C44\""},
        {R"({"name": "a", "layers": [{"notes": []}]})", "synth \"a\": layers[0]: no notes"},
    };
    for (const Case& c : cases) {
        try {
            // Only FormatException is caught. Another exception type would leave the test body,
            // fail the test and keep the remaining rows from running.
            SynthDescriptionReader::Parse(c.json);
            // Marks the test as failed but lets the loop go on, so one run reports each row that
            // was wrongly accepted.
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const FormatException& bad) {
            EXPECT_NE(std::string(bad.what()).find(c.message), std::string::npos)
                << c.json << "\n  gave: " << bad.what();
        }
    }
}

TEST(SynthDescriptionReader, ListErrorsNameThePlaceInTheList) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Places count from 0, so [1] is the second description. Its name follows when it has one;
    // without a name the place alone identifies it. In the last row both descriptions are valid by
    // themselves, and the error falls on the later "a" because the earlier one already holds the
    // name.
    const Case cases[] = {
        {R"({"name": "a"})", "synth: a list of descriptions must be a JSON array, not an object"},
        {R"([{"name": "a", "layers": [{"notes": [{}]}]}, {"layers": []}])",
         "synth [1]: name: missing"},
        {R"([{"name": "a", "layers": [{"notes": [{}]}]},
             {"name": "b", "layers": [{"notes": [{"volume": -1}]}]}])",
         "synth [1] \"b\": layers[0].notes[0].volume: must not be negative"},
        {R"([{"name": "a", "layers": [{"notes": [{}]}]}, {"name": "a", "layers": [{"notes": [{}]}]}])",
         "synth [1] \"a\": name: used by an earlier description"},
    };
    for (const Case& c : cases) {
        try {
            SynthDescriptionReader::ParseList(c.json);
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const FormatException& bad) {
            EXPECT_NE(std::string(bad.what()).find(c.message), std::string::npos)
                << c.json << "\n  gave: " << bad.what();
        }
    }
}
