#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zelkor::Social {

// Downloaded profile pictures kept in the data folder ("pictures"), one file per picture
// address, so a later launch shows them without downloading again. The folder is held
// under a size bound: after a write, the least recently written pictures go first.
class FacebookPictureCache {
public:
    static constexpr const char* kFolderName = "pictures";
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t kMaxFolderBytes = 8 * 1024 * 1024;

    // The data folder's "pictures" folder.
    static std::filesystem::path Folder();
    // The file of the picture at `url` (a hash of the address: no address picks a path).
    static std::filesystem::path FileOf(const std::string& url);

    // The bytes kept for `url`, or absent. A file that cannot be read or is past the bound
    // is removed.
    static std::optional<std::string> Load(const std::string& url);
    // Keeps the bytes for `url` (written atomically), then trims the folder to the bound.
    // Failures are logged; nothing else depends on the cache.
    static void Save(const std::string& url, std::string_view bytes);
    // Forgets the picture for `url` (one that turned out not to decode).
    static void Remove(const std::string& url);
    // Removes the oldest pictures until the folder holds at most `maxBytes`.
    static void Trim(std::size_t maxBytes = kMaxFolderBytes);
};

}  // namespace Zelkor::Social
