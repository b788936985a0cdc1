#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The ways into the store screens: "WeaponsButton" (to WeaponsMenu) and "SuitsButton" (to
// SuitsMenu), each a face with the starting item's icon over its word, in a group "Shop"
// under `parent`.
class ShopEntry {
public:
    static constexpr Platform::Vector2 kButton{124, 112};
    static constexpr float kGap = 14;

    // The group's centre at `position` from `parent`'s point `anchor`; side by side, or
    // one above the other when `stacked`.
    static Platform::GameObject& Build(Platform::GameObject& parent, Platform::Vector2 anchor,
                                       Platform::Vector2 position, bool stacked);
};

}  // namespace Content::Menus
