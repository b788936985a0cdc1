/*
 * Draws the menus' sprites in code, as vector shapes. The sprite builders follow one pattern: they
 * start an empty Shape, add parts from back to front, add an invisible box that fixes the bounds,
 * and hand the shape over to Sprite::FromShape. Coordinates start at the lower left corner with y
 * pointing up, and sizes are in the units the caller passes. Since later parts cover earlier ones,
 * the order of the Add calls is part of the drawing. AddIcon and AddGem draw into a shape the
 * caller owns, so a glyph can become part of a larger sprite such as a button face.
 */
#include "content/menus/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "content/menus/MenuPalette.h"

namespace Content::Menus {

using Platform::Color;
using Platform::Shape;
using Platform::Vector2;

namespace {

using P = MenuPalette;

// Radians in one degree. Angles are passed around in degrees and converted only in Polar.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// `start` and `end` are points in the shape's own coordinates, not fractions of the part, so a
// part that is moved needs its gradient points moved too.
Shape::Part WithGradient(Shape::Part part, Vector2 start, Vector2 end, Color from, Color to) {
    part.gradient = Shape::Gradient{start, end, from, to};
    return part;
}

// A vertical gradient over a box: `top` at its upper edge, `bottom` at its lower one.
Shape::Part GradientBox(Vector2 center, Vector2 size, Color top, Color bottom, float radius = 0) {
    Shape::Part box = Shape::Box(center, size, top, radius, 6);
    // For the box centred at y 420 and 240 high, the gradient runs from y 540 down to y 300.
    return WithGradient(std::move(box), {center.x, center.y + size.y / 2},
                        {center.x, center.y - size.y / 2}, top, bottom);
}

// An invisible box that makes the sprite's bounds exactly (0, 0) to `size`.
Shape::Part Bounds(Vector2 size) {
    // The bounds come out exact only if the other parts stay inside the box; a part reaching
    // beyond it would still widen the sprite.
    return Shape::Box(size * 0.5f, size, Color::Clear());
}

// 0 degrees points right and 90 up, so growing angles turn counterclockwise.
Platform::Vector2 Polar(Vector2 center, float radius, float degrees) {
    return {center.x + radius * std::cos(degrees * kDegrees),
            center.y + radius * std::sin(degrees * kDegrees)};
}

// Points along an arc, for lines.
std::vector<Vector2> Arc(Vector2 center, float radius, float fromDegrees, float toDegrees,
                         int steps) {
    std::vector<Vector2> points;
    // Both ends are included, so `steps` pieces give `steps` + 1 points: -50 to 50 in 10 steps is
    // 11 points, 10 degrees apart. `steps` must be above zero because it divides. A `toDegrees`
    // below `fromDegrees` runs the arc clockwise.
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(Polar(center, radius, fromDegrees + (toDegrees - fromDegrees) * t));
    }
    return points;
}

// A dune's outline from the left edge to the right one, closed along the bottom.
Shape::Part Dune(float width, float base, float amplitude, float wavelength, float phase,
                 float ripple, Color top, Color bottom) {
    std::vector<Vector2> points{{0, 0}};
    float highest = base;
    // The half unit of slack keeps rounding from losing the sample on the right edge. A width of
    // 960 gives 41 samples, the last at 960. A width that is no multiple of 24 ends with a slanted
    // side, from the last sample down to the corner.
    for (float x = 0; x <= width + 0.5f; x += 24) {
        // `wavelength` divides x to give radians, so a full wave is 2 pi times as long: 150
        // repeats after about 942 units. The shorter second wave breaks up the regular swell.
        float y = base + amplitude * std::sin(x / wavelength + phase) +
                  ripple * std::sin(x / (wavelength * 0.37f) + phase * 2.0f);
        // The gradient starts at the highest sample, so the crest gets the full top colour
        // whatever the phase.
        highest = std::max(highest, y);
        points.push_back({x, y});
    }
    points.push_back({width, 0});
    Shape::Part dune = Shape::Polygon(std::move(points), top);
    return WithGradient(std::move(dune), {0, highest}, {0, 0}, top, bottom);
}

// The part of a convex polygon inside the rectangle (0, 0) to `size`.
std::vector<Vector2> ClipToRect(std::vector<Vector2> polygon, Vector2 size) {
    struct Edge {
        bool horizontal;  // clips x (true) or y
        float bound;
        bool keepBelow;
    };
    const Edge edges[] = {
        {true, 0, false}, {true, size.x, true}, {false, 0, false}, {false, size.y, true}};
    // Cuts with one side of the rectangle at a time, each working on what the previous one left. A
    // convex polygon stays convex through every cut, which is why one outline is enough for the
    // result.
    for (const Edge& edge : edges) {
        std::vector<Vector2> kept;
        auto inside = [&](Vector2 p) {
            float c = edge.horizontal ? p.x : p.y;
            return edge.keepBelow ? c <= edge.bound : c >= edge.bound;
        };
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i];
            const Vector2 b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) kept.push_back(a);
            // The side from a to b crosses the bound, so the crossing point becomes a corner. From
            // x = -10 to x = 30 against the bound 0, the fraction is 10 / 40 = 0.25. The divisor
            // can't be zero, as the two ends lie on different sides of the bound.
            if (inside(a) != inside(b)) {
                float ca = edge.horizontal ? a.x : a.y;
                float cb = edge.horizontal ? b.x : b.y;
                kept.push_back(Vector2::Lerp(a, b, (edge.bound - ca) / (cb - ca)));
            }
        }
        polygon = std::move(kept);
        if (polygon.empty()) break;
    }
    return polygon;
}

