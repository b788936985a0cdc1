/*
 * Makes the placeholder icon and the buy button shared by the store's offers. BuyButton puts two
 * siblings on the same rectangle, the button and a closed-store note, so that the place can be
 * filled with or without a store. One product suffix goes to both the price text and the buying
 * component, so the price shown and the product bought cannot drift apart.
 */
#include "content/menus/StoreOfferWidgets.h"

#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/StoreClosedNote.h"
#include "economy/ui/IAPButton.h"
#include "economy/ui/IAPPriceStaticText.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::Shape;
using Platform::TextAnchor;
using Platform::Vector2;
using W = MenuWidgets;
using P = MenuPalette;

StoreOfferWidgets::SpritePtr StoreOfferWidgets::MissingIcon(float size) {
    Shape shape;
    shape.Add(Shape::Box({size / 2, size / 2}, {size, size}, P::PanelFaceLow, size * 0.15f));
    MenuArt::AddIcon(shape, MenuArt::Icon::Star, {size / 2, size / 2}, size * 0.5f,
                     P::PanelRim.WithAlpha(0.4f), P::PanelFaceLow);
    return Platform::Sprite::FromShape(std::move(shape), "MissingIcon");
}

GameObject& StoreOfferWidgets::BuyButton(const std::string& name, GameObject& parent,
                                         Vector2 anchor, Vector2 position, Vector2 size,
                                         const std::string& suffix) {
    GameObject& button = W::Node(name, parent, anchor, position, size);
    auto& face = W::AddImage(button, MenuArt::ButtonFace(size, MenuArt::ButtonStyle::Sun), true);
    // Caption and price are both shifted by half of this, so they stay level with each other: a
    // button 100 high has a lip of 8 and a shift of 4.
    const float lip = size.y * 0.08f;
    W::Label("Caption", button, W::kLeft, {22, lip / 2}, {size.x * 0.4f, size.y - 16}, "Buy", 32,
             P::TextDark, TextAnchor::MiddleLeft, true);
    // At a width of 300 the caption's box is 120 wide and this one 150; the two texts align to
    // opposite edges.
    GameObject& price =
        W::Node("Price", button, W::kRight, {-22, lip / 2}, {size.x * 0.6f - 30, size.y - 16});
    W::AddText(price, "", 32, P::TextDark, TextAnchor::MiddleRight, true);
    price.AddComponent<Zelkor::InAppPurchase::UI::IAPPriceStaticText>().comZelkorGame = suffix;
    W::MakeButton(button, face);
    button.AddComponent<Zelkor::InAppPurchase::UI::IAPButton>().comZelkorGame = suffix;

    // A child of the parent and not of the button, so it does not depend on the button being
    // drawn; the caller gets only the button back.
    GameObject& closed = W::Node("StoreClosed", parent, anchor, position, size);
    closed.AddComponent<StoreClosedNote>();
    W::Label("Text", closed, W::kCenter, {0, 0}, size, "The store is closed\nright now.",
             W::kBodySize, P::TextMuted, TextAnchor::MiddleCenter, true);
    return button;
}

}  // namespace Content::Menus
