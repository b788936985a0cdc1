/*
 * Turns a window's geometry into a small JSON object and back, and keeps it in a file. Saving runs
 * ToJson and then an atomic write; loading reads the file with a size bound and passes the text to
 * FromJson, which accepts just the keys that ToJson writes. FromJson throws on bad text, while
 * Load and Save turn a platform Exception into a warning and an answer of none or false.
 */
#include "platform/storage/WindowGeometry.h"

#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

// The value is compared as a long long before it is narrowed, so 5000000000 fails the range check
// instead of being cut down to an int. A number written as 12.0 counts as floating point and is
// refused.
int Whole(const nlohmann::json& json, const char* key, int min, int max) {
    const auto it = json.find(key);
    if (it == json.end()) throw FormatException(std::string("\"") + key + "\" is missing");
    if (!it->is_number_integer()) {
        throw FormatException(std::string("\"") + key + "\" is not a whole number");
    }
    const auto value = it->get<long long>();
    if (value < min || value > max) {
        throw FormatException(std::string("\"") + key + "\" is " + std::to_string(value) +
                              ", not from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(value);
}

}  // namespace

std::string WindowGeometry::ToJson() const {
    nlohmann::ordered_json json;
    // The position is written as a pair or not at all, because FromJson refuses one coordinate
    // without the other.
    if (x && y) {
        json["x"] = *x;
        json["y"] = *y;
    }
    json["width"] = width;
    json["height"] = height;
    json["fullscreen"] = fullscreen;
    return json.dump() + "\n";
}

WindowGeometry WindowGeometry::FromJson(const std::string& text) {
    // Passing false turns off the parser's exceptions; bad text gives a discarded value instead,
    // tested next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw FormatException("it is not JSON");
    if (!json.is_object()) throw FormatException("it is not a JSON object");
    for (const auto& [key, value] : json.items()) {
        // A field added to ToJson must be added here too, or Load would ignore the files that Save
        // writes.
        if (key != "x" && key != "y" && key != "width" && key != "height" && key != "fullscreen") {
            throw FormatException("unknown key \"" + key + "\"");
        }
    }
    WindowGeometry geometry;
    if (json.contains("x") != json.contains("y")) {
        throw FormatException("\"x\" and \"y\" go together");
    }
    if (json.contains("x")) {
        geometry.x = Whole(json, "x", -kMaxOffset, kMaxOffset);
        geometry.y = Whole(json, "y", -kMaxOffset, kMaxOffset);
    }
    geometry.width = Whole(json, "width", kMinSide, kMaxSide);
    // The lowest height is 160 * 9 / 16 = 90.
    geometry.height = Whole(json, "height", kMinSide * 9 / 16, kMaxSide);
    const auto full = json.find("fullscreen");
    if (full == json.end()) throw FormatException("\"fullscreen\" is missing");
    if (!full->is_boolean()) throw FormatException("\"fullscreen\" is not true or false");
    geometry.fullscreen = full->get<bool>();
    return geometry;
}

std::optional<WindowGeometry> WindowGeometry::Load(const std::filesystem::path& file) {
    std::error_code error;
    // If the check itself fails, this overload returns false, so that case also yields none,
    // without a warning.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    try {
        return FromJson(Storage::ReadAllText(file, kMaxFileBytes));
    } catch (const Exception& e) {
        Log::Warning("window: the saved window size in " + file.string() + " is ignored: " +
                     e.what());
    }
    return std::nullopt;
}

bool WindowGeometry::Save(const std::filesystem::path& file, const WindowGeometry& geometry) {
    try {
        Storage::AtomicWrite(file, geometry.ToJson());
        return true;
    } catch (const Exception& e) {
        Log::Warning(std::string("window: the window size was not saved: ") + e.what());
        return false;
    }
}

}  // namespace Platform
