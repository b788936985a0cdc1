/*
 * Draws the gift and glow pictures as vector shapes and turns each into a sprite. Measures are
 * fractions of the requested size, so a picture keeps its proportions at any scale. Parts are
 * painted in the order they are added, which is why dark rims go in before the fills they frame.
 * Both boxes share AddBody and AddLid, and each picture ends with a clear box over the whole
 * square, so empty margins still count towards the sprite's bounds.
 */
#include "content/menus/GiftArt.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "content/menus/MenuPalette.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace Content::Menus {

using Platform::Color;
using Platform::Shape;
using Platform::Vector2;

namespace {

using P = MenuPalette;

// Each pair holds the upper and lower colour of a Banded box; the bow reuses the ribbon pair, the
// upper one for its loops and the lower one for its knot.
constexpr Color kWrapTop = Color::Hex(0xe8553c);
constexpr Color kWrapLow = Color::Hex(0xb8322a);
constexpr Color kLidTop = Color::Hex(0xf26a4a);
constexpr Color kLidLow = Color::Hex(0xc63d2c);
constexpr Color kRibbonTop = Color::Hex(0xffd75e);
constexpr Color kRibbonLow = Color::Hex(0xe9a21f);

// A box whose colour runs from `top` at its upper edge to `bottom` at its lower one.
Shape::Part Banded(Vector2 center, Vector2 size, Color top, Color bottom, float radius = 0,
                   float rotation = 0) {
    Shape::Part box = Shape::Box(center, size, top, radius, 6);
    box.rotation = rotation;
    // The y axis points up, so the upper edge is at plus half the height.
    box.gradient = Shape::Gradient{{center.x, center.y + size.y / 2},
                                   {center.x, center.y - size.y / 2}, top, bottom};
    return box;
}

// An invisible box that makes the sprite's bounds exactly (0, 0) to `size`.
Shape::Part Bounds(float size) {
    return Shape::Box({size / 2, size / 2}, {size, size}, Color::Clear());
}

// Angles run counterclockwise from the right: 0 is right of the centre and 90 straight above it.
Vector2 Polar(Vector2 center, float radius, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
}

// The box's body with its ribbon, centred on `c`, `w` x `h` inside a dark rim.
void AddBody(Shape& shape, Vector2 c, float w, float h, float s) {
    // The rim stands out 0.04 of `s` on every side: at `s` = 100 a 68 x 46 body gets a 76 x 54
    // rim.
    shape.Add(Shape::Box(c, {w + 0.08f * s, h + 0.08f * s}, P::TextDark, 0.05f * s));
    shape.Add(Banded(c, {w, h}, kWrapTop, kWrapLow, 0.03f * s));
    shape.Add(Banded(c, {0.15f * s, h}, kRibbonTop, kRibbonLow));
    // A shine down the left side.
    shape.Add(Shape::Box({c.x - w * 0.36f, c.y + h * 0.05f}, {0.05f * s, h * 0.7f},
                         P::Highlight.WithAlpha(0.3f), 0.02f * s));
}

// The lid with its ribbon band and the bow on top, centred on `c`, tipped by `rotation`.
void AddLid(Shape& shape, Vector2 c, float rotation, float s) {
    const float w = 0.8f * s;
    const float h = 0.14f * s;
    // Turns an offset about the lid's centre. Parts away from that centre need it besides their
    // own rotation, or the bow would stay behind when the lid tips: at 90 degrees an offset
    // straight up becomes one straight left.
    auto turned = [&](Vector2 offset) {
        const float a = rotation * std::numbers::pi_v<float> / 180.0f;
        return Vector2{c.x + offset.x * std::cos(a) - offset.y * std::sin(a),
                       c.y + offset.x * std::sin(a) + offset.y * std::cos(a)};
    };
    // Bow loops behind the lid, a knot over it.
    for (float side : {-1.0f, 1.0f}) {
        Shape::Part rim = Shape::Ellipse(turned({0.13f * s * side, 0.15f * s}),
                                         {0.16f * s, 0.095f * s}, P::TextDark, 28);
        // The loops lean 28 degrees in opposite directions relative to the lid: 28 and -28 on a
        // level lid, 52 and -4 on one tipped by 24.
        rim.rotation = rotation + 28 * side;
        shape.Add(rim);
        Shape::Part loop = Shape::Ellipse(turned({0.13f * s * side, 0.15f * s}),
                                          {0.115f * s, 0.055f * s}, kRibbonTop, 28);
        loop.rotation = rotation + 28 * side;
        shape.Add(loop);
    }
    Shape::Part rim = Shape::Box(c, {w + 0.08f * s, h + 0.08f * s}, P::TextDark, 0.05f * s);
    rim.rotation = rotation;
    shape.Add(std::move(rim));
    shape.Add(Banded(c, {w, h}, kLidTop, kLidLow, 0.03f * s, rotation));
    shape.Add(Banded(c, {0.16f * s, h}, kRibbonTop, kRibbonLow, 0, rotation));
    // The knot comes last to cover the inner ends of the loops; its smaller second circle leaves a
    // dark ring 0.03 of `s` wide.
    shape.Add(Shape::Circle(turned({0, 0.12f * s}), 0.075f * s, P::TextDark, 24));
    shape.Add(Shape::Circle(turned({0, 0.12f * s}), 0.045f * s, kRibbonLow, 24));
}

}  // namespace

