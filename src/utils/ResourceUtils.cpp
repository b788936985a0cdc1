/*
 * Rewrites storage paths to their internal form and searches a sprite atlas by name. The
 * persistent path is computed on the first call and shared by reference afterwards.
 */
#include "utils/ResourceUtils.h"

#include "platform/render/SpriteAtlas.h"
#include "platform/storage/Storage.h"

namespace Zelkor::Utils {

const std::string& ResourceUtils::persistentInternalDataPath() {
    static const std::string path = ToInternalStorage(Platform::Storage::DataDirectory().string());
    return path;
}

std::string ResourceUtils::ToInternalStorage(const std::string& path) {
    const std::size_t at = path.find("/data/com.");
    // "/storage/0/Android/data/com.x/files" becomes "/data/data/com.x/files". A path that already
    // starts with "/data/data/com." matches at its second "/data" and comes out unchanged.
    if (at == std::string::npos) return path;
    return std::string(INTERNAL_STORAGE_PREFIX) + path.substr(at);
}

bool ResourceUtils::IsInternalStorage(std::string_view path) {
    return path.starts_with("/data/data/com.");
}

std::shared_ptr<const Platform::Sprite> ResourceUtils::GetImageInAtlas(const std::string& atlasPath,
                                                                       std::string_view imageName) {
    for (const auto& sprite : Platform::SpriteAtlas::LoadAll(atlasPath)) {
        if (sprite->name() == imageName) return sprite;
    }
    return nullptr;
}

}  // namespace Zelkor::Utils
