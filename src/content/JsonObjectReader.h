#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Color.h"

namespace Content {

// Reads the members of one JSON object strictly: every member asked for must be there and
// of the right kind, and Finish() fails on any member nobody asked for, so a misspelt name
// does not go unnoticed. Failures are FormatExceptions whose message starts with the path
// of the field ("scene/sun.json: velocity: expected a number").
class JsonObjectReader {
public:
    // `where` names the object in the errors: "file: " for a file's root, or a path.
    JsonObjectReader(const nlohmann::json& object, std::string where);

    // Parses `text` and reads its root object; `fileName` names the file.
    static nlohmann::json ParseFile(std::string_view text, const std::string& fileName);

    const std::string& where() const { return where_; }
    std::string PathOf(std::string_view key) const;
    bool Has(std::string_view key) const;

    float Number(std::string_view key);
    float Number(std::string_view key, float fallback);
    // A number that must be above 0 / at least 0.
    float Positive(std::string_view key);
    float NonNegative(std::string_view key);
    int Integer(std::string_view key);
    int Integer(std::string_view key, int fallback);
    bool Boolean(std::string_view key);
    bool Boolean(std::string_view key, bool fallback);
    std::string String(std::string_view key);
    Platform::Vector2 Vector2(std::string_view key);
    // [x, y, z].
    Platform::Vector3 Vector3(std::string_view key);
    Platform::Color Color(std::string_view key);
    std::vector<float> Numbers(std::string_view key);
    // A non-empty list of texts.
    std::vector<std::string> Strings(std::string_view key);
    // A member object, read by its own reader.
    JsonObjectReader Object(std::string_view key);
    // A member array of objects, each read by its own reader.
    std::vector<JsonObjectReader> Objects(std::string_view key);
    // The raw member, for readers of their own (shapes).
    const nlohmann::json& Raw(std::string_view key);

    // Fails naming the first member that was not read.
    void Finish() const;

private:
    const nlohmann::json& Take(std::string_view key);

    const nlohmann::json* object_;
    std::string where_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace Content
