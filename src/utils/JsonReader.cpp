/*
 * Parses JSON text by events and assembles the value tree as they arrive. Read passes the text to
 * the parser, which calls Builder; a stack of frames there tracks the open arrays and objects, and
 * Put adds each value to the innermost one. Afterwards Read turns the outcome into a value, an
 * absent result or a FormatException.
 */
#include "utils/JsonReader.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Exceptions.h"
#include "utils/JsonDictionary.h"

namespace Zelkor::Utils {

namespace {

// Builds values from the parser's events. Number literals arrive with their text for
// floating-point forms, which is what decides between Long and Double. Failures are
// recorded and the parse stopped; Read raises them once the parser has returned.
class Builder : public nlohmann::json::json_sax_t {
public:
    using json = nlohmann::json;

    bool null() override { return Put(JsonValue()); }
    bool boolean(bool value) override { return Put(JsonValue(value)); }
    bool number_integer(json::number_integer_t value) override {
        return Put(JsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_unsigned(json::number_unsigned_t value) override {
        // The parser reports non-negative integers here: 9223372036854775807 still fits, one more
        // does not.
        if (value >
            static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return FailNumber(std::to_string(value), "it is not a 64-bit integer");
        }
        return Put(JsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_float(json::number_float_t value, const json::string_t& literal) override {
        // Besides exponent forms such as 1e5, integers too large for 64 bits arrive here as floats
        // and are refused, while 1.5e3 passes as 1500.0.
        if (literal.find('.') == json::string_t::npos) {
            return FailNumber(literal, "a number without '.' must be a 64-bit integer");
        }
        return Put(JsonValue(static_cast<double>(value)));
    }
    bool string(json::string_t& value) override { return Put(JsonValue(std::move(value))); }
    bool binary(json::binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        auto dictionary = std::make_shared<JsonDictionary>();
        // The depth is tested before anything is attached. Put must precede the push, since it
        // adds to the top frame: the other way round the dictionary would be put into itself. Its
        // entries come later, through the pointer kept in the frame.
        if (!Open() || !Put(JsonValue(dictionary))) return false;
        frames_.push_back({nullptr, std::move(dictionary), {}});
        return true;
    }
    bool key(json::string_t& key) override {
        // Held until the value's event, when Put uses it; a frame is open, as keys occur only
        // inside objects.
        frames_.back().key = std::move(key);
        return true;
    }
    bool end_object() override {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        auto list = std::make_shared<JsonList>();
        if (!Open() || !Put(JsonValue(list))) return false;
        frames_.push_back({std::move(list), nullptr, {}});
        return true;
    }
    bool end_array() override {
        frames_.pop_back();
        return true;
    }

    // Other errors record no failure, so Read gives an absent result for them instead of throwing.
    bool parse_error(std::size_t, const std::string& lastToken,
                     const nlohmann::detail::exception& failure) override {
        // 406: a floating-point literal beyond the range of a double.
        if (failure.id == 406) FailNumber(lastToken, "it is out of range");
        return false;
    }

    const std::optional<JsonValue>& Root() const { return root_; }
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    // An open container: exactly one of the two pointers is set, and Put chooses by testing the
    // list. The key matters only for a dictionary.
    struct Frame {
        std::shared_ptr<JsonList> list;
        std::shared_ptr<JsonDictionary> dictionary;
        std::string key;
    };

    bool Put(JsonValue value) {
        // No open container means this is the document's outermost value.
        if (frames_.empty()) {
            root_ = std::move(value);
        } else if (Frame& top = frames_.back(); top.list) {
            top.list->push_back(std::move(value));
        } else {
            top.dictionary->Set(top.key, std::move(value));
        }
        return true;
    }

    bool Open() {
        // Frames count the containers already open, so the 512th level is accepted and the 513th
        // refused.
        if (frames_.size() >= static_cast<std::size_t>(JsonReader::MAX_DEPTH)) {
            failure_ =
                "JSON nesting is deeper than " + std::to_string(JsonReader::MAX_DEPTH) + " levels";
            return false;
        }
        return true;
    }

    bool FailNumber(const std::string& literal, const char* reason) {
        failure_ = "Invalid JSON number '" + literal + "': " + reason;
        return false;
    }

    std::vector<Frame> frames_;
    std::optional<JsonValue> root_;
    std::optional<std::string> failure_;
};

}  // namespace

std::optional<JsonValue> JsonReader::Read(const std::optional<std::string>& json) {
    if (!json) return std::nullopt;
    // The parser would take a NUL byte for the end of the text and ignore what follows.
    if (json->find('\0') != std::string::npos) return std::nullopt;
    Builder builder;
    const bool ok = nlohmann::json::sax_parse(json->begin(), json->end(), &builder);
    // Tested before ok, because a recorded failure also makes the parser return false and would
    // otherwise pass for malformed text.
    if (builder.Failure()) throw Platform::FormatException(*builder.Failure());
    // The root may be set even though parsing failed: "1 2" stores 1 before the trailing 2 is
    // rejected.
    if (!ok) return std::nullopt;
    return builder.Root();
}

}  // namespace Zelkor::Utils
