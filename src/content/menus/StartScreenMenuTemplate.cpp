/*
 * Builds the title screen over the shared backdrop: a heading that slides in from the top, a start
 * button that slides in from the bottom, and a version text that has no movable and so does not
 * slide. The start button is the only control, and it leads to the main menu.
 */
#include "content/menus/StartScreenMenuTemplate.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuBackdrop.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/scene/GameObject.h"
#include "ui/VersionText.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Zelkor::UI::Menu;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

void StartScreenMenuTemplate::Build(GameObject& root) {
    W::Screen(root).sharedPrefabsBehind.emplace_back(MenuBackdrop::kName);

    // Title and tagline share this parent so that one movable carries both, along with their
    // shadows. The tagline starts 134 units down, 4 below the title's 130-unit box, and ends at
    // 178 of the 200.
    GameObject& heading = W::Node("Heading", root, W::kTop, {0, -56}, {900, 200});
    W::ShadowedLabel("Title", heading, W::kTop, {0, 0}, {900, 130}, "MIRK-ZAL", 118, P::TextLight,
                     TextAnchor::MiddleCenter);
    W::ShadowedLabel("Tagline", heading, W::kTop, {0, -134}, {900, 44},
                     "Run. Jump. Outrun the sun.", 34, P::Accent, TextAnchor::MiddleCenter);
    W::Slide(heading, Edge::Top, Edge::Top);

    GameObject& start = W::TextButton("StartButton", root, W::kBottom, {0, 96}, {340, 96}, "Start",
                                      MenuArt::ButtonStyle::Sun, MenuArt::Icon::Play, 44);
    W::Action(start, Action::Toggle, Menu::MainMenu);
    W::Slide(start, Edge::Bottom, Edge::Bottom);

    GameObject& version = W::Node("Version", root, W::kBottomRight, {-14, 8}, {240, 26});
    W::AddText(version, "", W::kSmallSize, P::TextLight.WithAlpha(0.85f), TextAnchor::MiddleRight);
    version.AddComponent<Zelkor::UI::VersionText>();
}

}  // namespace Content::Menus
