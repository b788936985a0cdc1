/*
 * Gives the list-like menus a common frame and row layout. Build returns the panel, which callers
 * pass to Row, and the row it returns goes to Value. Widths are read back from the parent's
 * sizeDelta, so rows and values follow the size given to Build.
 */
#include "content/menus/ListPanel.h"

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::TextAnchor;
using Action = Zelkor::UI::UIManager::MenuAction;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

GameObject& ListPanel::Build(GameObject& root, const std::string& title, Platform::Vector2 size) {
    GameObject& panel = W::TitledPanel("Panel", root, W::kTop, {0, -14}, size, title);
    W::Slide(panel, Edge::Top, Edge::Top);
    // A child of the screen's root, not of the panel, so it can slide in from the bottom while the
    // panel comes from the top.
    GameObject& back = W::TextButton("BackButton", root, W::kBottom, {0, 14}, {230, 70}, "Back",
                                     MenuArt::ButtonStyle::Teal, MenuArt::Icon::Back);
    W::Action(back, Action::Back);
    W::Slide(back, Edge::Bottom, Edge::Bottom);
    return panel;
}

GameObject& ListPanel::Row(GameObject& panel, const std::string& name, int index,
                           const std::string& caption, float height) {
    // Leaves 30 free on either side: a 600 wide panel gets 540 wide rows.
    const float width = Platform::RectTransform::Of(panel).sizeDelta().x - 60;
    // With the default height, row 2 starts at 96 + 2 * (52 + 10) = 220. The sum assumes that the
    // rows above are as tall as this one, so use one height throughout a panel.
    const float top = kFirstRowTop + static_cast<float>(index) * (height + kRowGap);
    GameObject& row = W::Node(name, panel, W::kTop, {0, -top}, {width, height});
    W::AddImage(row, MenuArt::RowStripe({width, height}));
    W::Label("Caption", row, W::kLeft, {20, 0}, {width * 0.6f, height}, caption, W::kLabelSize,
             P::TextDark, TextAnchor::MiddleLeft);
    return row;
}

GameObject& ListPanel::Value(GameObject& row, const std::string& name, const std::string& text) {
    const float width = Platform::RectTransform::Of(row).sizeDelta().x;
    const float height = Platform::RectTransform::Of(row).sizeDelta().y;
    // Takes 45% of the row and ends 20 short of its right edge: in a 540 wide row it spans 277 to
    // 520.
    GameObject& value = W::Node(name, row, W::kRight, {-20, 0}, {width * 0.45f, height});
    W::AddText(value, text, 28, P::TextDark, TextAnchor::MiddleRight, true);
    return value;
}

}  // namespace Content::Menus
