#include "social/FacebookPictureCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace Zelkor::Social {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".img";

}  // namespace

fs::path FacebookPictureCache::Folder() {
    return Platform::Storage::DataDirectory() / kFolderName;
}

fs::path FacebookPictureCache::FileOf(const std::string& url) {
    // 64-bit FNV-1a of the address.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return Folder() / (std::string(name) + kExtension);
}

std::optional<std::string> FacebookPictureCache::Load(const std::string& url) {
    const fs::path file = FileOf(url);
    if (!Platform::Storage::Exists(file)) return std::nullopt;
    try {
        return Platform::Storage::ReadAllText(file, kMaxFileBytes);
    } catch (const std::exception& failure) {
        Platform::Log::Warning(std::string("social: a kept picture is dropped: ") + failure.what());
        Remove(url);
        return std::nullopt;
    }
}

void FacebookPictureCache::Save(const std::string& url, std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) return;
    try {
        std::error_code error;
        fs::create_directories(Folder(), error);
        if (error) {
            Platform::Log::Warning("social: the pictures folder \"" + Folder().string() +
                                   "\" cannot be made: " + error.message());
            return;
        }
        Platform::Storage::AtomicWrite(FileOf(url), bytes);
    } catch (const std::exception& failure) {
        Platform::Log::Warning(std::string("social: a picture cannot be kept: ") + failure.what());
        return;
    }
    Trim();
}

void FacebookPictureCache::Remove(const std::string& url) {
    try {
        Platform::Storage::Delete(FileOf(url));
    } catch (const std::exception& failure) {
        Platform::Log::Warning(std::string("social: a kept picture cannot be removed: ") +
                               failure.what());
    }
}

void FacebookPictureCache::Trim(std::size_t maxBytes) {
    struct Kept {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(Folder(), error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != kExtension || !it->is_regular_file(error)) continue;
        std::error_code sizeError, timeError;
        const std::uintmax_t bytes = it->file_size(sizeError);
        const fs::file_time_type written = it->last_write_time(timeError);
        if (sizeError || timeError) continue;
        kept.push_back({it->path(), written, bytes});
        total += bytes;
    }
    if (total <= maxBytes) return;
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.written < b.written; });
    for (const Kept& picture : kept) {
        if (total <= maxBytes) break;
        std::error_code removeError;
        if (fs::remove(picture.path, removeError)) total -= picture.bytes;
    }
}

}  // namespace Zelkor::Social
