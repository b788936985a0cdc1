#pragma once

#include "content/menus/MenuArt.h"
#include "platform/core/Vector2.h"

namespace Content::Menus {

// The pictures of the levels screen, drawn like the other menu art (canvas units, bounds
// exactly the size asked for).
class LevelsArt {
public:
    using SpritePtr = MenuArt::SpritePtr;

    // A level card's face: warm sandstone when open, grey stone when locked.
    static SpritePtr Card(Platform::Vector2 size, bool locked);
    // The ring around the level the next run plays.
    static SpritePtr ChosenRing(Platform::Vector2 size);
    // A padlock, `size` x `size`.
    static SpritePtr Padlock(float size);
    // A pointer's pin: a round frame over a short tail pointing down to the road; the
    // player's is sun-coloured.
    static SpritePtr Pin(Platform::Vector2 size, bool player);
    // The road the pointers stand on, `length` long, with a stone at each level's button.
    static SpritePtr Road(float length, float spacing);
};

}  // namespace Content::Menus
