/*
 * Builds small signs about the player's progress and purchases for other screens to place. Each
 * builder makes a node under the caller's parent, gives it a component that decides when it shows,
 * adds the art and text, and returns the node for further changes. Nothing here reads the player's
 * state: the flags set on the components say which state each sign stands for.
 */
#include "content/menus/EconomyBadges.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/DoubleCoinsUI.h"
#include "economy/ui/HasOffersUI.h"
#include "economy/ui/NewGunUI.h"
#include "economy/ui/NewItemUI.h"
#include "economy/ui/NewSuitUI.h"
#include "economy/ui/TotalGamesPlayed.h"
#include "economy/ui/XGamesUI.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Platform::Vector2;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

GameObject& EconomyBadges::NewItem(GameObject& parent, Vector2 anchor, Vector2 position) {
    const Vector2 size{kNewItemSize, kNewItemSize};
    GameObject& badge = W::Node("NewItemButton", parent, anchor, W::kCenter, position, size);
    badge.AddComponent<Product::UI::NewItemUI>();
    W::MakeButton(badge, W::AddImage(badge, MenuArt::Burst(kNewItemSize), true));
    W::Action(badge, Action::Toggle, Zelkor::UI::Menu::GameGuiMenu);

    // One text for each kind of news: a weapon alone, a suit alone, or both.
    struct News {
        const char* name;
        const char* text;
        bool gun;
        bool suit;
    };
    // Each row is a pair of flags that must both match. A new weapon without a new suit fits only
    // the first row, and both together fit only the third, which is why the first two rows also
    // say false.
    const News news[] = {
        {"NewGunText", "New\nweapon!", true, false},
        {"NewSuitText", "New\nsuit!", false, true},
        {"NewItemsText", "New\nitems!", true, true},
    };
    for (const News& n : news) {
        // The three texts lie on top of each other at the badge's centre, so their conditions must
        // stay mutually exclusive.
        GameObject& text = W::Node(n.name, badge, W::kCenter, {0, 0}, {100, 60});
        text.AddComponent<Product::UI::NewGunUI>().showIfHaveNewGun = n.gun;
        text.AddComponent<Product::UI::NewSuitUI>().showIfHaveNewSuit = n.suit;
        W::AddText(text, n.text, 17, P::TextDark, TextAnchor::MiddleCenter, true);
    }
    return badge;
}

GameObject& EconomyBadges::DoubleGems(GameObject& parent, Vector2 anchor, Vector2 position) {
    GameObject& tag = W::Node("DoubleGems", parent, anchor, W::kCenter, position, {52, 52});
    // The tag follows ownership when it is drawn, so a screen that stays open during a purchase
    // has to draw it again, as DrawOnEvent does.
    tag.AddComponent<Product::UI::DoubleCoinsUI>().showIfHasDoubleCoins = true;
    W::AddImage(tag, MenuArt::Burst(52));
    W::Label("Text", tag, W::kCenter, {0, 0}, {48, 30}, "x2", W::kSmallSize, P::TextDark,
             TextAnchor::MiddleCenter, true);
    return tag;
}

GameObject& EconomyBadges::OffersWaiting(GameObject& parent, Vector2 anchor, Vector2 position) {
    const Vector2 size{224, 32};
    GameObject& hint = W::Node("OffersWaiting", parent, anchor, W::kCenter, position, size);
    hint.AddComponent<Product::UI::HasOffersUI>().showIfHasOffers = true;
    W::AddImage(hint, MenuArt::Plate(size));
    W::Label("Text", hint, W::kCenter, {0, 0}, {size.x - 12, size.y}, "Rewards at home!", 18,
             P::Accent, TextAnchor::MiddleCenter, true);
    return hint;
}

GameObject& EconomyBadges::Milestone(GameObject& parent, Vector2 anchor, Vector2 position) {
    const Vector2 size{186, 64};
    GameObject& plate = W::Node("Milestone", parent, anchor, position, size);
    auto& every = plate.AddComponent<Product::UI::XGamesUI>();
    // The flag and the interval work together: the plate is meant for every `kMilestoneRuns`
    // games, not for each one.
    every.showEveryXGames = true;
    every.x = kMilestoneRuns;
    W::AddImage(plate, MenuArt::Plate(size));
    W::Picture("Cup", plate, W::kLeft, {10, 0}, {40, 40}, MenuArt::Trophy(40));
    GameObject& value = W::Node("GamesValue", plate, W::kLeft, {58, 0}, {120, 44});
    W::AddText(value, "0 runs!", 24, P::TextLight, TextAnchor::MiddleLeft, true);
    // The format groups thousands and adds the quoted words as they stand, so 1250 reads "1,250
    // runs!". The text set above is only a placeholder in the same shape.
    value.AddComponent<Product::UI::TotalGamesPlayed>().format = "#,0' runs!'";
    W::Slide(plate, Edge::Left, Edge::Left);
    return plate;
}

}  // namespace Content::Menus
