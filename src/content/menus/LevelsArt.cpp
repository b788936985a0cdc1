/*
 * Draws the pictures of the levels screen as layered shapes and turns each into a sprite. The
 * origin is the bottom left corner with y pointing up, and parts added later cover earlier ones,
 * so every function works from the back layer to the front. Each ends with a transparent box of
 * the full size, and no state is kept between calls.
 */
#include "content/menus/LevelsArt.h"

#include <cmath>

#include "content/menus/MenuPalette.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace Content::Menus {

using Platform::Color;
using Platform::Shape;
using Platform::Vector2;
using P = MenuPalette;

namespace {

constexpr Color kStone = Color::Hex(0x9a9288);
constexpr Color kStoneLow = Color::Hex(0x746d66);
constexpr Color kStoneRim = Color::Hex(0x4a4540);
constexpr Color kRoad = Color::Hex(0x5a3418, 0.55f);
constexpr Color kRoadStone = Color::Hex(0xfff0c8);

// Paints nothing, but makes the empty margins count towards the sprite's extent, which would
// otherwise follow the visible parts.
Shape::Part Bounds(Vector2 size) {
    return Shape::Box(size * 0.5f, size, Color::Clear());
}

// The blend runs over the whole picture's height rather than the part's own, so an inset part
// stops just short of the two end colours.
Shape::Part Gradient(Shape::Part part, Vector2 size, Color top, Color bottom) {
    part.gradient = Shape::Gradient{{0, size.y}, {0, 0}, top, bottom};
    return part;
}

}  // namespace

LevelsArt::SpritePtr LevelsArt::Card(Vector2 size, bool locked) {
    Shape shape;
    const Vector2 c = size * 0.5f;
    const float r = 16;
    // As large as the rim but moved 3 right and 4 down, so it shows only along the right and
    // bottom edges.
    shape.Add(Shape::Box({c.x + 3, c.y - 4}, size - Vector2{6, 6}, P::Shadow, r));
    shape.Add(Shape::Box(c, size - Vector2{6, 6}, locked ? kStoneRim : P::PanelRim, r));
    // The insets of 6 and 14 leave a rim 4 wide on each side; taking the same 4 off the radius
    // keeps the inner and outer corners concentric.
    shape.Add(Gradient(Shape::Box(c, size - Vector2{14, 14}, locked ? kStone : P::PanelFace, r - 4),
                       size, locked ? kStone : P::PanelFace, locked ? kStoneLow : P::PanelFaceLow));
    // A band along the top.
    shape.Add(
        Shape::Box({c.x, size.y - 30}, {size.x - 14, 30}, locked ? kStoneLow : P::PanelHeader, 8));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), locked ? "LevelCardLocked" : "LevelCard");
}

LevelsArt::SpritePtr LevelsArt::ChosenRing(Vector2 size) {
    Shape shape;
    const Vector2 c = size * 0.5f;
    const float w = size.x - 6, h = size.y - 6;
    const float r = 18;
    std::vector<Vector2> ring;
    // A rounded rectangle traced corner by corner.
    const Vector2 corners[4] = {{c.x + w / 2 - r, c.y + h / 2 - r},
                                {c.x - w / 2 + r, c.y + h / 2 - r},
                                {c.x - w / 2 + r, c.y - h / 2 + r},
                                {c.x + w / 2 - r, c.y - h / 2 + r}};
    // Corners run anticlockwise from the top right, and corner k sweeps from 90k to 90k + 90
    // degrees in steps of 15; k = 1, i = 2 gives 120 degrees. This order must match the corners
    // array. The straight sides come from joining one arc's end to the next one's start, and the
    // closed line joins the last point to the first.
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i <= 6; ++i) {
            const float a = (90.0f * static_cast<float>(k) + 15.0f * static_cast<float>(i)) *
                            3.14159265f / 180.0f;
            ring.push_back({corners[k].x + r * std::cos(a), corners[k].y + r * std::sin(a)});
        }
    }
    shape.Add(Shape::Line(ring, 7, P::Accent, true));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), "LevelChosenRing");
}

LevelsArt::SpritePtr LevelsArt::Padlock(float s) {
    Shape shape;
    const Vector2 c{s / 2, s / 2};
    std::vector<Vector2> shackle;
    // Traces the upper half circle from its right end to its left end.
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 12.0f;
        shackle.push_back({c.x + 0.2f * s * std::cos(a), c.y + 0.08f * s + 0.2f * s * std::sin(a)});
    }
    // The legs go on at opposite ends of the list to keep the line in one sweep: right leg, arch,
    // left leg. They stop at 0.05 s below the centre, while the body's top lies 0.03 s above it,
    // so the body drawn next hides their ends.
    shackle.insert(shackle.begin(), {c.x + 0.2f * s, c.y - 0.05f * s});
    shackle.push_back({c.x - 0.2f * s, c.y - 0.05f * s});
    shape.Add(Shape::Line(shackle, 0.11f * s, P::TextDark));
    shape.Add(Shape::Box({c.x, c.y - 0.2f * s}, {0.64f * s, 0.46f * s}, P::TextDark, 0.07f * s));
    // Smaller than the dark box by 0.12 s each way, which leaves an outline 0.06 s wide.
    shape.Add(Shape::Box({c.x, c.y - 0.2f * s}, {0.52f * s, 0.34f * s}, P::Trophy, 0.04f * s));
    shape.Add(Shape::Circle({c.x, c.y - 0.17f * s}, 0.06f * s, P::TextDark));
    shape.Add(Shape::Box({c.x, c.y - 0.26f * s}, {0.05f * s, 0.12f * s}, P::TextDark));
    shape.Add(Bounds({s, s}));
    return Platform::Sprite::FromShape(std::move(shape), "Padlock");
}

LevelsArt::SpritePtr LevelsArt::Pin(Vector2 size, bool player) {
    Shape shape;
    const float r = size.x / 2;
    const Vector2 c{r, size.y - r};
    const Color rim = player ? P::SunButtonLow : P::PanelRim;
    const Color face = player ? P::Accent : P::PanelFace;
    // The tail's upper corners lie about 0.72 r from the head's centre, inside the circle, so the
    // head drawn over them leaves no seam. For 46 x 58, r is 23 and the centre is at y 35: the
    // head ends at y 12 and the tail shows below it down to the tip at 0.
    shape.Add(Shape::Polygon(
        {{r - 0.4f * r, c.y - 0.6f * r}, {r + 0.4f * r, c.y - 0.6f * r}, {r, 0}}, rim));
    shape.Add(Shape::Circle(c, r, rim));
    shape.Add(Shape::Circle(c, r - 3, face));
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), player ? "PlayerPin" : "FriendPin");
}

LevelsArt::SpritePtr LevelsArt::Road(float length, float spacing) {
    Shape shape;
    const float h = 14;
    shape.Add(Shape::Box({length / 2, h / 2}, {length, 8}, kRoad, 4));
    // Needs a positive spacing, or the loop would not end. The extra 0.5 keeps rounding in the
    // repeated addition from dropping the last stone: length 214 with spacing 100 puts stones at
    // 7, 107 and 207, the last exactly on the limit.
    for (float x = h / 2; x <= length - h / 2 + 0.5f; x += spacing) {
        shape.Add(Shape::Circle({x, h / 2}, h / 2, kRoad));
        shape.Add(Shape::Circle({x, h / 2}, h / 2 - 3, kRoadStone));
    }
    shape.Add(Bounds({length, h}));
    return Platform::Sprite::FromShape(std::move(shape), "LevelsRoad");
}

}  // namespace Content::Menus
