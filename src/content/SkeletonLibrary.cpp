/*
 * Loads a skeleton on the first request for a path and answers later requests for that exact path
 * from a map, so callers share one object.
 */
#include "content/SkeletonLibrary.h"

#include "content/AssetText.h"
#include "platform/render/SkeletonLoader.h"

namespace Content {

std::shared_ptr<const Platform::SkeletonData> SkeletonLibrary::Get(const std::string& assetPath) {
    auto it = loaded_.find(assetPath);
    if (it != loaded_.end()) return it->second;
    auto data = Platform::SkeletonLoader::FromText(AssetText::Read(assetPath),
                                                   AssetText::FileName(assetPath));
    // Reached only if loading did not throw, so a failed path is tried again next time.
    loaded_.emplace(assetPath, data);
    return data;
}

}  // namespace Content
