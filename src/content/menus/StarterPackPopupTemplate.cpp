/*
 * Builds the starter-pack popup from what the store layer holds at that moment. PackContents reads
 * the pack, ItemParameters turns it into one parameter set per thing shown, and Build gives each
 * set to a placeholder that brings in the tile. Below the row come the countdown and the buttons.
 * The closer is attached last because it needs the countdown's timeout event.
 */
#include "content/menus/StarterPackPopupTemplate.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/menus/DailyRewardArt.h"
#include "content/menus/GiftMenuTemplate.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "content/menus/OfferPopupCloser.h"
#include "content/menus/StarterPackItemPart.h"
#include "content/menus/StoreOfferWidgets.h"
#include "economy/GameIAP.h"
#include "economy/GameShop.h"
#include "economy/ui/StarterPackButton.h"
#include "economy/ui/StarterPackItem.h"
#include "economy/ui/StarterPackTimerText.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "ui/DismissPopupButton.h"
#include "ui/TextFormat.h"
#include "ui/UIPlaceholder.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Product::InAppPurchase::GameIAP;
using Product::UI::StarterPackItem;
using Zelkor::UI::MenuParameters;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using Style = MenuArt::ButtonStyle;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

constexpr Platform::Vector2 kPanelSize{700, 470};
constexpr float kItemGap = 14;
// Leaves 30 units on each side of the 700 wide panel.
constexpr float kRowWidth = 640;
// The gems' picture in the pack.
constexpr const char* kGemsImage = "gemsChest";

// Covers weapons and suits, whose pictures share the store icons' atlas. The gems use another
// atlas and build their set themselves.
MenuParameters ItemOf(const std::string& iconImage, const std::string& name) {
    return {{StarterPackItem::ATLAS_PARAMETER, StoreOfferWidgets::ICONS_ATLAS},
            {StarterPackItem::IMAGE_PARAMETER, iconImage},
            {StarterPackItem::DESCRIPTION_PARAMETER, name}};
}

// The pack's weapon and suit suffixes and gems as the store layer holds them.
struct Contents {
    std::vector<std::string> weapons;
    std::vector<std::string> suits;
    std::uint32_t coins = 0;
};

// What the store layer's pack holds now (empty without a store layer).
Contents PackContents() {
    // The cast gives null both when there is no instance and when the instance is another kind of
    // store, so either case yields an empty pack.
    const auto* iap = dynamic_cast<const GameIAP*>(Zelkor::InAppPurchase::IAP::instance);
    if (iap == nullptr) return {};
    return {iap->STARTER_PACK_GUNS_COMZELKORGAME, iap->STARTER_PACK_SUITS_COMZELKORGAME,
            iap->STARTER_PACK_COINS};
}

// The parameters of each thing shown: the pack's weapons, then its suits (catalogue icon
// and display name; suffixes the catalogue lacks are left out), then its gems if any.
std::vector<MenuParameters> ItemParameters(const Contents& contents) {
    // A suffix missing from the catalogue leaves a warning in the log and no gap in the row, as
    // tiles are numbered by their place in this list.
    std::vector<MenuParameters> items;
    for (const std::string& suffix : contents.weapons) {
        if (const auto* weapon = Product::GameShop::FindWeaponBySuffix(suffix)) {
            items.push_back(ItemOf(weapon->iconImage, weapon->displayName));
        } else {
            Platform::Log::Warning("The starter pack's weapon \"" + suffix +
                                   "\" is not in the catalogue");
        }
    }
    for (const std::string& suffix : contents.suits) {
        if (const auto* suit = Product::GameShop::FindSuitBySuffix(suffix)) {
            items.push_back(ItemOf(suit->iconImage, suit->displayName));
        } else {
            Platform::Log::Warning("The starter pack's suit \"" + suffix +
                                   "\" is not in the catalogue");
        }
    }
    if (contents.coins > 0) {
        // The count is capped before the signed cast, so 3000000000 becomes 2147483647 instead of
        // turning negative.
        const auto coins =
            static_cast<std::int32_t>(std::min<std::uint32_t>(contents.coins, 2147483647u));
        items.push_back({{StarterPackItem::ATLAS_PARAMETER, DailyRewardArt::ATLAS},
                         {StarterPackItem::IMAGE_PARAMETER, kGemsImage},
                         {StarterPackItem::DESCRIPTION_PARAMETER,
                          Zelkor::UI::TextFormat::FormatNumber(coins, "#,0") + " gems"}});
    }
    return items;
}

}  // namespace

