#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// Where the window was and how big, kept in the data folder between sessions: its
// position and size (the windowed ones, also while fullscreen) and whether it was
// fullscreen. The file is small JSON, written atomically, read with a size bound; a file
// that cannot be read or makes no sense is reported once and ignored, never fatal.
struct WindowGeometry {
    static constexpr const char* kFileName = "window.json";
    static constexpr std::size_t kMaxFileBytes = 4096;
    static constexpr int kMinSide = 160;
    static constexpr int kMaxSide = 16384;
    // Positions further than this from the origin are no screen's.
    static constexpr int kMaxOffset = 1 << 20;

    std::optional<int> x;  // the top left in desktop coordinates, when known
    std::optional<int> y;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    // The geometry in `file`: none when there is no file; none, with a warning naming the
    // file and what is wrong, when it cannot be read or a value is missing or out of range.
    static std::optional<WindowGeometry> Load(const std::filesystem::path& file);
    // Writes it to `file` atomically; a failure is a warning (the game goes on).
    static bool Save(const std::filesystem::path& file, const WindowGeometry& geometry);

    std::string ToJson() const;
    // Reads the JSON text; throws FormatException saying what is wrong.
    static WindowGeometry FromJson(const std::string& text);

    bool operator==(const WindowGeometry&) const = default;
};

}  // namespace Platform