// Scales the colour and keeps its alpha: 0.93 takes 7% off each channel. Nothing is clamped, so
// `f` is meant to stay between 0 and 1.
Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// `top` and `low` are the ends of the face's gradient, and `lip` is the strip showing under the
// face.
struct ButtonColors {
    Color top, low, lip;
};

ButtonColors ColorsOf(MenuArt::ButtonStyle style) {
    switch (style) {
        case MenuArt::ButtonStyle::Teal:
            return {P::TealButtonTop, P::TealButtonLow, P::TealButtonLip};
        case MenuArt::ButtonStyle::Red:
            return {P::RedButtonTop, P::RedButtonLow, P::RedButtonLip};
        // Sun leaves the switch for the return below it, which also gives a value outside the enum
        // a result.
        case MenuArt::ButtonStyle::Sun:
            break;
    }
    return {P::SunButtonTop, P::SunButtonLow, P::SunButtonLip};
}

}  // namespace

MenuArt::SpritePtr MenuArt::Backdrop() {
    constexpr float W = 960, H = 540;
    Shape shape;
    // Sky: red-brown at the top, orange, then pale gold at the horizon.
    shape.Add(GradientBox({W / 2, 420}, {W, 240}, P::SkyTop, P::SkyMiddle));
    // Meets the upper part of the sky at y 300 with the same colour, so no seam shows. Moving one
    // box or changing one of the two colours means changing the other.
    shape.Add(GradientBox({W / 2, 150}, {W, 300}, P::SkyMiddle, P::SkyHorizon));
    // The sun, low on the right, with rays and glow.
    const Vector2 sun{705, 250};
    for (int i = 0; i < 14; ++i) {
        // The 14 rays are about 25.7 degrees apart and 6.4 wide. Their length of 900 is more than
        // the distance from the sun to the farthest corner, about 762, so each one reaches the
        // picture's edge before it is clipped.
        float a = static_cast<float>(i) * (360.0f / 14.0f) + 8.0f;
        std::vector<Vector2> ray =
            ClipToRect({sun, Polar(sun, 900, a - 3.2f), Polar(sun, 900, a + 3.2f)}, {W, H});
        if (ray.size() >= 3) shape.Add(Shape::Polygon(std::move(ray), P::SunGlow.WithAlpha(0.13f)));
    }
    // The two discs overlap, so the glow rises in steps: 0.14 between radius 150 and 200, and
    // about 0.33 closer in, where both blend. The opaque sun then covers the middle.
    shape.Add(Shape::Circle(sun, 200, P::SunGlow.WithAlpha(0.14f), 64));
    shape.Add(Shape::Circle(sun, 150, P::SunGlow.WithAlpha(0.22f), 64));
    shape.Add(WithGradient(Shape::Circle(sun, 108, P::Sun, 64), {sun.x, sun.y + 108},
                           {sun.x, sun.y - 108}, P::SunCore, P::Sun));
    // Far dunes with the stepped temple on them.
    shape.Add(Dune(W, 196, 18, 150, 0.4f, 7, P::DuneFar, Darker(P::DuneFar, 0.93f)));
    // Between the menus' buttons on the left and the sun, where the dune dips.
    const float templeX = 478, templeBase = 186;
    // Width and height of each step, from the bottom up. The heights add up to 80, so the top step
    // ends at y 266.
    const float steps[][2] = {{136, 19}, {107, 18}, {80, 16}, {54, 14}, {32, 13}};
    float y = templeBase;
    for (const auto& step : steps) {
        shape.Add(Shape::Box({templeX, y + step[1] / 2}, {step[0], step[1]}, P::Stone, 2));
        // Shades the right half of the step. For the lowest one, 136 wide around 478, that is 478
        // to 546.
        shape.Add(Shape::Box({templeX + step[0] / 4, y + step[1] / 2}, {step[0] / 2, step[1]},
                             P::StoneShade.WithAlpha(0.45f)));
        y += step[1];
    }
    // `y` is now the top of the last step. The box begins half a unit below it, so no gap opens
    // between the two.
    shape.Add(Shape::Box({templeX, y + 10}, {18, 21}, P::Stone, 3));
    shape.Add(Shape::Box({templeX, y + 7}, {7, 13}, P::StoneShade));
    // Nearer dunes.
    shape.Add(Dune(W, 128, 26, 210, 1.0f, 10, P::DuneMiddle, Darker(P::DuneMiddle, 0.9f)));
    // Must come after the farther dunes, whose lower parts it hides; all of them reach down to y
    // 0.
    shape.Add(Dune(W, 58, 20, 260, 2.2f, 7, P::DuneNear, Darker(P::DuneNear, 0.85f)));
    shape.Add(Bounds({W, H}));
    return Platform::Sprite::FromShape(std::move(shape), "MenuBackdrop");
}

