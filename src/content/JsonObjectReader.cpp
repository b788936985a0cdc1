/*
 * Reads one JSON object member by member while keeping a record of the keys asked for. The typed
 * getters go through Take, which notes the key and demands the member, and then convert the value
 * under a path that names it in errors. Getters with a fallback ask Has first and reach Take only
 * when the member exists. Finish compares the record with the object's keys, so it belongs after
 * the last read, and the caller must call it, as nothing else does.
 */
#include "content/JsonObjectReader.h"

#include "platform/render/RenderJson.h"

namespace Content {

using Platform::RenderJson;

// Stores a pointer, not a copy, so the JSON document must outlive the reader. The check uses
// where_ because the parameter has already been moved from.
JsonObjectReader::JsonObjectReader(const nlohmann::json& object, std::string where)
    : object_(&object), where_(std::move(where)) {
    RenderJson::RequireObject(object, where_);
}

nlohmann::json JsonObjectReader::ParseFile(std::string_view text, const std::string& fileName) {
    return RenderJson::Parse(text, fileName);
}

std::string JsonObjectReader::PathOf(std::string_view key) const {
    return RenderJson::Path(where_, key);
}

// Does not count as a read: a member that is only tested this way still fails in Finish.
bool JsonObjectReader::Has(std::string_view key) const {
    return object_->contains(key);
}

// The returned reference points into the caller's document and stays good only as long as that
// document does.
const nlohmann::json& JsonObjectReader::Take(std::string_view key) {
    read_.insert(std::string(key));
    return RenderJson::Require(*object_, key, where_);
}

float JsonObjectReader::Number(std::string_view key) {
    return RenderJson::Number(Take(key), PathOf(key));
}

// The fallback covers a missing member only; one that is present but of the wrong kind still
// fails.
float JsonObjectReader::Number(std::string_view key, float fallback) {
    return Has(key) ? Number(key) : fallback;
}

float JsonObjectReader::Positive(std::string_view key) {
    const float value = Number(key);
    if (!(value > 0)) RenderJson::Fail(PathOf(key), "must be above 0");
    return value;
}

float JsonObjectReader::NonNegative(std::string_view key) {
    const float value = Number(key);
    if (!(value >= 0)) RenderJson::Fail(PathOf(key), "must not be negative");
    return value;
}

int JsonObjectReader::Integer(std::string_view key) {
    return RenderJson::Integer(Take(key), PathOf(key));
}

int JsonObjectReader::Integer(std::string_view key, int fallback) {
    return Has(key) ? Integer(key) : fallback;
}

bool JsonObjectReader::Boolean(std::string_view key) {
    return RenderJson::Boolean(Take(key), PathOf(key));
}

bool JsonObjectReader::Boolean(std::string_view key, bool fallback) {
    return Has(key) ? Boolean(key) : fallback;
}

std::string JsonObjectReader::String(std::string_view key) {
    return RenderJson::String(Take(key), PathOf(key));
}

Platform::Vector2 JsonObjectReader::Vector2(std::string_view key) {
    return RenderJson::Vector(Take(key), PathOf(key));
}

Platform::Vector3 JsonObjectReader::Vector3(std::string_view key) {
    const nlohmann::json& value = Take(key);
    const std::string at = PathOf(key);
    // The array test is needed besides the size, since an object with three members also has size
    // 3.
    if (!value.is_array() || value.size() != 3) RenderJson::Fail(at, "expected [x, y, z]");
    return {RenderJson::Number(value[0], RenderJson::Path(at, std::size_t{0})),
            RenderJson::Number(value[1], RenderJson::Path(at, std::size_t{1})),
            RenderJson::Number(value[2], RenderJson::Path(at, std::size_t{2}))};
}

Platform::Color JsonObjectReader::Color(std::string_view key) {
    return RenderJson::ColorOf(Take(key), PathOf(key));
}

// An empty array is accepted and gives an empty vector, unlike in Strings.
std::vector<float> JsonObjectReader::Numbers(std::string_view key) {
    const nlohmann::json& value = Take(key);
    const std::string at = PathOf(key);
    RenderJson::RequireArray(value, at);
    std::vector<float> numbers;
    for (std::size_t i = 0; i < value.size(); ++i) {
        numbers.push_back(RenderJson::Number(value[i], RenderJson::Path(at, i)));
    }
    return numbers;
}

std::vector<std::string> JsonObjectReader::Strings(std::string_view key) {
    const nlohmann::json& value = Take(key);
    const std::string at = PathOf(key);
    RenderJson::RequireArray(value, at);
    if (value.empty()) RenderJson::Fail(at, "needs at least one text");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < value.size(); ++i) {
        texts.push_back(RenderJson::String(value[i], RenderJson::Path(at, i)));
    }
    return texts;
}

// The child points into the same document and keeps its own record of reads, so it needs its own
// Finish; the parent's checks just the parent's keys.
JsonObjectReader JsonObjectReader::Object(std::string_view key) {
    return JsonObjectReader(Take(key), PathOf(key));
}

std::vector<JsonObjectReader> JsonObjectReader::Objects(std::string_view key) {
    const nlohmann::json& value = Take(key);
    const std::string at = PathOf(key);
    RenderJson::RequireArray(value, at);
    std::vector<JsonObjectReader> readers;
    for (std::size_t i = 0; i < value.size(); ++i) {
        readers.emplace_back(value[i], RenderJson::Path(at, i));
    }
    return readers;
}

// Marks the member as read, so Finish accepts it whatever it holds; checking its contents is left
// to the caller.
const nlohmann::json& JsonObjectReader::Raw(std::string_view key) {
    return Take(key);
}

// With members "speed" and "sped" and only "speed" read, this fails at "sped".
void JsonObjectReader::Finish() const {
    for (const auto& [key, value] : object_->items()) {
        (void)value;
        if (read_.count(key) == 0) RenderJson::Fail(PathOf(key), "unknown field");
    }
}

}  // namespace Content
