/*
 * Builds the credits screen over the shared backdrop. A running `y` stacks the heading and text
 * pairs downwards, and the gem and the thanks are placed from where the loop leaves it, so they
 * move with the number of lines.
 */
#include "content/menus/CreditsMenuTemplate.h"

#include "content/menus/ListPanel.h"
#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using W = MenuWidgets;
using P = MenuPalette;

void CreditsMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);
    GameObject& panel = ListPanel::Build(root, "Credits", {600, 420});

    GameObject& lines = W::Node("Lines", panel, W::kTop, {0, -96}, {540, 300});
    struct Line {
        const char* heading;
        const char* text;
    };
    const Line credits[] = {
        {"Game design and code", "The Mirk-Zal team"},
        {"Art", "Drawn in code from shapes"},
        {"Music and sound", "Synthesized by the game"},
    };
    float y = 0;
    for (const Line& line : credits) {
        // The heading also names the objects, so equal headings would give objects of the same
        // name.
        W::Label(std::string(line.heading), lines, W::kTop, {0, y}, {540, 28}, line.heading,
                 W::kSmallSize, P::TextMuted, TextAnchor::MiddleCenter);
        W::Label(std::string(line.heading) + " Text", lines, W::kTop, {0, y - 28}, {540, 36},
                 line.text, W::kLabelSize, P::TextDark, TextAnchor::MiddleCenter, true);
        // 28 for the heading, 36 for the text and a gap of 10. Three lines leave `y` at -222, and
        // the thanks then end at -222 - 42 - 34 = -298, just inside the node's 300; a fourth line
        // needs a taller node and panel.
        y -= 74;
    }
    W::Picture("Gem", lines, W::kTop, {0, y - 4}, {36, 36}, MenuArt::Gem(36));
    W::Label("Thanks", lines, W::kTop, {0, y - 42}, {540, 34}, "Thanks for playing!", W::kLabelSize,
             P::PanelHeaderLow, TextAnchor::MiddleCenter, true);
}

}  // namespace Content::Menus
