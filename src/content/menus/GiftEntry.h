#pragma once

#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// The way to the free gift on a screen: the node "Gift" holding, while the gift is ready,
// the button "GiftButton" (to GiftMenu) and otherwise the plate "GiftWait" with the wait
// ("GiftTimer"); it turns from one to the other by itself when the wait runs out. It
// slides in and out with its screen from the right.
class GiftEntry {
public:
    static constexpr Platform::Vector2 kSize{250, 84};

    // Under `parent`, anchored with its pivot at `anchor`.
    static Platform::GameObject& Build(Platform::GameObject& parent, Platform::Vector2 anchor,
                                       Platform::Vector2 position);
};

}  // namespace Content::Menus
