#pragma once

#include "content/menus/MenuArt.h"

namespace Content::Menus {

// The pictures of the free gift and of the coin effects, in the menus' look: each sprite's
// bounds are exactly (0, 0) to its size.
class GiftArt {
public:
    using SpritePtr = MenuArt::SpritePtr;

    // A wrapped gift box with a ribbon and a bow, `size` x `size`.
    static SpritePtr GiftBox(float size);
    // The box opened: its lid tipped off and light rising from it, `size` x `size`.
    static SpritePtr OpenGiftBox(float size);
    // Soft rays around a centre (the glow behind an opened gift), `size` x `size`.
    static SpritePtr Rays(float size);
    // A four-pointed sparkle, `size` x `size`.
    static SpritePtr Sparkle(float size);
};

}  // namespace Content::Menus