void StarterPackPopupTemplate::Build(GameObject& root) {
    W::Screen(root);
    // The last argument lets a tap on the dimmed area dismiss the popup.
    W::Dimmer(root, P::Dim, true);
    GameObject& panel =
        W::TitledPanel("Panel", root, W::kCenter, {0, 0}, kPanelSize, "Starter pack");
    W::Slide(panel, Edge::Top, Edge::Top);
    W::Label("Pitch", panel, W::kTop, {0, -94}, {620, 34},
             "A head start at one price, for a short time!", W::kBodySize, P::TextDark,
             TextAnchor::MiddleCenter, true);

    // The pack's things side by side, scaled down together when many need room.
    const std::vector<MenuParameters> items = ItemParameters(PackContents());
    const Platform::Vector2 slot = StarterPackItemPart::kSize;
    const float count = static_cast<float>(items.size());
    // Three things take 136 * 3 + 14 * 2 = 436. An empty pack uses one tile's width, since the
    // formula would give -14 and the scale below would turn negative.
    const float width = items.empty() ? slot.x : slot.x * count + kItemGap * (count - 1);
    // The row is placed by its centre, so its unscaled top edge lies 128 below the panel's top and
    // shrinking draws it in evenly from all sides.
    GameObject& row =
        W::Node("Items", panel, W::kTop, W::kCenter, {0, -128 - slot.y / 2}, {width, slot.y});
    // Four things are 586 wide and stay full size; five are 736 wide and shrink to about 0.87. The
    // scale never goes above 1.
    const float scale = std::min(1.0f, kRowWidth / width);
    row.transform().SetLocalScale({scale, scale, 1});
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Places are measured from the row's left edge in steps of 150, so the third starts at 300
        // and ends at 436, the full width for three.
        GameObject& place = W::Node("Item" + std::to_string(i + 1), row, W::kLeft, W::kLeft,
                                    {(slot.x + kItemGap) * static_cast<float>(i), 0}, slot);
        auto& placeholder = place.AddComponent<Zelkor::UI::UIPlaceholder>();
        std::vector<Zelkor::UI::ZelkorMenu::KeyValuePair> parameters;
        // The placeholder's prefab takes key and value pairs, so the set is copied over into that
        // form.
        for (const auto& [key, value] : items[i]) parameters.push_back({key, value});
        placeholder.prefab =
            Zelkor::UI::ZelkorMenu::CommonPrefab(StarterPackItemPart::kName, std::move(parameters));
    }

    // The time left of the offer.
    GameObject& line = W::Node("TimeLine", panel, W::kBottom, {0, 124}, {520, 40});
    W::Label("Caption", line, W::kCenter, {-145, 0}, {280, 40}, "Offer ends in", W::kLabelSize,
             P::TextMuted, TextAnchor::MiddleRight);
    // The caption ends 5 units left of the line's middle and the time starts 5 units right of it,
    // so the two read as one phrase while the digits change.
    GameObject& time =
        W::Node(Product::UI::StarterPackButton::TIMER_NAME, line, W::kCenter, {105, 0}, {200, 40});
    W::AddText(time, "", W::kLabelSize, P::TextDark, TextAnchor::MiddleLeft, true);
    auto& timer = time.AddComponent<Product::UI::StarterPackTimerText>();
    GiftMenuTemplate::SetWaitFormats(timer);

    // The two buttons span -270 to 50 and 80 to 270, centred as a pair. Their differing heights
    // are evened out by the offsets 28 and 36, which put both centres at 70.
    StoreOfferWidgets::BuyButton("StarterPackBuyButton", panel, W::kBottom, {-110, 28}, {320, 84},
                                 GameIAP::STARTER_PACK);
    GameObject& close = W::TextButton("StarterPackCloseButton", panel, W::kBottom, {175, 36},
                                      {190, 68}, "Not now", Style::Teal, MenuArt::Icon::None, 28);
    close.AddComponent<Zelkor::UI::DismissPopupButton>();

    // Either event closes the popup: the purchase, or the timeout of the timer built above, which
    // lives in this popup's own tree.
    root.AddComponent<OfferPopupCloser>().closeOn = {&GameIAP::OnStarterPackPurchased,
                                                     &timer.OnTimeout};
}

}  // namespace Content::Menus