MenuArt::SpritePtr MenuArt::Panel(Vector2 size, float headerHeight) {
    const float w = size.x, h = size.y;
    // At most 22, and a fifth of the shorter side on small panels: 100 units give 20. The face and
    // the band use this radius less 6, so a shorter side under 30 would make theirs negative.
    const float radius = std::min(22.0f, std::min(w, h) * 0.2f);
    Shape shape;
    // The shadow covers y 0 to h - 8 and the rim 8 to h, so 8 units of shadow stay visible along
    // the bottom.
    shape.Add(Shape::Box({w / 2, (h - 8) / 2}, {w, h - 8}, P::Shadow, radius, 6));
    shape.Add(Shape::Box({w / 2, h / 2 + 4}, {w, h - 8}, P::PanelRim, radius, 6));
    // Lies 6 units inside the rim at the sides and the top, so the rim shows as an even border
    // there. The radius is smaller by the same 6 to keep the corners parallel.
    shape.Add(GradientBox({w / 2, h / 2 + 4}, {w - 12, h - 20}, P::PanelFace, P::PanelFaceLow,
                          radius - 6));
    if (headerHeight > 0) {
        const float top = h - 6;  // the face's upper edge
        const float inner = w - 12;
        // This box rounds all four corners, though only the upper two should follow the panel. The
        // next box repaints the lower half with square corners, starting from the middle colour so
        // that the gradient carries on.
        shape.Add(GradientBox({w / 2, top - headerHeight / 2}, {inner, headerHeight},
                              P::PanelHeader, P::PanelHeaderLow, radius - 6));
        // Square off the band's lower corners.
        shape.Add(GradientBox({w / 2, top - headerHeight * 0.75f}, {inner, headerHeight * 0.5f},
                              Color::Lerp(P::PanelHeader, P::PanelHeaderLow, 0.5f),
                              P::PanelHeaderLow));
        // Drawn after both boxes of the band, centred on its lower edge, where it covers the
        // change to the face.
        shape.Add(Shape::Box({w / 2, top - headerHeight}, {inner, 3}, P::PanelRim));
        // Small sunstones at both ends of the band.
        for (float x : {30.0f, w - 30.0f}) {
            const Vector2 c{x, top - headerHeight / 2};
            const float r = std::min(11.0f, headerHeight * 0.2f);
            shape.Add(Shape::Polygon(
                {{c.x, c.y + r}, {c.x + r, c.y}, {c.x, c.y - r}, {c.x - r, c.y}}, P::Accent));
            shape.Add(Shape::Polygon(
                {{c.x, c.y + r}, {c.x + r, c.y}, {c.x, c.y}, {c.x - r * 0.2f, c.y + r * 0.3f}},
                P::GemShine.WithAlpha(0.8f)));
        }
    }
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "Panel");
}

