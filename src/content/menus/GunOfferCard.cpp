/*
 * Builds a card that is one large button and gives it a BuyGunOffer. The picture, name and price
 * parts take their node names from that component's constants and start empty, so a renamed
 * constant changes both sides together.
 */
#include "content/menus/GunOfferCard.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/ShopArt.h"
#include "economy/ui/BuyGunOffer.h"
#include "platform/canvas/Image.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;
using Offer = Product::UI::BuyGunOffer;

GameObject& GunOfferCard::Build(GameObject& parent, Platform::Vector2 anchor,
                                Platform::Vector2 position) {
    GameObject& card = W::Node("BuyGunOffer", parent, anchor, position, kSize);
    // The card's own face is the button's image; the "Buy" strip further down is only a picture
    // with no button of its own.
    W::MakeButton(card, W::AddImage(card, ShopArt::Card(kSize, true), true));
    W::Label("Pitch", card, W::kTop, {0, -14}, {kSize.x - 20, 28}, "New weapon!", W::kSmallSize,
             P::TextMuted, TextAnchor::MiddleCenter, true);
    // Preserving the aspect keeps a long weapon icon in proportion inside the square instead of
    // stretching it.
    W::Picture(Offer::GUN_IMAGE_NAME, card, W::kTop, {0, -40}, {108, 108}, {})
        .SetPreserveAspect(true);
    // Measured from the bottom like the strip, which reaches 14 + 48 = 62, so the name starts 4
    // above it.
    W::Label(Offer::GUN_NAME_NAME, card, W::kBottom, {0, 66}, {kSize.x - 16, 30}, "",
             W::kBodySize, P::TextDark, TextAnchor::MiddleCenter, true);
    GameObject& strip = W::Node("Buy", card, W::kBottom, {0, 14}, {150, 48});
    W::AddImage(strip, MenuArt::Bar({150, 48}, P::SunButtonTop, P::SunButtonLow));
    W::Label(Offer::PRICE_TEXT_NAME, strip, W::kCenter, {0, 1}, {140, 44}, "", 26, P::TextDark,
             TextAnchor::MiddleCenter, true);
    // Last: the offer finds the parts above when it is created.
    card.AddComponent<Offer>();
    return card;
}

}  // namespace Content::Menus
