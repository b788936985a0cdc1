#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/render/Picture.h"
#include "platform/render/SkeletonData.h"

namespace Platform {

// Reads skeleton data from the JSON format described in SKELETON_FORMAT.md. Every
// failure is a FormatException naming the skeleton and the field, for example
// "skeleton 'hero': slots[2].bone: no bone named \"arm\"".
class SkeletonLoader {
public:
    // Finds the picture a region attachment names; null when there is none.
    using PictureResolver = std::function<std::shared_ptr<const Picture>(const std::string& name)>;

    // `name` is used when the JSON has no "name" of its own.
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json,
                                                        const std::string& name = "skeleton",
                                                        const PictureResolver& pictures = {});
    static std::shared_ptr<const SkeletonData> FromText(std::string_view text,
                                                        const std::string& name = "skeleton",
                                                        const PictureResolver& pictures = {});
};

}  // namespace Platform
