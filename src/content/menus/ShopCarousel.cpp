#include "content/menus/ShopCarousel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/menus/CarouselStrip.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/ShopArt.h"
#include "economy/ui/CenterItemInfo.h"
#include "economy/ui/ShopButton.h"
#include "economy/ui/SuitButton.h"
#include "economy/ui/SuitsList.h"
#include "economy/ui/WeaponButton.h"
#include "economy/ui/WeaponsList.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "ui/MagnifyAtCenter.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector2;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

constexpr Vector2 kCard{176, 236};
constexpr float kStripHeight = 290;

// One card: the item button on the slot, its icon, the marks of ownership and the buy
// button.
Product::UI::ShopButton& Card(GameObject& slot, ShopCarousel::Kind kind, int number) {
    const std::string n = std::to_string(number);
    GameObject& card = W::Node("Item" + n, slot, W::kCenter, {0, 0}, kCard);
    Platform::Image& face = W::AddImage(card, ShopArt::Card(kCard, false), true);
    W::MakeButton(card, face);
    Product::UI::ShopButton* button = nullptr;
    // Both button types are handled as ShopButton from here on, so the fields set below are the
    // shared ones and a new kind needs only its own branch here and in Build.
    if (kind == ShopCarousel::Kind::Weapons) {
        button = &card.AddComponent<Product::UI::WeaponButton>();
    } else {
        button = &card.AddComponent<Product::UI::SuitButton>();
    }
    auto& magnify = card.AddComponent<Zelkor::UI::MagnifyAtCenter>();
    magnify.shouldOffsetByDistance = false;

    // The frame covers the whole card, and the ribbon is its child, so switching this one object
    // on or off shows or hides both.
    GameObject& marker = W::Node("Equipped", card, W::kCenter, {0, 0}, kCard);
    W::AddImage(marker, ShopArt::Card(kCard, true));
    GameObject& ribbon = W::Node("Ribbon", marker, W::kTop, {0, 16}, {136, 34});
    W::AddImage(ribbon, MenuArt::Bar({136, 34}, P::SunButtonTop, P::SunButtonLow));
    W::Label("Text", ribbon, W::kCenter, {0, 1}, {130, 30}, "Equipped", W::kSmallSize, P::TextDark,
             TextAnchor::MiddleCenter, true);
    marker.SetActive(false);
    button->selected = &marker;

    Platform::Image& icon =
        W::Picture("Icon", card, W::kTop, {0, -26}, {ShopArt::kIconSize, ShopArt::kIconSize}, {});
    icon.SetPreserveAspect(true);
    button->itemImage = &icon;

    // "Owned" and the buy button take the same place at the foot of the card, 22 and 18 units up,
    // and would overlap if shown together. Both start inactive.
    GameObject& owned = W::Node("Owned", card, W::kBottom, {0, 22}, {150, 48});
    W::AddText(owned, "Owned", W::kLabelSize, P::TextMuted, TextAnchor::MiddleCenter, true);
    owned.SetActive(false);
    button->ownedMarker = &owned;

    GameObject& buy = W::TextButton("Buy" + n, card, W::kBottom, {0, 18}, {150, 58}, "$0",
                                    MenuArt::ButtonStyle::Sun, MenuArt::Icon::None, 28);
    buy.SetActive(false);
    button->buyButton = &buy;
    // The price replaces the "$0" caption of the button's own label. If no child is called
    // "Label", priceText keeps its initial value.
    if (GameObject* label = buy.FindChild("Label")) {
        button->priceText = label->GetComponent<Platform::Text>();
    }
    return *button;
}

}  // namespace

Zelkor::UI::ItemsList& ShopCarousel::Build(GameObject& root, Kind kind, Vector2 center,
                                           float width) {
    CarouselStrip carousel(root, center, {width, kStripHeight}, "Items");
    GameObject& row = *carousel.row;
    std::vector<Platform::RectTransform*> slots;
    for (int i = 0; i < kCards; ++i) {
        // The integer division makes slot 3 the middle one: with a spacing of 200, i = 0 lands at
        // -600, i = 3 at 0 and i = 6 at 600. An even kCards would leave the row off centre.
        GameObject& slot =
            W::Node("Slot" + std::to_string(i + 1), row, W::kCenter,
                    {kSpacing * static_cast<float>(i - kCards / 2), 0}, {kCard.x, kCard.y});
        slots.push_back(&Platform::RectTransform::Of(slot));
        Card(slot, kind, i + 1);
    }
    carousel.Scroll(slots);
    Zelkor::UI::ItemsList* list = nullptr;
    if (kind == Kind::Weapons) {
        list = &row.AddComponent<Product::UI::WeaponsList>();
    } else {
        list = &row.AddComponent<Product::UI::SuitsList>();
    }
    // The distance passed is 260, beyond the neighbouring card at 200 but short of the next one at
    // 400.
    carousel.Complete(*list, 0.78f, kSpacing * 1.3f);

    // The item at the centre, on a dark plate so it reads over any backdrop.
    const float plateWidth = std::min(width - 40, 540.0f);
    GameObject& info =
        W::Node("Info", root, W::kCenter, {center.x, center.y - 190}, {plateWidth, 86});
    W::AddImage(info, MenuArt::Plate({plateWidth, 86}));
    W::Slide(info, Edge::Bottom, Edge::Bottom);
    auto& centre = info.AddComponent<Product::UI::CenterItemInfo>();
    // The plate follows the same list that Build returns to its caller.
    centre.list = list;
    centre.nameText = &W::Label("ItemName", info, W::kTop, {0, -4}, {plateWidth - 30, 44}, "", 34,
                                P::Accent, TextAnchor::MiddleCenter, true);
    centre.descriptionText =
        &W::Label("ItemDescription", info, W::kBottom, {0, 8}, {plateWidth - 30, 32}, "",
                  W::kBodySize, P::TextLight, TextAnchor::MiddleCenter);
    return *list;
}

}  // namespace Content::Menus
