/*
 * Turns JSON text into SynthDescription values, or throws a FormatException that says which field
 * is wrong. Text goes through ParseText to ReadDescription, which hands layers to ReadLayer and
 * notes to ReadNote. They pass along a Reader, which checks the type of single values and knows
 * which description a message is about. An optional key that is absent keeps the struct's own
 * default, because that default is passed in as the fallback. AudioSynth::Validate runs last, on
 * the filled description.
 */
#include "platform/audio/SynthDescriptionReader.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/audio/AudioSynth.h"
#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// The field being read, named for messages ("layers[1].envelope.sustain"), and the
// description it belongs to.
class Reader {
public:
    explicit Reader(std::string where) : where_(std::move(where)) {}

    // Puts place, name, field and problem together: place [2], name jump and field layers[0].duty
    // give a message starting with synth [2] "jump": layers[0].duty. Place and name are left out
    // while they are empty.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        std::string prefix = "synth";
        if (!where_.empty()) prefix += " " + where_;
        if (!name_.empty()) prefix += " \"" + name_ + "\"";
        throw FormatException(prefix + ": " + field + ": " + problem);
    }

    void SetName(std::string name) { name_ = std::move(name); }

    // A failure of the description's values, with this description's place in a list.
    [[noreturn]] void Rethrow(const FormatException& bad) const {
        std::string message = bad.what();
        const std::string head = "synth ";
        // Matches the head at position 0 only, then slips the place in after it, so a message
        // starting synth "jump" becomes synth [2] "jump". Any other message passes unchanged.
        if (!where_.empty() && message.rfind(head, 0) == 0) {
            message.insert(head.size(), where_ + " ");
        }
        throw FormatException(message);
    }

    // Each caller's list must hold every key it reads, or a valid key is refused here before it is
    // read. An empty `field` means the description itself, where the unknown key stands as the
    // field in the message.
    void CheckKeys(const Json& object, const std::string& field,
                   std::initializer_list<const char*> known) const {
        for (const auto& [key, value] : object.items()) {
            bool found = false;
            for (const char* k : known) found = found || key == k;
            if (!found) {
                Fail(field.empty() ? Quoted(key) : field,
                     field.empty() ? "unknown key" : "unknown key " + Quoted(key));
            }
        }
    }

    // Returns the very value passed in, not a copy, so the result lives only as long as the parsed
    // document.
    const Json& Object(const Json& value, const std::string& field) const {
        if (!value.is_object()) Fail(field, "must be an object, not " + TypeOf(value));
        return value;
    }

    float Float(const Json& object, const char* key, const std::string& field,
                float fallback) const {
        auto it = object.find(key);
        // Only an absent key gives the fallback. A key present with null goes on to the type check
        // and fails.
        if (it == object.end()) return fallback;
        if (!it->is_number()) Fail(field, "must be a number, not " + TypeOf(*it));
        double value = it->get<double>();
        // Compared as a double before narrowing, since converting a double beyond float's range is
        // undefined. 1e39 and -1e39 both stop here.
        if (std::fabs(value) > std::numeric_limits<float>::max()) Fail(field, "is too large");
        return static_cast<float>(value);
    }

    bool Bool(const Json& object, const char* key, const std::string& field, bool fallback) const {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) Fail(field, "must be true or false, not " + TypeOf(*it));
        return it->get<bool>();
    }

    std::string Text(const Json& object, const char* key, const std::string& field,
                     std::string fallback) const {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_string()) Fail(field, "must be a text, not " + TypeOf(*it));
        return it->get<std::string>();
    }

    long long Integer(const Json& object, const char* key, const std::string& field,
                      long long fallback, long long min, long long max) const {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        // A number written with a fraction part still counts when that part is zero: 44100.0
        // passes, 44100.5 does not.
        bool whole = it->is_number_integer() ||
                     (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>());
        if (!it->is_number() || !whole) Fail(field, "must be a whole number, not " + Shown(*it));
        double value = it->get<double>();
        // The range is checked before the cast, because casting a double too big for long long,
        // such as 1e300, is undefined.
        if (value < static_cast<double>(min) || value > static_cast<double>(max)) {
            Fail(field, "must be " + std::to_string(min) + " to " + std::to_string(max) + " (is " +
                            Shown(*it) + ")");
        }
        return static_cast<long long>(value);  // exact: the range is well inside a double's
    }

    // Hz as a number, or a note name.
    float Pitch(const Json& object, const char* key, const std::string& field,
                float fallback) const {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (it->is_string()) {
            try {
                return AudioSynth::NoteFrequency(it->get<std::string>());
            } catch (const FormatException& bad) {
                // Fail puts the field's path before the note parser's own message. It never
                // returns, so a text value cannot fall through to Float below.
                Fail(field, bad.what());
            }
        }
        return Float(object, key, field, fallback);
    }

    static std::string Quoted(const std::string& text) {
        // Dumping as JSON adds the quotes and escapes control characters. With the replace
        // handler, invalid UTF-8 becomes a replacement character; the default handler would throw
        // in the middle of building an error message.
        return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    static std::string TypeOf(const Json& value) {
        if (value.is_number()) return "a number";
        if (value.is_string()) return "a text";
        if (value.is_boolean()) return "true or false";
        if (value.is_null()) return "null";
        if (value.is_array()) return "an array";
        // Text parsed as JSON has no kinds beyond those tested above and objects, so the rest can
        // be called an object.
        return "an object";
    }

    static std::string Shown(const Json& value) {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

private:
    // The place in a list, such as [3], or empty for a description read on its own.
    std::string where_;
    // Empty until SetName, so failures before the name is read carry only the place.
    std::string name_;
};

// Matches the spelling exactly, so Sine with a capital is refused. The names in the failure text
// repeat the table and have to change with it.
SynthLayer::Waveform ParseWaveform(const Reader& r, const std::string& text,
                                   const std::string& field) {
    static const std::pair<const char*, SynthLayer::Waveform> kNames[] = {
        {"sine", SynthLayer::Waveform::Sine},         {"square", SynthLayer::Waveform::Square},
        {"triangle", SynthLayer::Waveform::Triangle}, {"saw", SynthLayer::Waveform::Saw},
        {"noise", SynthLayer::Waveform::Noise},
    };
    for (const auto& [name, waveform] : kNames) {
        if (text == name) return waveform;
    }
    r.Fail(field, "unknown waveform " + Reader::Quoted(text) +
                      " (expected sine, square, triangle, saw or noise)");
}

// Starts from a default SynthNote and overwrites what the JSON gives, so an empty object is a note
// at beat 0 lasting 1 beat at 440 Hz.
SynthNote ReadNote(const Reader& r, const Json& value, const std::string& field) {
    const Json& o = r.Object(value, field);
    r.CheckKeys(o, field, {"start", "duration", "frequency", "frequencyEnd", "volume"});
    SynthNote note;
    note.start = r.Float(o, "start", field + ".start", note.start);
    note.duration = r.Float(o, "duration", field + ".duration", note.duration);
    note.frequency = r.Pitch(o, "frequency", field + ".frequency", note.frequency);
    note.frequencyEnd = r.Pitch(o, "frequencyEnd", field + ".frequencyEnd", note.frequencyEnd);
    note.volume = r.Float(o, "volume", field + ".volume", note.volume);
    return note;
}

SynthLayer ReadLayer(const Reader& r, const Json& value, const std::string& field) {
    const Json& o = r.Object(value, field);
    r.CheckKeys(o, field,
                {"waveform", "volume", "start", "duty", "lowPass", "sweep", "envelope", "notes",
                 "sequence"});
    SynthLayer layer;
    // Without this test an absent key would send the empty fallback to ParseWaveform, which
    // refuses it. Skipping the call keeps the default, Sine.
    if (o.contains("waveform")) {
        layer.waveform =
            ParseWaveform(r, r.Text(o, "waveform", field + ".waveform", ""), field + ".waveform");
    }
    layer.volume = r.Float(o, "volume", field + ".volume", layer.volume);
    layer.start = r.Float(o, "start", field + ".start", layer.start);
    layer.duty = r.Float(o, "duty", field + ".duty", layer.duty);
    layer.lowPass = r.Float(o, "lowPass", field + ".lowPass", layer.lowPass);
    layer.sweep = r.Float(o, "sweep", field + ".sweep", layer.sweep);
    if (auto it = o.find("envelope"); it != o.end()) {
        const std::string ef = field + ".envelope";
        const Json& e = r.Object(*it, ef);
        r.CheckKeys(e, ef, {"attack", "decay", "sustain", "release"});
        // A reference into the layer, so each field falls back separately: an envelope giving only
        // decay keeps attack 0.005, sustain 1 and release 0.02.
        SynthEnvelope& env = layer.envelope;
        env.attack = r.Float(e, "attack", ef + ".attack", env.attack);
        env.decay = r.Float(e, "decay", ef + ".decay", env.decay);
        env.sustain = r.Float(e, "sustain", ef + ".sustain", env.sustain);
        env.release = r.Float(e, "release", ef + ".release", env.release);
    }
    if (auto it = o.find("notes"); it != o.end()) {
        if (!it->is_array())
            r.Fail(field + ".notes", "must be an array, not " + Reader::TypeOf(*it));
        for (std::size_t i = 0; i < it->size(); ++i) {
            layer.notes.push_back(
                ReadNote(r, (*it)[i], field + ".notes[" + std::to_string(i) + "]"));
        }
    }
    // Kept as raw text; its tokens are not split or checked in this function.
    layer.sequence = r.Text(o, "sequence", field + ".sequence", "");
    return layer;
}

// Takes the Reader by value, so the name set here stays in this copy and the caller's Reader
// remains unnamed.
SynthDescription ReadDescription(Reader r, const Json& value) {
    const Json& o = r.Object(value, "description");
    // The name is read before the key check and everything else, so that later failures, even for
    // an unknown key, can quote it.
    auto name = o.find("name");
    if (name == o.end()) r.Fail("name", "missing");
    if (!name->is_string()) r.Fail("name", "must be a text, not " + Reader::TypeOf(*name));
    SynthDescription d;
    d.name = name->get<std::string>();
    r.SetName(d.name);
    r.CheckKeys(o, "",
                {"name", "sampleRate", "tempo", "length", "loop", "volume", "seed", "layers"});
    // The limits are those of int from 1 up, so the narrowing cast cannot change the value.
    d.sampleRate = static_cast<int>(
        r.Integer(o, "sampleRate", "sampleRate", d.sampleRate, 1, std::numeric_limits<int>::max()));
    d.tempo = r.Float(o, "tempo", "tempo", d.tempo);
    d.length = r.Float(o, "length", "length", d.length);
    d.loop = r.Bool(o, "loop", "loop", d.loop);
    d.volume = r.Float(o, "volume", "volume", d.volume);
    // Read as long long because the top seed, 4294967295, does not fit in a 32-bit int. 4294967296
    // is refused, not wrapped to 0.
    d.seed = static_cast<std::uint32_t>(
        r.Integer(o, "seed", "seed", d.seed, 0, std::numeric_limits<std::uint32_t>::max()));
    // Required, unlike a layer's notes. An empty array passes this step and goes on to Validate.
    auto layers = o.find("layers");
    if (layers == o.end()) r.Fail("layers", "missing");
    if (!layers->is_array()) r.Fail("layers", "must be an array, not " + Reader::TypeOf(*layers));
    for (std::size_t i = 0; i < layers->size(); ++i) {
        d.layers.push_back(ReadLayer(r, (*layers)[i], "layers[" + std::to_string(i) + "]"));
    }
    try {
        // Validate is given only the description, not its place in a list, so Rethrow adds the
        // place to its message.
        AudioSynth::Validate(d);
    } catch (const FormatException& bad) {
        r.Rethrow(bad);
    }
    return d;
}

// Reports malformed JSON as a FormatException too, keeping the JSON library's account of what went
// wrong.
Json ParseText(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& bad) {
        throw FormatException(std::string("synth: not valid JSON: ") + bad.what());
    }
}

}  // namespace

SynthDescription SynthDescriptionReader::Parse(std::string_view json) {
    return ReadDescription(Reader(""), ParseText(json));
}

// Stops at the first bad description by throwing, so a caller gets the whole list or nothing.
std::vector<SynthDescription> SynthDescriptionReader::ParseList(std::string_view json) {
    Json all = ParseText(json);
    if (!all.is_array()) {
        throw FormatException("synth: a list of descriptions must be a JSON array, not " +
                              Reader::TypeOf(all));
    }
    std::vector<SynthDescription> descriptions;
    std::set<std::string> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Reader r("[" + std::to_string(i) + "]");
        descriptions.push_back(ReadDescription(r, all[i]));
        // insert reports false when the name is already in the set, so the later one is blamed:
        // jump, hit, jump fails at [2].
        if (!names.insert(descriptions.back().name).second) {
            // ReadDescription named only its own copy of the Reader, so the name is set again for
            // this message.
            r.SetName(descriptions.back().name);
            r.Fail("name", "used by an earlier description");
        }
    }
    return descriptions;
}

}  // namespace Platform