MenuArt::SpritePtr MenuArt::Plate(Vector2 size) {
    Shape shape;
    const float radius = std::min(size.x, size.y) * 0.3f;
    shape.Add(Shape::Box(size * 0.5f, size, P::Plate, radius, 6));
    // A thin line of light 2 to 4 units below the top edge, shortened so it stays clear of the
    // rounded corners: on a 220 by 40 plate the radius is 12 and the line about 201 long.
    shape.Add(Shape::Box({size.x / 2, size.y - 3}, {size.x - radius * 1.6f, 2},
                         P::TextLight.WithAlpha(0.18f)));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "Plate");
}

MenuArt::SpritePtr MenuArt::RowStripe(Vector2 size) {
    Shape shape;
    shape.Add(Shape::Box(size * 0.5f, size, P::RowStripe.WithAlpha(0.8f), size.y * 0.3f, 4));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "RowStripe");
}

MenuArt::SpritePtr MenuArt::ButtonFace(Vector2 size, ButtonStyle style, Icon icon) {
    const float w = size.x, h = size.y;
    const ButtonColors colors = ColorsOf(style);
    const float radius = std::min(h * 0.32f, 24.0f);
    // 8% of the height, but no less than 5, so small buttons keep a visible lip: a height of 92
    // gives 7.36, one of 50 gives 5.
    const float lip = std::max(5.0f, h * 0.08f);
    Shape shape;
    // Lip and face are the same size, with the face moved up by `lip`. What remains visible of
    // this box is the strip at the bottom.
    shape.Add(Shape::Box({w / 2, (h - lip) / 2}, {w, h - lip}, colors.lip, radius, 6));
    shape.Add(GradientBox({w / 2, (h + lip) / 2}, {w, h - lip}, colors.top, colors.low, radius));
    shape.Add(Shape::Box({w / 2, h - lip * 0.6f - (h - lip) * 0.14f},
                         {w - radius * 1.6f, (h - lip) * 0.24f}, P::Highlight, (h - lip) * 0.11f,
                         4));
    if (icon != Icon::None) {
        const float faceMiddle = (h + lip) / 2;
        const float iconSize = (h - lip) * 0.7f;
        // A button narrower than 1.4 times its height has its icon in the middle; a wider one has
        // it near the left end. At 330 by 92 the face is 84.64 high, so the icon is about 59 wide,
        // centred at x 52.
        const bool square = w < h * 1.4f;
        const Vector2 center{square ? w / 2 : (h - lip) * 0.62f, faceMiddle};
        // Icons paint their holes instead of cutting them, so they need the colour behind them.
        // The middle of the face's gradient is the closest single colour.
        AddIcon(shape, icon, center, iconSize, InkOf(style),
                Color::Lerp(colors.top, colors.low, 0.5f));
    }
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "ButtonFace");
}

