#pragma once

#include <memory>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace Content::Menus {

// The procedural pictures of the menu screens. Every sprite is drawn in canvas units with
// its bounds exactly the size asked for, from (0, 0) to the size, so an image of that size
// shows it without stretching.
class MenuArt {
public:
    using SpritePtr = std::shared_ptr<const Platform::Sprite>;

    enum class ButtonStyle { Sun, Teal, Red };
    enum class Icon {
        None,
        Play,
        Pause,
        Home,
        Music,
        MusicOff,
        Sound,
        SoundOff,
        Gear,
        Chart,
        Star,
        Back,
        Retry,
        Jump,
        Shoot,
    };

    // The desert at sunset behind the menus: a sky, the sun with its glow and rays,
    // dunes and a stepped temple, 960 x 540.
    static SpritePtr Backdrop();
    // A sand-coloured panel with a dark rim and a drop shadow; with `headerHeight` above 0
    // a sun-coloured band of that height across its top.
    static SpritePtr Panel(Platform::Vector2 size, float headerHeight);
    // A dark translucent rounded plate (the in-run display's background).
    static SpritePtr Plate(Platform::Vector2 size);
    // A light stripe behind a row of a list.
    static SpritePtr RowStripe(Platform::Vector2 size);
    // A raised button face with a lip and a shine; with an icon, the icon sits at the
    // left end of a wide face and in the middle of a square one.
    static SpritePtr ButtonFace(Platform::Vector2 size, ButtonStyle style, Icon icon = Icon::None);
    // An icon alone, `size` x `size`.
    static SpritePtr IconSprite(Icon icon, float size, Platform::Color color,
                                Platform::Color background);
    // A cut sunstone (the currency's picture), `size` x `size`.
    static SpritePtr Gem(float size);
    // The sunstone's parts, `size` across, centred on `center`.
    static void AddGem(Platform::Shape& shape, Platform::Vector2 center, float size);
    // The best-score cup, `size` x `size`.
    static SpritePtr Trophy(float size);
    // A star burst (the new-best badge), `size` x `size`.
    static SpritePtr Burst(float size);
    // A rounded bar (a countdown's track or fill).
    static SpritePtr Bar(Platform::Vector2 size, Platform::Color top, Platform::Color bottom);
    // A soft round glow, brightest at the centre.
    static SpritePtr Glow(float size, Platform::Color color);

    // The icon's parts centred on `center` within a `size` square; cut-outs take
    // `background`.
    static void AddIcon(Platform::Shape& shape, Icon icon, Platform::Vector2 center, float size,
                        Platform::Color color, Platform::Color background);
    // The colour of icons and labels on a button of `style`.
    static Platform::Color InkOf(ButtonStyle style);
};

}  // namespace Content::Menus
