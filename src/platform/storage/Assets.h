#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The game's tuning and catalogue files: the copy built into the program, or, when a
// folder is set (the program's --assets option), the files of that folder, so designers
// can change content without a compiler.
class Assets {
public:
    // The largest asset file read from a folder: the biggest built-in one is a few hundred
    // kilobytes, so this leaves room for richer content and none for a runaway file.
    static constexpr std::size_t MAX_ASSET_BYTES = 16u << 20;

    // Reads assets from `folder` from now on; an empty path goes back to the built-in copy.
    // An IOException names a folder that does not exist.
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    // The bytes of the asset at `path` (relative, '/'-separated), or absent. A folder's file
    // past MAX_ASSET_BYTES, or one that cannot be read, is an IOException naming it.
    static std::optional<std::string> Find(const std::string& path);
    // The same, with an IOException naming the path when it is missing or unsafe.
    static std::string Read(const std::string& path);
    // The built-in asset paths, sorted.
    static std::vector<std::string> BuiltInPaths();
};

}  // namespace Platform
