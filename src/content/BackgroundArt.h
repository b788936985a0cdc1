#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace Content {

// The pictures behind a run, one set per graphics variant of the levels (sandstone,
// jungle, glacier): the sky's gradient, the sky sun's colours, a tile of the far and of
// the middle layer (centred on x 0, tiling every farWidth / middleWidth units), ground
// chunks (groundWidth wide, their surface at y 0) and horizon decorations (origin at
// their foot); and the clouds of the high sky. Read from art/background.json.
class BackgroundArt {
public:
    static constexpr const char* ASSET = "art/background.json";

    using SpritePtr = std::shared_ptr<const Platform::Sprite>;

    struct Variant {
        std::string name;
        Platform::Color skyTop, skyBottom;
        Platform::Color sunColor, sunGlow;
        SpritePtr far, middle;
        std::vector<SpritePtr> ground;       // at least one
        std::vector<SpritePtr> decorations;  // at least one
    };

    float farWidth = 0;
    float middleWidth = 0;
    float groundWidth = 0;
    std::vector<Variant> variants;  // sorted by name
    std::vector<SpritePtr> clouds;  // at least one

    // Reads the art from JSON text; `fileName` names the file in the errors. Unknown and
    // missing fields, widths that are not above 0 and bad shapes are FormatExceptions
    // naming the file and the field.
    static BackgroundArt Load(std::string_view text, const std::string& fileName);
    // The same from the asset ASSET.
    static BackgroundArt LoadAsset();

    // The variant of that name, or null.
    const Variant* Find(std::string_view name) const;
};

}  // namespace Content
