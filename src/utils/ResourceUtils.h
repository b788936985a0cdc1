#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Zelkor::Utils {

// Storage paths and resource look-ups.
class ResourceUtils {
public:
    static constexpr std::string_view INTERNAL_STORAGE_PREFIX = "/data";

    // The persistent data path (the data directory) moved to internal storage, worked out
    // once: "/data" followed by the part from the first "/data/com." on when the path
    // holds one, else the path unchanged.
    static const std::string& persistentInternalDataPath();
    // The same rule for any path.
    static std::string ToInternalStorage(const std::string& path);
    // Whether `path` starts with "/data/data/com.".
    static bool IsInternalStorage(std::string_view path);

    // The first sprite named exactly `imageName` among the sprites of the picture atlas at
    // `atlasPath` (Platform::SpriteAtlas), or null.
    static std::shared_ptr<const Platform::Sprite> GetImageInAtlas(const std::string& atlasPath,
                                                                   std::string_view imageName);
};

}  // namespace Zelkor::Utils
