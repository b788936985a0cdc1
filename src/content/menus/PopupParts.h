#pragma once

#include <string>

#include "content/menus/MenuArt.h"
#include "platform/core/Vector2.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Content::Menus {

// What the popups between menus share: the frame (a shade over the screen behind and a
// titled panel sliding in from the top), the round close button at the panel's corner,
// buttons that close the popup, and the challenger's picture in a gold ring.
class PopupParts {
public:
    using GameObject = Platform::GameObject;
    using Vector2 = Platform::Vector2;

    // Makes `root` a popup screen with a shade that closes it when tapped, and gives its
    // centred panel "Panel" of `size` with `title`.
    static GameObject& Frame(GameObject& root, Vector2 size, const std::string& title);
    // The round close button "CloseButton" at the panel's top right corner.
    static GameObject& CloseButton(GameObject& panel);
    // A button on the panel's bottom edge, `x` from its middle, that closes the popup.
    static GameObject& ClosingButton(const std::string& name, GameObject& panel, float x,
                                     Vector2 size, const std::string& label,
                                     MenuArt::ButtonStyle style,
                                     MenuArt::Icon icon = MenuArt::Icon::None);
    // A request: the frame with `message` under the title (leaving room from `top` down),
    // a teal "LaterButton" on the left and the main button `name` on the right, both
    // closing it; gives the main button, for what it does besides.
    static GameObject& Request(GameObject& root, Vector2 size, const std::string& title,
                               const std::string& message, float top, const std::string& name,
                               const std::string& label, MenuArt::Icon icon = MenuArt::Icon::None);
    // The current challenger's picture "Picture" (in a ring, `size` across) at `position`
    // from the panel's top.
    static GameObject& ChallengerPicture(GameObject& panel, Vector2 position, float size);
    // The picture of a participant the game has no picture of: a figure on a sand disc.
    static MenuArt::SpritePtr NoPicture(float size);
};

}  // namespace Content::Menus