MenuArt::SpritePtr MenuArt::IconSprite(Icon icon, float size, Color color, Color background) {
    Shape shape;
    // `background` should match what the sprite is shown on, as the holes of the home and gear
    // icons and the gap beside a slash are filled with it.
    AddIcon(shape, icon, {size / 2, size / 2}, size, color, background);
    shape.Add(Bounds({size, size}));
    return Platform::Sprite::FromShape(std::move(shape), "Icon");
}

MenuArt::SpritePtr MenuArt::Gem(float size) {
    Shape shape;
    AddGem(shape, {size / 2, size / 2}, size);
    shape.Add(Bounds({size, size}));
    return Platform::Sprite::FromShape(std::move(shape), "Gem");
}

void MenuArt::AddGem(Shape& shape, Vector2 c, float s) {
    // Offsets are fractions of the size, measured from the centre: with s = 40, at(0.25, 0.42)
    // lies 10 to the right and 16.8 up.
    auto at = [&](float x, float y) { return Vector2{c.x + x * s, c.y + y * s}; };
    // Outline, body, facets, shine.
    shape.Add(Shape::Polygon(
        {at(-0.46f, 0.14f), at(-0.25f, 0.42f), at(0.25f, 0.42f), at(0.46f, 0.14f), at(0, -0.47f)},
        P::TextDark));
    // The same five corners drawn closer to the centre, which leaves the dark shape behind it as
    // an outline.
    shape.Add(Shape::Polygon(
        {at(-0.38f, 0.13f), at(-0.21f, 0.35f), at(0.21f, 0.35f), at(0.38f, 0.13f), at(0, -0.37f)},
        P::GemBody));
    shape.Add(Shape::Polygon(
        {at(-0.21f, 0.35f), at(0.21f, 0.35f), at(0.11f, 0.13f), at(-0.11f, 0.13f)}, P::GemFacet));
    shape.Add(Shape::Polygon({at(-0.38f, 0.13f), at(-0.11f, 0.13f), at(0, -0.37f)}, P::GemShade));
    shape.Add(Shape::Polygon({at(0.11f, 0.13f), at(0.38f, 0.13f), at(0, -0.37f)},
                             Color::Lerp(P::GemBody, P::GemFacet, 0.4f)));
    shape.Add(
        Shape::Polygon({at(-0.16f, 0.31f), at(-0.04f, 0.31f), at(-0.1f, 0.18f)}, P::GemShine));
}

