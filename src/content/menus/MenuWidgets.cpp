/*
 * Builds canvas objects in small steps that the larger widgets stack up: a node is created and
 * placed, an image or text goes on it, then button, sliding or popup behaviour is added. Labels,
 * buttons, the wallet plate and titled panels share the same node, image and text helpers. Nothing
 * is remembered between calls; the result lives in the object tree under the parent passed in.
 * Creation order matters, because later siblings are drawn over earlier ones, so backgrounds have
 * to be made first.
 */
#include "content/menus/MenuWidgets.h"

#include "audio/ui/ClickSound.h"
#include "content/menus/MenuPalette.h"
#include "economy/ui/CoinsCounter.h"
#include "platform/services/ServiceWidgets.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ColorBlock.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/scene/GameObject.h"
#include "ui/MenuButton.h"
#include "ui/PopupInputCapture.h"
#include "ui/ZelkorMenu.h"

namespace Content::Menus {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::TextAnchor;

Zelkor::UI::ZelkorMenu& MenuWidgets::Screen(GameObject& root) {
    MakeFill(root);
    return root.AddComponent<Zelkor::UI::ZelkorMenu>();
}

void MenuWidgets::KeepBetweenScreens(GameObject& part) {
    Slide(part, Zelkor::UI::UIMovable::ScreenEdge::None, Zelkor::UI::UIMovable::ScreenEdge::None);
}

GameObject& MenuWidgets::Node(const std::string& name, GameObject& parent, Vector2 anchor,
                              Vector2 position, Vector2 size) {
    // One point serves as anchor and pivot, so an offset reads as an inset from that edge: with
    // kRight, {-16, 0} leaves the element's right edge 16 units inside the parent's.
    return Node(name, parent, anchor, anchor, position, size);
}

GameObject& MenuWidgets::Node(const std::string& name, GameObject& parent, Vector2 anchor,
                              Vector2 pivot, Vector2 position, Vector2 size) {
    // The anchor goes in twice, as minimum and maximum corner. With both at one point `size` is
    // the real size and does not stretch with the parent.
    return Platform::ServiceWidgets::Node(name, parent, anchor, anchor, pivot, position, size);
}

GameObject& MenuWidgets::Fill(const std::string& name, GameObject& parent) {
    GameObject* object = GameObject::Create(name, &parent);
    MakeFill(*object);
    return *object;
}

void MenuWidgets::MakeFill(GameObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchorMin({0, 0});
    // With the anchors at opposite corners the size delta is added to the parent's size, so the
    // zero below means exactly as large, and the object follows when the parent is resized.
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

Platform::Image& MenuWidgets::AddImage(GameObject& object, MenuArt::SpritePtr sprite,
                                       bool catchesPointers, Color color) {
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    // Set on both paths rather than left to the component's default: a decoration that caught
    // pointers would block the button under it.
    image.SetRaycastTarget(catchesPointers);
    return image;
}

Platform::Image& MenuWidgets::Picture(const std::string& name, GameObject& parent, Vector2 anchor,
                                      Vector2 position, Vector2 size, MenuArt::SpritePtr sprite) {
    return AddImage(Node(name, parent, anchor, position, size), std::move(sprite));
}

Platform::Text& MenuWidgets::AddText(GameObject& object, const std::string& text, int fontSize,
                                     Color color, TextAnchor alignment, bool bold) {
    // Menu texts are single lines sized to fit; the few that wrap say so.
    return Platform::ServiceWidgets::AddText(object, text, fontSize, color, alignment, bold);
}

Platform::Text& MenuWidgets::Label(const std::string& name, GameObject& parent, Vector2 anchor,
                                   Vector2 position, Vector2 size, const std::string& text,
                                   int fontSize, Color color, TextAnchor alignment, bool bold) {
    return AddText(Node(name, parent, anchor, position, size), text, fontSize, color, alignment,
                   bold);
}

Platform::Text& MenuWidgets::ShadowedLabel(const std::string& name, GameObject& parent,
                                           Vector2 anchor, Vector2 position, Vector2 size,
                                           const std::string& text, int fontSize, Color color,
                                           TextAnchor alignment) {
    // The shadow's distance grows with the font: size 46 gives 46 * 0.06 + 1 = 3.76 units to the
    // right and 3.76 * 1.3, about 4.9, down.
    const float drop = static_cast<float>(fontSize) * 0.06f + 1;
    // Made before the front text so that it is drawn behind it. It needs the same size, alignment
    // and bold weight, or the two copies would not line up.
    Label(name + "Shadow", parent, anchor, position + Vector2{drop, -drop * 1.3f}, size, text,
          fontSize, MenuPalette::TitleShadow, alignment, true);
    return Label(name, parent, anchor, position, size, text, fontSize, color, alignment, true);
}

// `face` has to be an image that catches pointers, as the button builders here make it, since it
// is what the pointer hits and what the state colours tint.
void MenuWidgets::MakeButton(GameObject& object, Platform::Image& face) {
    auto& button = object.AddComponent<Platform::Button>();
    button.SetTargetGraphic(&face);
    Platform::ColorBlock colors;
    // The menu manager locks input while screens move: buttons keep their look meanwhile.
    colors.disabledColor = Platform::Color::White();
    colors.pressedColor = {0.85f, 0.8f, 0.75f, 1};
    button.SetColors(colors);
    object.AddComponent<Zelkor::Audio::UI::ClickSound>();
}

GameObject& MenuWidgets::TextButton(const std::string& name, GameObject& parent, Vector2 anchor,
                                    Vector2 position, Vector2 size, const std::string& label,
                                    MenuArt::ButtonStyle style, MenuArt::Icon icon, int fontSize) {
    GameObject& object = Node(name, parent, anchor, position, size);
    auto& face = AddImage(object, MenuArt::ButtonFace(size, style, icon), true);
    MakeButton(object, face);
    // The raised face has a lip along its bottom edge, so the label moves up by half the lip to
    // look centred on the part above it: 2.72 units on a button 68 high.
    const float lip = size.y * 0.08f;
    // Room kept at the left for the icon. On a 230 x 68 button it is 54.4, so the label is 230 -
    // 54.4 - 16 = 159.6 wide and its centre moves right by 27.2, which leaves 8 units free on
    // either side of the text. The button must be wider than this room plus 16.
    const float iconRoom = icon == MenuArt::Icon::None ? 0 : size.y * 0.8f;
    GameObject& text =
        Node("Label", object, kCenter, {iconRoom / 2, lip / 2}, {size.x - iconRoom - 16, size.y});
    // The text sits on a child and does not catch pointers, so a press on the words still lands on
    // the face.
    AddText(text, label, fontSize, MenuArt::InkOf(style), TextAnchor::MiddleCenter, true);
    return object;
}

GameObject& MenuWidgets::IconButton(const std::string& name, GameObject& parent, Vector2 anchor,
                                    Vector2 position, float size, MenuArt::ButtonStyle style,
                                    MenuArt::Icon icon) {
    GameObject& object = Node(name, parent, anchor, position, {size, size});
    auto& face = AddImage(object, MenuArt::ButtonFace({size, size}, style, icon), true);
    MakeButton(object, face);
    return object;
}

Zelkor::UI::MenuButton& MenuWidgets::Action(GameObject& button,
                                            Zelkor::UI::UIManager::MenuAction action,
                                            Zelkor::UI::Menu menu) {
    // Only records what the button should do. Each call adds a component, so call it once per
    // button and change the returned one if the action must differ.
    auto& menuButton = button.AddComponent<Zelkor::UI::MenuButton>();
    menuButton.action = action;
    menuButton.menu = menu;
    return menuButton;
}

Product::UI::CoinsCounter& MenuWidgets::WalletPlate(GameObject& root, Vector2 offset,
                                                   float width) {
    // `offset` moves the plate's own top right corner, so a negative x brings it in from the
    // screen edge.
    GameObject& wallet = Node("WalletPlate", root, kTopRight, offset, {width, 64});
    AddImage(wallet, MenuArt::Plate({width, 64}));
    Picture("Gem", wallet, kLeft, {10, 0}, {44, 44}, MenuArt::Gem(44));
    // The 70 is the gem's end (10 + 44 = 54) plus the 16 at the right edge. A plate 200 wide gives
    // the value 130 units, from 54 to 184, so long numbers grow leftwards up to the gem.
    GameObject& value = Node("WalletValue", wallet, kRight, {-16, 0}, {width - 70, 44});
    AddText(value, "0", 32, MenuPalette::TextLight, Platform::TextAnchor::MiddleRight, true);
    auto& counter = value.AddComponent<Product::UI::CoinsCounter>();
    counter.format = "#,0";
    // The movable goes on the plate, and the gem and value travel with it as its children.
    Slide(wallet, Zelkor::UI::UIMovable::ScreenEdge::Right, Zelkor::UI::UIMovable::ScreenEdge::Right);
    return counter;
}

Zelkor::UI::UIMovable& MenuWidgets::Slide(GameObject& object, Zelkor::UI::UIMovable::ScreenEdge in,
                                          Zelkor::UI::UIMovable::ScreenEdge out) {
    auto& movable = object.AddComponent<Zelkor::UI::UIMovable>();
    movable.moveInFromEdge = in;
    movable.moveOutToEdge = out;
    return movable;
}

GameObject& MenuWidgets::Dimmer(GameObject& root, Color color, bool dismissesPopup) {
    // Call this before building the popup's panel: as an earlier sibling the shade stays behind
    // the panel and gets only the clicks that miss it.
    GameObject& dimmer = Fill("Dimmer", root);
    // It catches pointers either way, so nothing behind the popup reacts to them.
    AddImage(dimmer, nullptr, true, color);
    // Without this component the shade still swallows the click, but nothing closes.
    if (dismissesPopup) dimmer.AddComponent<Zelkor::UI::PopupInputCapture>();
    return dimmer;
}

GameObject& MenuWidgets::TitledPanel(const std::string& name, GameObject& parent, Vector2 anchor,
                                     Vector2 position, Vector2 size, const std::string& title,
                                     float headerHeight) {
    GameObject& panel = Node(name, parent, anchor, position, size);
    // The panel takes the pointers that fall on it, so a click on it does not reach the
    // dimmer behind (which would close a popup).
    AddImage(panel, MenuArt::Panel(size, headerHeight), true);
    // The title hangs 6 units below the panel's top edge and is 90 narrower, so a panel 600 wide
    // keeps 45 free at each side of it. The shadow becomes a sibling named "TitleShadow", which
    // leaves "Title" to the front text.
    ShadowedLabel("Title", panel, kTop, {0, -6}, {size.x - 90, headerHeight}, title, kTitleSize,
                  MenuPalette::TextLight, TextAnchor::MiddleCenter);
    return panel;
}

}  // namespace Content::Menus
