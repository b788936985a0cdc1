/*
 * Hands asset reads on to the platform and works out the path that names the same asset to a
 * designer.
 */
#include "content/AssetText.h"

#include <filesystem>

#include "platform/storage/Assets.h"

namespace Content {

std::string AssetText::FileName(const std::string& assetPath) {
    const std::filesystem::path& folder = Platform::Assets::Folder();
    return folder.empty() ? assetPath : (folder / assetPath).string();
}

std::string AssetText::Read(const std::string& assetPath) {
    return Platform::Assets::Read(assetPath);
}

}  // namespace Content
