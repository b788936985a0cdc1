#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Zelkor::UI {
class ItemsList;
}  // namespace Zelkor::UI

namespace Content::Menus {

// The carousel of the weapons and suits screens: a strip "Carousel" of recycled cards
// dragged sideways, the card nearest the centre full size and the others smaller. Card k
// from the left when the screen is built ("Item1" ... "Item7", each a store item button)
// shows an item's icon and either "Owned", the "Equipped" marker of the item in use, or
// its buy button ("Buy1" ... "Buy7", with the price). Under the strip, "ItemName" and
// "ItemDescription" tell the item at the centre.
class ShopCarousel {
public:
    enum class Kind { Weapons, Suits };

    static constexpr int kCards = 7;
    // Distance between neighbouring cards.
    static constexpr float kSpacing = 200;

    // Builds the carousel on `root`, its centre `center` from the screen's centre, cut to
    // `width` (the whole screen when it is 960). Gives the list.
    static Zelkor::UI::ItemsList& Build(Platform::GameObject& root, Kind kind,
                                        Platform::Vector2 center, float width);
};

}  // namespace Content::Menus
