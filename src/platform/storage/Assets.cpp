/*
 * Looks assets up by relative path in one of two sources: the folder kept in a function-local
 * static or, while that is empty, the embedded table, searched linearly. Read builds on Find and
 * turns an absent result into an exception. The folder has no lock, so SetFolder must not overlap
 * a lookup on another thread.
 */
#include "platform/storage/Assets.h"


#include "platform/core/Exceptions.h"
#include "platform/storage/EmbeddedAsset.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

std::filesystem::path& FolderRef() {
    static std::filesystem::path folder;
    return folder;
}

// A path inside the assets: relative, without "..", "." or empty parts.
bool IsSafe(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to the
    // size, and the empty last part is refused.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

void Assets::SetFolder(const std::filesystem::path& folder) {
    // Checked before the assignment, so a refused folder leaves the previous one in use.
    if (!folder.empty() && !std::filesystem::is_directory(folder)) {
        throw IOException("assets folder \"" + folder.string() + "\" does not exist");
    }
    FolderRef() = folder;
}

const std::filesystem::path& Assets::Folder() {
    return FolderRef();
}

std::optional<std::string> Assets::Find(const std::string& path) {
    if (!IsSafe(path)) return std::nullopt;
    if (!FolderRef().empty()) {
        std::filesystem::path file = FolderRef() / path;
        std::error_code error;
        // A set folder replaces the built-in copy entirely: a file missing there is absent, with
        // no fallback to the table.
        if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
        return Storage::ReadAllText(file, MAX_ASSET_BYTES);
    }
    for (std::size_t i = 0; i < kEmbeddedAssetCount; ++i) {
        if (path == kEmbeddedAssets[i].path) {
            return std::string(reinterpret_cast<const char*>(kEmbeddedAssets[i].bytes),
                               kEmbeddedAssets[i].size);
        }
    }
    return std::nullopt;
}

std::string Assets::Read(const std::string& path) {
    // Find gives the same absent result for an unsafe path as for a missing asset, so the test is
    // repeated here to tell them apart in the message.
    if (!IsSafe(path))
        throw IOException("asset path \"" + path + "\" is not a plain relative path");
    std::optional<std::string> bytes = Find(path);
    if (!bytes) {
        std::string where =
            FolderRef().empty() ? "the built-in assets" : "\"" + FolderRef().string() + "\"";
        throw IOException("asset \"" + path + "\" is not in " + where);
    }
    return *bytes;
}

std::vector<std::string> Assets::BuiltInPaths() {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < kEmbeddedAssetCount; ++i)
        paths.emplace_back(kEmbeddedAssets[i].path);
    return paths;
}

}  // namespace Platform
