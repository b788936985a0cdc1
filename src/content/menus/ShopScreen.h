#pragma once

#include <string>

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// What the weapons and suits screens share around their carousels: the backdrop, the
// title and its pitch at the top left, the wallet at the top right and "BackButton" at
// the bottom left, back to the screen the player came from.
class ShopScreen {
public:
    static void Build(Platform::GameObject& root, const std::string& title,
                      const std::string& pitch);
};

}  // namespace Content::Menus
