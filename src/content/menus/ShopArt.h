#pragma once

#include <string>
#include <vector>

#include "content/menus/MenuArt.h"

namespace Content::Menus {

// The pictures of the store screens: an icon for every weapon and suit of the catalogue,
// named as the catalogue's iconImage ("icons/weapons/blaster", "icons/suits/ninja"), in
// the atlas the item buttons look them up in; and the item cards of the carousels.
class ShopArt {
public:
    using SpritePtr = MenuArt::SpritePtr;

    // The side of every icon, in pixels.
    static constexpr float kIconSize = 128;

    // The names of the icons.
    static const std::vector<std::string>& IconNames();
    // Registers the icons' atlas with the current runtime.
    static void Register();
    // The face of an item's card in a carousel; `current` the frame of the item in use.
    static SpritePtr Card(Platform::Vector2 size, bool current);
};

}  // namespace Content::Menus