MenuArt::SpritePtr MenuArt::Trophy(float size) {
    const float s = size;
    const Vector2 c{s / 2, s / 2};
    auto at = [&](float x, float y) { return Vector2{c.x + x * s, c.y + y * s}; };
    Shape shape;
    // Handles, cup, stem and base, each with a dark edge for contrast.
    for (float side : {-1.0f, 1.0f}) {
        // Both arcs start at the top and bulge outwards: the left one passes 180 degrees on its
        // way to 270, the right one passes 0 on its way to -90.
        const float end = side < 0 ? 270.0f : -90.0f;
        // One arc drawn twice, wide and dark, then half as wide in gold, which leaves a dark edge
        // on both sides. The cup comes later and covers the inner ends.
        shape.Add(Shape::Line(Arc(at(0.27f * side, 0.22f), 0.12f * s, 90.0f, end, 10), 0.09f * s,
                              P::TextDark));
        shape.Add(Shape::Line(Arc(at(0.27f * side, 0.22f), 0.12f * s, 90.0f, end, 10), 0.045f * s,
                              P::Trophy));
    }
    shape.Add(Shape::Polygon({at(-0.34f, 0.43f), at(0.34f, 0.43f), at(0.24f, 0.04f),
                              at(0.09f, -0.06f), at(-0.09f, -0.06f), at(-0.24f, 0.04f)},
                             P::TextDark));
    // The gradient runs from left to right, unlike those of the buttons and panels, to make the
    // cup look round.
    shape.Add(WithGradient(Shape::Polygon({at(-0.29f, 0.38f), at(0.29f, 0.38f), at(0.2f, 0.06f),
                                           at(0.07f, -0.02f), at(-0.07f, -0.02f), at(-0.2f, 0.06f)},
                                          P::Trophy),
                           at(-0.29f, 0), at(0.29f, 0), P::Trophy, P::TrophyShade));
    shape.Add(Shape::Box(at(0, -0.15f), {0.12f * s, 0.2f * s}, P::TextDark));
    shape.Add(Shape::Box(at(0, -0.15f), {0.06f * s, 0.2f * s}, P::TrophyShade));
    shape.Add(Shape::Box(at(0, -0.34f), {0.46f * s, 0.16f * s}, P::TextDark, 0.04f * s));
    shape.Add(Shape::Box(at(0, -0.34f), {0.38f * s, 0.09f * s}, P::Trophy, 0.02f * s));
    shape.Add(Shape::Polygon({at(-0.2f, 0.33f), at(-0.12f, 0.33f), at(-0.15f, 0.1f)},
                             P::GemShine.WithAlpha(0.8f)));
    shape.Add(Bounds({s, s}));
    return Platform::Sprite::FromShape(std::move(shape), "Trophy");
}

MenuArt::SpritePtr MenuArt::Burst(float size) {
    const Vector2 c{size / 2, size / 2};
    auto star = [&](float outer, float inner, Color color) {
        std::vector<Vector2> points;
        constexpr int kPoints = 14;
        for (int i = 0; i < kPoints * 2; ++i) {
            // Even points lie on the outer radius and odd ones on the inner, both given as
            // fractions of half the size. The 28 points are about 12.9 degrees apart, the first
            // pointing straight up.
            float r = (i % 2 == 0 ? outer : inner) * size / 2;
            points.push_back(Polar(c, r, static_cast<float>(i) * 180.0f / kPoints + 90.0f));
        }
        return Shape::Polygon(std::move(points), color);
    };
    Shape shape;
    // The full-size star shows only as a rim around the smaller one drawn over it.
    shape.Add(star(1.0f, 0.8f, P::PanelRim));
    shape.Add(WithGradient(star(0.9f, 0.72f, P::Accent), {c.x, size}, {c.x, 0}, P::SunButtonTop,
                           P::SunButtonLow));
    shape.Add(Shape::Circle(c, size * 0.33f, P::Highlight.WithAlpha(0.25f), 40));
    shape.Add(Bounds({size, size}));
    return Platform::Sprite::FromShape(std::move(shape), "Burst");
}

MenuArt::SpritePtr MenuArt::Bar(Vector2 size, Color top, Color bottom) {
    Shape shape;
    // A radius of half the height turns the ends into half circles, so the bar should be at least
    // as wide as it is high.
    shape.Add(GradientBox(size * 0.5f, size, top, bottom, size.y / 2));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "Bar");
}

