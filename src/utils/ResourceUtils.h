#pragma once

#include <string>
#include <string_view>

namespace Zelkor::Utils {

// Storage paths.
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
};

}  // namespace Zelkor::Utils
