#include "utils/ResourceUtils.h"

#include "platform/storage/Storage.h"

namespace Zelkor::Utils {

const std::string& ResourceUtils::persistentInternalDataPath() {
    static const std::string path = ToInternalStorage(Platform::Storage::DataDirectory().string());
    return path;
}

std::string ResourceUtils::ToInternalStorage(const std::string& path) {
    const std::size_t at = path.find("/data/com.");
    if (at == std::string::npos) return path;
    return std::string(INTERNAL_STORAGE_PREFIX) + path.substr(at);
}

bool ResourceUtils::IsInternalStorage(std::string_view path) {
    return path.starts_with("/data/data/com.");
}

}  // namespace Zelkor::Utils
