#pragma once

#include <string>

#include "content/menus/MenuArt.h"
#include "economy/ui/ShopButton.h"
#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// Pieces of the store's offers: the catalogue's item icons and the buy button of a
// store product.
class StoreOfferWidgets {
public:
    using SpritePtr = MenuArt::SpritePtr;

    // The picture atlas the catalogue's icons are registered in, each under its iconImage
    // name ("icons/weapons/triple") by the store screens' art.
    static constexpr const char* ICONS_ATLAS = Product::UI::ShopButton::ICONS_ATLAS;

    // The neutral stand-in for a missing picture: a faint star on a light tile.
    static SpritePtr MissingIcon(float size);

    // A sun-faced buy button `name` for the product `suffix`: "Buy" on its left and the
    // product's price (child "Price") on its right; shown only while there is a store,
    // and a note in its place ("StoreClosed") while there is none.
    static Platform::GameObject& BuyButton(const std::string& name, Platform::GameObject& parent,
                                           Platform::Vector2 anchor, Platform::Vector2 position,
                                           Platform::Vector2 size, const std::string& suffix);
};

}  // namespace Content::Menus
