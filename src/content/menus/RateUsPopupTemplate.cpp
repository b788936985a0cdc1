/*
 * Builds the rate-us popup on top of PopupParts::Request, which supplies the frame, the message
 * and both buttons. What is added here is the rating action on the main button and a row of five
 * stars.
 */
#include "content/menus/RateUsPopupTemplate.h"

#include <string>

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/PopupParts.h"
#include "platform/scene/GameObject.h"
#include "social/ui/RateUsButton.h"

namespace Content::Menus {

using Platform::GameObject;
using W = MenuWidgets;
using P = MenuPalette;

void RateUsPopupTemplate::Build(GameObject& root) {
    GameObject& rate = PopupParts::Request(
        root, {580, 350}, "Enjoying Mirk-Zal?",
        "A rating in the store helps others\nfind the game. It only takes a moment!",
        -146, "RateButton", "Rate");
    rate.AddComponent<Zelkor::Social::UI::RateUsButton>();
    // Request returns the button, not the panel, so the panel is reached as the button's parent.
    GameObject& stars = W::Node("Stars", *rate.parent(), W::kTop, {0, -92}, {300, 56});
    for (int i = 0; i < 5; ++i) {
        // A step of 62 with stars 52 wide leaves gaps of 10: x runs 3, 65, 127, 189, 251.
        W::Picture("Star" + std::to_string(i + 1), stars, W::kLeft,
                   {static_cast<float>(i) * 62 + 3, 0}, {52, 52},
                   MenuArt::IconSprite(MenuArt::Icon::Star, 52, P::Trophy, P::PanelFace));
    }
}

}  // namespace Content::Menus
