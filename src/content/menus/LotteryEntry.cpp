/*
 * Builds the main menu's lottery block: a button that toggles the lottery menu, and below it a
 * plate whose message depends on the player's gems and weapons. The messages are not switched
 * here. Four groups are laid over one another on the same plate, and each carries a LotteryUI
 * component with flags for the state it belongs to. The finished block is given one slide and
 * returned to the caller.
 */
#include "content/menus/LotteryEntry.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "economy/ui/GemsToLotteryCounter.h"
#include "economy/ui/LotteryButton.h"
#include "economy/ui/LotteryUI.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

GameObject& LotteryEntry::Build(GameObject& parent) {
    // The 116 units of height hold the 72 of the button at the top and the 40 of the note at the
    // bottom, which leaves a gap of 4.
    GameObject& entry = W::Node("Lottery", parent, W::kRight, {-18, 16}, {220, 116});
    GameObject& button = W::TextButton("LotteryButton", entry, W::kTop, {0, 0}, {220, 72},
                                       "Lottery", MenuArt::ButtonStyle::Sun, MenuArt::Icon::Star,
                                       30);
    W::Action(button, Action::Toggle, Zelkor::UI::Menu::LotteryMenu);
    button.AddComponent<Product::UI::LotteryButton>();

    GameObject& note = W::Node("LotteryNote", entry, W::kBottom, {0, 0}, {220, 40});
    W::AddImage(note, MenuArt::Plate({220, 40}));
    GameObject& missing = W::Fill("NeedGems", note);
    missing.AddComponent<Product::UI::LotteryUI>().showIfHasEnoughGems = false;
    W::Picture("Gem", missing, W::kLeft, {10, 0}, {28, 28}, MenuArt::Gem(28));
    // The count is right-aligned in its box from 44 to 114, so its last digit stays next to "to
    // spin" at 120 however many digits it has.
    GameObject& counter = W::Node("GemsToLotteryCounter", missing, W::kLeft, {44, 0}, {70, 32});
    W::AddText(counter, "0", W::kSmallSize, P::TextLight, TextAnchor::MiddleRight, true);
    counter.AddComponent<Product::UI::GemsToLotteryCounter>().format = "#,0";
    W::Label("ToSpin", missing, W::kLeft, {120, 0}, {96, 32}, "to spin", W::kSmallSize,
             P::TextLightMuted, TextAnchor::MiddleLeft);
    GameObject& ready = W::Fill("SpinReady", note);
    ready.AddComponent<Product::UI::LotteryUI>().showIfHasEnoughGems = true;
    W::Label("Ready", ready, W::kCenter, {0, 0}, {210, 32}, "Ready to spin!", W::kSmallSize,
             P::Accent, TextAnchor::MiddleCenter, true);
    // Every winnable weapon owned, whatever the wallet holds.
    for (const bool enoughGems : {true, false}) {
        // LotteryUI takes one value for the gems condition, so the same text is built twice, once
        // for each value. With one copy alone, the plate would lack this message in the other
        // wallet state.
        GameObject& allWon = W::Fill(enoughGems ? "AllWon" : "AllWonLowGems", note);
        auto& group = allWon.AddComponent<Product::UI::LotteryUI>();
        group.showIfHasEnoughGems = enoughGems;
        group.showIfHasAllWinnableWeapons = true;
        W::Label("Done", allWon, W::kCenter, {0, 0}, {210, 32}, "All weapons won!",
                 W::kSmallSize, P::TextLightMuted, TextAnchor::MiddleCenter, true);
    }

    W::Slide(entry, Edge::Right, Edge::Right);
    return entry;
}

}  // namespace Content::Menus
