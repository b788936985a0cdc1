#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace Content {

// The pictures of the loading screen: the frames that run behind the load's progress (a
// sun turning inside a ring that fills), the full-screen background and the title.
// Shapes are drawn stretched over their screen rectangles. Read from art/loading.json.
class LoadingArt {
public:
    static constexpr const char* ASSET = "art/loading.json";

    std::vector<std::shared_ptr<const Platform::Sprite>> frames;  // at least one
    std::shared_ptr<const Platform::Sprite> background;
    std::string title;

    // FormatExceptions name the file and the field.
    static LoadingArt Load(std::string_view text, const std::string& fileName);
    static LoadingArt LoadAsset();
};

}  // namespace Content