GiftArt::SpritePtr GiftArt::GiftBox(float size) {
    const float s = size;
    Shape shape;
    shape.Add(Shape::Ellipse({s / 2, 0.07f * s}, {0.42f * s, 0.05f * s}, P::Shadow, 32));
    // The body reaches from 0.11 to 0.57 of the height and the lid from 0.57 to 0.71, so they meet
    // exactly. Moving or resizing one means adjusting the other.
    AddBody(shape, {s / 2, 0.34f * s}, 0.68f * s, 0.46f * s, s);
    AddLid(shape, {s / 2, 0.64f * s}, 0, s);
    shape.Add(Bounds(s));
    return Platform::Sprite::FromShape(std::move(shape), "GiftBox");
}

GiftArt::SpritePtr GiftArt::OpenGiftBox(float size) {
    const float s = size;
    Shape shape;
    shape.Add(Shape::Ellipse({s / 2, 0.07f * s}, {0.42f * s, 0.05f * s}, P::Shadow, 32));
    // Light rising from the open box.
    shape.Add(Shape::Polygon({{0.3f * s, 0.56f * s}, {0.7f * s, 0.56f * s}, {0.92f * s, 0.98f * s},
                              {0.08f * s, 0.98f * s}},
                             P::Accent));
    // Sets the gradient on the polygon just added, so no other part may be added in between.
    shape.parts.back().gradient = Shape::Gradient{
        {s / 2, 0.56f * s}, {s / 2, 0.98f * s}, P::Accent.WithAlpha(0.85f), P::Accent.WithAlpha(0)};
    // Drawn after the light, so the body hides its lower edge and the beam seems to come from
    // inside.
    AddBody(shape, {s / 2, 0.34f * s}, 0.68f * s, 0.46f * s, s);
    // The dark inside at the box's mouth.
    shape.Add(Shape::Box({s / 2, 0.555f * s}, {0.66f * s, 0.05f * s}, P::PanelRim));
    // The smaller `s` shrinks the lid together with its rim and bow; it is then tipped 24 degrees
    // counterclockwise, up and to the left of the box.
    AddLid(shape, {0.24f * s, 0.8f * s}, 24, s * 0.78f);
    shape.Add(Bounds(s));
    return Platform::Sprite::FromShape(std::move(shape), "OpenGiftBox");
}

GiftArt::SpritePtr GiftArt::Rays(float size) {
    const Vector2 c{size / 2, size / 2};
    Shape shape;
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Twelve rays stand 30 degrees apart and each is 16 wide, which leaves gaps of 14: the ray
        // at 30 covers 22 to 38 and the next starts at 52.
        const float at = static_cast<float>(i) * 360.0f / kRays;
        Shape::Part ray = Shape::Polygon(
            {c, Polar(c, size / 2, at - 8), Polar(c, size / 2, at + 8)}, P::Accent);
        ray.gradient = Shape::Gradient{c, Polar(c, size / 2, at), P::Accent.WithAlpha(0.7f),
                                       P::Accent.WithAlpha(0)};
        shape.Add(std::move(ray));
    }
    // The disc goes over the point where all the rays meet and softens it.
    shape.Add(Shape::Circle(c, size * 0.22f, P::SunGlow.WithAlpha(0.6f), 40));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "Rays");
}

GiftArt::SpritePtr GiftArt::Sparkle(float size) {
    const Vector2 c{size / 2, size / 2};
    Shape shape;
    // Eight corners, 45 degrees apart, alternate between the outer and inner radius, given as
    // fractions of half the size. At size 100 the first star has points at 50 and notches at 15,
    // with the points right, up, left and down.
    auto star = [&](float outer, float inner, Color color) {
        std::vector<Vector2> points;
        for (int i = 0; i < 8; ++i) {
            points.push_back(
                Polar(c, (i % 2 == 0 ? outer : inner) * size / 2, static_cast<float>(i) * 45.0f));
        }
        return Shape::Polygon(std::move(points), color);
    };
    shape.Add(star(1.0f, 0.3f, P::Accent));
    // Keeps the first star's ratio of 0.3 between notch and point, so the bright core is the same
    // shape, smaller, and lies on top.
    shape.Add(star(0.6f, 0.18f, P::SunCore));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "Sparkle");
}

}  // namespace Content::Menus
