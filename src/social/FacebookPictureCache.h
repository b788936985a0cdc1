#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zelkor::Social {

// Downloaded profile pictures kept in the data folder ("pictures"), one file per picture
// address, so a later launch shows them without downloading again. The folder is held
// under a size bound: after a write, the least recently written pictures go first. The
// game reads and writes them in the background (LoadLater, SaveLater), so no frame waits
// for the disk; their answers and problems come in Poll, once a frame.
class FacebookPictureCache {
public:
    static constexpr const char* kFolderName = "pictures";
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t kMaxFolderBytes = 8 * 1024 * 1024;

    using Loaded = std::function<void(const std::optional<std::string>& bytes)>;

    // The data folder's "pictures" folder.
    static std::filesystem::path Folder();
    // The file of the picture at `url` (a hash of the address: no address picks a path).
    static std::filesystem::path FileOf(const std::string& url);

    // The bytes kept for `url`, or absent. A file that cannot be read or is past the bound
    // is removed; what went wrong goes into `problem`.
    static std::optional<std::string> Load(const std::string& url, std::string* problem = nullptr);
    // Keeps the bytes for `url` (written atomically), then trims the folder to the bound.
    // Returns what went wrong; empty when nothing did.
    static std::string Save(const std::string& url, std::string_view bytes);
    // Forgets the picture for `url` (one that turned out not to decode).
    static std::string Remove(const std::string& url);
    // Removes the oldest pictures until the folder holds at most `maxBytes`.
    static void Trim(std::size_t maxBytes = kMaxFolderBytes);

    // Load, Save and Remove in the background; `done` runs in a later Poll.
    static void LoadLater(const std::string& url, Loaded done);
    static void SaveLater(const std::string& url, std::string bytes);
    static void RemoveLater(const std::string& url);
    // Delivers the finished loads and logs the problems met (as warnings: nothing depends
    // on the cache). Called once a frame by the social network's manager.
    static void Poll();
    // Background tasks not yet delivered.
    static std::size_t Pending();
};

}  // namespace Zelkor::Social
