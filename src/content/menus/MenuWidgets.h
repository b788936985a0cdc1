#pragma once

#include <string>

#include "content/menus/MenuArt.h"
#include "platform/canvas/TextAnchor.h"
#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "ui/Menu.h"
#include "ui/UIManager.h"
#include "ui/UIMovable.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Zelkor::UI {
class MenuButton;
class ZelkorMenu;
}  // namespace Zelkor::UI

namespace Product::UI {
class CoinsCounter;
}

namespace Content::Menus {

// Building blocks of the menu templates: placed UI objects, images, texts and buttons in
// the screens' look. Positions are in canvas units of the 960 x 540 reference canvas,
// offsets of the element's pivot from its anchor (both the same point of the parent and
// the element unless given apart). Decorations never catch pointers; buttons do.
class MenuWidgets {
public:
    using GameObject = Platform::GameObject;
    using Vector2 = Platform::Vector2;
    using Color = Platform::Color;

    // Common anchors.
    static constexpr Vector2 kCenter{0.5f, 0.5f};
    static constexpr Vector2 kTop{0.5f, 1};
    static constexpr Vector2 kBottom{0.5f, 0};
    static constexpr Vector2 kLeft{0, 0.5f};
    static constexpr Vector2 kRight{1, 0.5f};
    static constexpr Vector2 kTopLeft{0, 1};
    static constexpr Vector2 kTopRight{1, 1};
    static constexpr Vector2 kBottomLeft{0, 0};
    static constexpr Vector2 kBottomRight{1, 0};

    // Font sizes (line heights in canvas units).
    static constexpr int kTitleSize = 46;
    static constexpr int kLabelSize = 28;
    static constexpr int kBodySize = 24;
    static constexpr int kSmallSize = 20;
    // The smallest button height.
    static constexpr float kButtonHeight = 68;

    // Makes a template's root a menu screen: it fills the canvas and carries the screen's
    // ZelkorMenu.
    static Zelkor::UI::ZelkorMenu& Screen(GameObject& root);
    // A UI object under `parent` with its pivot and anchor at `anchor`.
    static GameObject& Node(const std::string& name, GameObject& parent, Vector2 anchor,
                            Vector2 position, Vector2 size);
    // A UI object with separate anchor and pivot.
    static GameObject& Node(const std::string& name, GameObject& parent, Vector2 anchor,
                            Vector2 pivot, Vector2 position, Vector2 size);
    // A UI object that fills its parent.
    static GameObject& Fill(const std::string& name, GameObject& parent);
    // Makes `object`'s layout rectangle fill its parent.
    static void MakeFill(GameObject& object);

    // An image of `sprite` (a plain rectangle of `color` without one).
    static Platform::Image& AddImage(GameObject& object, MenuArt::SpritePtr sprite,
                                     bool catchesPointers = false, Color color = Color::White());
    // An image on a new child.
    static Platform::Image& Picture(const std::string& name, GameObject& parent, Vector2 anchor,
                                    Vector2 position, Vector2 size, MenuArt::SpritePtr sprite);
    // A text that does not wrap and does not catch pointers.
    static Platform::Text& AddText(GameObject& object, const std::string& text, int fontSize,
                                   Color color, Platform::TextAnchor alignment, bool bold = false);
    // A text on a new child.
    static Platform::Text& Label(
        const std::string& name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
        const std::string& text, int fontSize, Color color,
        Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter, bool bold = false);
    // A bold text with a soft dark copy behind it (titles on the backdrop); the returned
    // text is the front one, on the child `name`.
    static Platform::Text& ShadowedLabel(const std::string& name, GameObject& parent,
                                         Vector2 anchor, Vector2 position, Vector2 size,
                                         const std::string& text, int fontSize, Color color,
                                         Platform::TextAnchor alignment);

    // A button with a raised face and a label (child "Label"), clicking with the default
    // click sound. With an icon the label sits right of it.
    static GameObject& TextButton(const std::string& name, GameObject& parent, Vector2 anchor,
                                  Vector2 position, Vector2 size, const std::string& label,
                                  MenuArt::ButtonStyle style,
                                  MenuArt::Icon icon = MenuArt::Icon::None, int fontSize = 32);
    // Makes `object` a button whose face is `face`: pressed and locked looks, the default
    // click sound.
    static void MakeButton(GameObject& object, Platform::Image& face);
    // A square button showing an icon.
    static GameObject& IconButton(const std::string& name, GameObject& parent, Vector2 anchor,
                                  Vector2 position, float size, MenuArt::ButtonStyle style,
                                  MenuArt::Icon icon);
    // Makes a button drive the menu manager.
    static Zelkor::UI::MenuButton& Action(GameObject& button,
                                          Zelkor::UI::UIManager::MenuAction action,
                                          Zelkor::UI::Menu menu = Zelkor::UI::Menu::None);

    // Slides the object in from `in` and out to `out` when its screen changes.
    static Zelkor::UI::UIMovable& Slide(GameObject& object, Zelkor::UI::UIMovable::ScreenEdge in,
                                        Zelkor::UI::UIMovable::ScreenEdge out);
    // A full-screen shade over what lies behind a popup; with `dismissesPopup` a click on
    // it closes the popup (while it may be dismissed).
    static GameObject& Dimmer(GameObject& root, Color color, bool dismissesPopup);
    // Lets a shared part that two screens list in turn stay on screen during the change:
    // a movable that slides to no edge, so the part is "moving" while the old screen
    // leaves and the new one keeps it.
    static void KeepBetweenScreens(GameObject& part);
    // The gems plate at the top right ("WalletPlate" with a gem and "WalletValue", counting
    // the wallet), sliding in from the right; `width` wide, `offset` from the corner. Gives
    // the counter (its plate is the counter's parent).
    static Product::UI::CoinsCounter& WalletPlate(GameObject& root, Vector2 offset, float width);
    // A panel with a header band and its title (child "Title"), on the child `name`.
    static GameObject& TitledPanel(const std::string& name, GameObject& parent, Vector2 anchor,
                                   Vector2 position, Vector2 size, const std::string& title,
                                   float headerHeight = 76);
};

}  // namespace Content::Menus