MenuArt::SpritePtr MenuArt::Glow(float size, Color color) {
    Shape shape;
    const Vector2 c{size / 2, size / 2};
    for (int i = 0; i < 5; ++i) {
        // The radii shrink from 1 to 0.32 of half the size. Each disc has a fifth of the colour's
        // alpha, and they add up towards the middle: an opaque colour reaches 1 - 0.8^5, about
        // 0.67, where all five overlap.
        float r = size / 2 * (1.0f - static_cast<float>(i) * 0.17f);
        shape.Add(Shape::Circle(c, r, color.WithAlpha(color.a * 0.2f), 48));
    }
    shape.Add(Bounds({size, size}));
    return Platform::Sprite::FromShape(std::move(shape), "Glow");
}

Color MenuArt::InkOf(ButtonStyle style) {
    // The sun style gets the dark ink and the other styles the light one.
    return style == ButtonStyle::Sun ? P::IconDark : P::IconLight;
}

void MenuArt::AddIcon(Shape& shape, Icon icon, Vector2 center, float size, Color color,
                      Color background) {
    const float s = size;
    auto at = [&](float x, float y) { return Vector2{center.x + x * s, center.y + y * s}; };
    // Call it after the glyph is drawn. The wider line in the background colour first clears a gap
    // of 0.04 of the size on each side of the slash, which keeps the two apart even in similar
    // colours.
    auto slash = [&] {
        shape.Add(Shape::Line({at(-0.36f, -0.36f), at(0.36f, 0.36f)}, 0.17f * s, background));
        shape.Add(Shape::Line({at(-0.34f, -0.34f), at(0.34f, 0.34f)}, 0.09f * s, P::Slash));
    };
    switch (icon) {
        case Icon::None:
            return;
        case Icon::Play:
            shape.Add(Shape::Polygon({at(-0.2f, -0.3f), at(-0.2f, 0.3f), at(0.3f, 0)}, color));
            return;
        case Icon::Pause:
            for (float x : {-0.14f, 0.14f})
                shape.Add(Shape::Box(at(x, 0), {0.16f * s, 0.56f * s}, color, 0.04f * s));
            return;
        case Icon::Home:
            shape.Add(Shape::Polygon({at(-0.38f, 0.02f), at(0, 0.36f), at(0.38f, 0.02f)}, color));
            shape.Add(Shape::Box(at(0, -0.15f), {0.5f * s, 0.36f * s}, color));
            shape.Add(Shape::Box(at(0, -0.21f), {0.15f * s, 0.24f * s}, background, 0.03f * s));
            shape.Add(Shape::Box(at(0.22f, 0.24f), {0.08f * s, 0.18f * s}, color));
            return;
        case Icon::Music:
        case Icon::MusicOff:
            // Each stem rises from the middle of its head, at the right side. The beam below spans
            // x -0.11 to 0.33, exactly from the outer edge of one stem to that of the other, so
            // moving a head means moving the beam.
            for (const Vector2 head : {Vector2{-0.17f, -0.22f}, Vector2{0.21f, -0.14f}}) {
                shape.Add(Shape::Ellipse(at(head.x, head.y), {0.12f * s, 0.09f * s}, color, 24));
                shape.Add(
                    Shape::Box(at(head.x + 0.09f, head.y + 0.23f), {0.06f * s, 0.46f * s}, color));
            }
            shape.Add(Shape::Polygon(
                {at(-0.11f, 0.2f), at(0.33f, 0.3f), at(0.33f, 0.4f), at(-0.11f, 0.3f)}, color));
            if (icon == Icon::MusicOff) slash();
            return;
        case Icon::Sound:
        case Icon::SoundOff:
            shape.Add(Shape::Polygon({at(-0.36f, -0.11f), at(-0.18f, -0.11f), at(0.02f, -0.3f),
                                      at(0.02f, 0.3f), at(-0.18f, 0.11f), at(-0.36f, 0.11f)},
                                     color));
            // The muted speaker has the slash in place of the waves, while the muted note above
            // keeps its whole glyph beneath it.
            if (icon == Icon::SoundOff) {
                slash();
            } else {
                shape.Add(Shape::Line(Arc(at(0.04f, 0), 0.16f * s, -50, 50, 10), 0.06f * s, color));
                shape.Add(Shape::Line(Arc(at(0.04f, 0), 0.29f * s, -50, 50, 14), 0.06f * s, color));
            }
            return;
        case Icon::Gear:
            for (int i = 0; i < 8; ++i) {
                Shape::Part tooth =
                    Shape::Box(Polar(center, 0.29f * s, static_cast<float>(i) * 45.0f),
                               {0.15f * s, 0.14f * s}, color, 0.02f * s);
                // Turned by the same angle at which it is placed, so each tooth points away from
                // the centre.
                tooth.rotation = static_cast<float>(i) * 45.0f;
                shape.Add(std::move(tooth));
            }
            // Covers the inner ends of the teeth, which start at 0.215 of the size, and joins them
            // into one wheel. The hole has to follow it.
            shape.Add(Shape::Circle(center, 0.27f * s, color, 32));
            shape.Add(Shape::Circle(center, 0.11f * s, background, 24));
            return;
        case Icon::Chart:
            shape.Add(Shape::Box(at(0, -0.33f), {0.72f * s, 0.05f * s}, color));
            for (int i = 0; i < 3; ++i) {
                // The bars are 0.22, 0.39 and 0.56 high. Adding half the height to the centre
                // below keeps all their feet at -0.31, just inside the base line.
                float height = 0.22f + 0.17f * static_cast<float>(i);
                shape.Add(
                    Shape::Box(at(-0.22f + 0.22f * static_cast<float>(i), -0.31f + height / 2),
                               {0.15f * s, height * s}, color, 0.02f * s));
            }
            return;
        case Icon::Star: {
            std::vector<Vector2> points;
            for (int i = 0; i < 10; ++i) {
                // Ten points, 36 degrees apart, alternate between tip and notch, which makes five
                // tips with the first one at the top.
                float r = (i % 2 == 0 ? 0.38f : 0.16f) * s;
                points.push_back(Polar(center, r, 90.0f + static_cast<float>(i) * 36.0f));
            }
            shape.Add(Shape::Polygon(std::move(points), color));
            return;
        }
        case Icon::Back:
            shape.Add(
                Shape::Polygon({at(-0.34f, 0), at(-0.04f, 0.28f), at(-0.04f, 0.1f), at(0.32f, 0.1f),
                                at(0.32f, -0.1f), at(-0.04f, -0.1f), at(-0.04f, -0.28f)},
                               color));
            return;
        case Icon::Retry:
            // The arc leaves a quarter of the circle open, from 330 round to 60 degrees. The
            // arrowhead's base lies across the line at the 60 degree end.
            shape.Add(Shape::Line(Arc(center, 0.26f * s, 60, 330, 24), 0.09f * s, color));
            shape.Add(Shape::Polygon({Polar(center, 0.12f * s, 60), Polar(center, 0.42f * s, 60),
                                      Polar(center, 0.3f * s, 100)},
                                     color));
            return;
        case Icon::Jump:
            for (float y : {-0.2f, 0.08f}) {
                shape.Add(
                    Shape::Line({at(-0.3f, y), at(0, y + 0.26f), at(0.3f, y)}, 0.11f * s, color));
            }
            return;
        case Icon::Shoot:
            shape.Add(Shape::Line(Arc(center, 0.28f * s, 0, 360, 40), 0.07f * s, color, true));
            for (int i = 0; i < 4; ++i) {
                float a = static_cast<float>(i) * 90.0f;
                // Each tick runs from 0.14 to 0.44 and so crosses the ring at 0.28, leaving room
                // for the dot in the middle.
                shape.Add(Shape::Line({Polar(center, 0.14f * s, a), Polar(center, 0.44f * s, a)},
                                      0.07f * s, color));
            }
            shape.Add(Shape::Circle(center, 0.06f * s, color, 16));
            return;
    }
}

}  // namespace Content::Menus
