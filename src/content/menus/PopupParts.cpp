/*
 * Builds the common pieces of a popup under a given object and draws their sprites from plain
 * shapes. Frame comes first, since the panel it returns is the parent that CloseButton,
 * ClosingButton and ChallengerPicture need. Request strings the steps together: frame, message, a
 * "Later" button, then the main button, which it returns so the caller can add a component of its
 * own. Nothing is kept between calls; the result lives in the scene objects. In the drawings y
 * grows upwards and later parts paint over earlier ones.
 */
#include "content/menus/PopupParts.h"

#include <utility>

#include "content/menus/MenuPalette.h"
#include "content/menus/MenuWidgets.h"
#include "platform/canvas/Image.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "social/ui/ChallengerProfilePicture.h"
#include "ui/DismissPopupButton.h"

namespace Content::Menus {

using Platform::Color;
using Platform::Shape;
using Edge = Zelkor::UI::UIMovable::ScreenEdge;
using W = MenuWidgets;
using P = MenuPalette;

namespace {

constexpr float kCloseSize = 64;

// A red round face with a cream cross, `size` across.
MenuArt::SpritePtr CloseFace(float size) {
    const float s = size;
    const Platform::Vector2 c{s / 2, s / 2};
    Shape shape;
    shape.Add(Shape::Circle(c, s / 2, P::RedButtonLip, 40));
    // The face is smaller than the lip and raised by 4% of the size, so more of the lip shows
    // below than above. At size 64 the lip spans y 0 to 64 and the face about 6.4 to 62.7.
    Shape::Part face = Shape::Circle({c.x, c.y + s * 0.04f}, s * 0.44f, P::RedButtonTop, 40);
    face.gradient = Shape::Gradient{{0, s}, {0, 0}, P::RedButtonTop, P::RedButtonLow};
    shape.Add(std::move(face));
    const float a = s * 0.17f;
    // `turn` flips the slope, giving the two diagonals of the cross; both are centred on the
    // raised face, not on the lip.
    for (float turn : {1.0f, -1.0f}) {
        shape.Add(Shape::Line({{c.x - a, c.y + s * 0.04f - a * turn},
                               {c.x + a, c.y + s * 0.04f + a * turn}},
                              s * 0.12f, P::TextLight));
    }
    // Paints nothing, but makes the shape span the full square, whatever the visible parts cover.
    shape.Add(Shape::Box(c, {s, s}, Color::Clear()));
    return Platform::Sprite::FromShape(std::move(shape), "Close");
}

// A gold ring with a soft shadow, the frame of a profile picture `size` across.
MenuArt::SpritePtr Ring(float size) {
    const float s = size;
    Shape shape;
    shape.Add(Shape::Circle({s / 2, s / 2 - s * 0.03f}, s / 2 - s * 0.01f, P::Shadow, 48));
    // A full disc, not a hollow ring: the picture laid over it hides the middle. At size 100 the
    // disc has radius 48 and ChallengerPicture's inner picture (86 across) radius 43, which leaves
    // a gold band 5 wide.
    Shape::Part ring = Shape::Circle({s / 2, s / 2}, s / 2 - s * 0.02f, P::Trophy, 48);
    ring.gradient = Shape::Gradient{{0, s}, {0, 0}, P::Sun, P::TrophyShade};
    shape.Add(std::move(ring));
    shape.Add(Shape::Box({s / 2, s / 2}, {s, s}, Color::Clear()));
    return Platform::Sprite::FromShape(std::move(shape), "Ring");
}

}  // namespace

MenuArt::SpritePtr PopupParts::NoPicture(float size) {
    Shape shape;
    shape.Add(Shape::Circle({size / 2, size / 2}, size / 2, P::PanelFaceLow, 40));
    shape.Add(Shape::Circle({size / 2, size * 0.6f}, size * 0.17f, P::TextMuted, 32));
    shape.Add(Shape::Ellipse({size / 2, size * 0.2f}, {size * 0.3f, size * 0.16f}, P::TextMuted));
    shape.Add(Shape::Box({size / 2, size / 2}, {size, size}, Color::Clear()));
    return Platform::Sprite::FromShape(std::move(shape), "NoPicture");
}

Platform::GameObject& PopupParts::Frame(GameObject& root, Vector2 size, const std::string& title) {
    W::Screen(root);
    W::Dimmer(root, P::Dim, true);
    GameObject& panel = W::TitledPanel("Panel", root, W::kCenter, {0, 0}, size, title);
    W::Slide(panel, Edge::Top, Edge::Top);
    return panel;
}

Platform::GameObject& PopupParts::CloseButton(GameObject& panel) {
    GameObject& close = W::Node("CloseButton", panel, W::kTopRight, {-14, 12},
                                {kCloseSize, kCloseSize});
    W::MakeButton(close, W::AddImage(close, CloseFace(kCloseSize), true));
    close.AddComponent<Zelkor::UI::DismissPopupButton>();
    return close;
}

Platform::GameObject& PopupParts::ClosingButton(const std::string& name, GameObject& panel, float x,
                                                Vector2 size, const std::string& label,
                                                MenuArt::ButtonStyle style, MenuArt::Icon icon) {
    GameObject& button =
        W::TextButton(name, panel, W::kBottom, {x, 28}, size, label, style, icon, 30);
    button.AddComponent<Zelkor::UI::DismissPopupButton>();
    return button;
}

Platform::GameObject& PopupParts::Request(GameObject& root, Vector2 size, const std::string& title,
                                          const std::string& message, float top,
                                          const std::string& name, const std::string& label,
                                          MenuArt::Icon icon) {
    GameObject& panel = Frame(root, size, title);
    // The message box is 500 wide whatever `size` is, so the panel has to be wider than that.
    W::Label("Message", panel, W::kTop, {0, top}, {500, 80}, message, W::kBodySize, P::TextDark,
             Platform::TextAnchor::MiddleCenter);
    // Measured from the panel's middle, this button spans -230 to -30 and the main one 5 to 235. A
    // panel for a request must leave room for both.
    ClosingButton("LaterButton", panel, -130, {200, 80}, "Later", MenuArt::ButtonStyle::Teal);
    return ClosingButton(name, panel, 120, {230, 80}, label, MenuArt::ButtonStyle::Sun, icon);
}

Platform::GameObject& PopupParts::ChallengerPicture(GameObject& panel, Vector2 position,
                                                    float size) {
    GameObject& ring = W::Node("PictureRing", panel, W::kTop, position, {size, size});
    W::AddImage(ring, Ring(size));
    const float inner = size * 0.86f;
    GameObject& picture = W::Node("Picture", ring, W::kCenter, {0, 0}, {inner, inner});
    W::AddImage(picture, NoPicture(inner));
    picture.AddComponent<Product::UI::ChallengerProfilePicture>();
    return picture;
}

}  // namespace Content::Menus
