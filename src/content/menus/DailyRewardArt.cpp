/*
 * Draws the daily reward pictures from shapes, in coordinates that start at the bottom left with y
 * going up. Parts are painted in the order they are added, so shadows and dark outlines come first
 * and details last. Register puts the six reward icons into a sprite atlas under the names that
 * Names lists, while the frame, glow, ribbon and cover are drawn on request at the size the caller
 * gives. Each picture ends in Finish, which fixes its extent and name.
 */
#include "content/menus/DailyRewardArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/menus/MenuPalette.h"
#include "platform/render/SpriteAtlas.h"

namespace Content::Menus {

using Platform::Color;
using Platform::Shape;
using Platform::Vector2;

namespace {

using P = MenuPalette;

// The side of the square icons. Their parts are placed as fractions of it, but corner radii such
// as 6 and 4 are plain units and do not scale along.
constexpr float kSize = 96;
constexpr Color kGreenRim = Color::Hex(0x2f6b2a);
constexpr Color kGreenTop = Color::Hex(0x9fdc7c);
constexpr Color kGreenLow = Color::Hex(0x62b04f);
constexpr Color kSteel = Color::Hex(0x7f8c99);
constexpr Color kSteelLight = Color::Hex(0xc9d3dc);
constexpr Color kCloth = Color::Hex(0x3f6fb5);
constexpr Color kClothLight = Color::Hex(0x6f9be0);
constexpr Color kWood = Color::Hex(0x8a4f2a);
constexpr Color kWoodLight = Color::Hex(0xb8743f);

// Lays a vertical gradient over a part, `from` at height `top` and `to` at `bottom`. The heights
// are in the picture's coordinates, not the part's, so callers work out the part's edges: a box
// centred at 0.36 and 0.36 high takes 0.54 and 0.18.
Shape::Part Gradient(Shape::Part part, float top, float bottom, Color from, Color to) {
    part.gradient = Shape::Gradient{{0, top}, {0, bottom}, from, to};
    return part;
}

// A clear box from the origin to `size`, which shows nothing and only takes up room.
Shape::Part Bounds(Vector2 size) {
    return Shape::Box(size * 0.5f, size, Color::Clear());
}

// Adds the clear box so that the picture spans at least `size` even where the drawn parts stop
// short; icons then keep the same scale and centre whatever is drawn in them.
MenuArt::SpritePtr Finish(Shape shape, Vector2 size, const std::string& name) {
    shape.Add(Bounds(size));
    return Platform::Sprite::FromShape(std::move(shape), name);
}

// The outline of a rounded rectangle, for closed lines.
std::vector<Vector2> RoundedRect(Vector2 center, Vector2 size, float radius) {
    std::vector<Vector2> points;
    // The corner circles' centres lie `radius` inside the edges. The radius may be at most half
    // the shorter side; beyond that these turn negative and the outline crosses itself.
    const float hx = size.x / 2 - radius, hy = size.y / 2 - radius;
    const Vector2 corners[] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
    for (int c = 0; c < 4; ++c) {
        // Seven points a corner, 15 degrees apart, 28 in all and counterclockwise. Corner 1, the
        // upper left, runs from 90 to 180 degrees. The first point is not repeated at the end, so
        // the line drawn through them has to be a closed one.
        for (int step = 0; step <= 6; ++step) {
            const float a = (90.0f * static_cast<float>(c) + 15.0f * static_cast<float>(step)) *
                            std::numbers::pi_v<float> / 180;
            points.push_back({center.x + corners[c].x + radius * std::cos(a),
                              center.y + corners[c].y + radius * std::sin(a)});
        }
    }
    return points;
}

// `count` gems in a heap on a soft shadow.
MenuArt::SpritePtr Gems(int count, const std::string& name) {
    const float s = kSize;
    Shape shape;
    shape.Add(Shape::Ellipse({s / 2, s * 0.16f}, {s * 0.4f, s * 0.08f}, P::Shadow));
    struct Spot {
        float x, y, size;
    };
    // Centre and size of each gem as fractions of the icon: the big middle one, two low at the
    // sides, two higher up behind.
    static const Spot kHeap[] = {{0.5f, 0.5f, 0.62f},  {0.28f, 0.34f, 0.42f}, {0.72f, 0.34f, 0.42f},
                                 {0.36f, 0.6f, 0.36f}, {0.66f, 0.62f, 0.36f}};
    // Indices into the heap from back to front, so the big gem 0 is painted last and lies on top.
    // Short rows are filled up with zeros, which `used` keeps from being read.
    static const int kOrder[][5] = {{0}, {1, 2, 0}, {3, 4, 1, 2, 0}};
    // Only heaps of 1, 3 and 5 exist, and other counts go to the next one up: 2 draws three gems,
    // 4 or more draws five, and 0 draws one. This choice and `used` must stay in step.
    const int row = count <= 1 ? 0 : count <= 3 ? 1 : 2;
    const int used = count <= 1 ? 1 : count <= 3 ? 3 : 5;
    for (int i = 0; i < used; ++i) {
        const Spot& spot = kHeap[kOrder[row][i]];
        MenuArt::AddGem(shape, {spot.x * s, spot.y * s}, spot.size * s);
    }
    return Finish(std::move(shape), {s, s}, name);
}

MenuArt::SpritePtr Chest() {
    const float s = kSize;
    Shape shape;
    shape.Add(Shape::Ellipse({s / 2, s * 0.12f}, {s * 0.44f, s * 0.08f}, P::Shadow));
    // The gems spilling over the open chest, then its body and bands.
    MenuArt::AddGem(shape, {s * 0.34f, s * 0.66f}, s * 0.34f);
    MenuArt::AddGem(shape, {s * 0.64f, s * 0.7f}, s * 0.38f);
    MenuArt::AddGem(shape, {s * 0.5f, s * 0.78f}, s * 0.3f);
    // Painted over the gems, so that they seem to lie inside. The dark box is 0.84 wide and the
    // wood 0.76, which leaves an outline of 0.04 of the icon, nearly 4 units, on each side.
    shape.Add(Shape::Box({s / 2, s * 0.36f}, {s * 0.84f, s * 0.44f}, P::TextDark, 6));
    shape.Add(Gradient(Shape::Box({s / 2, s * 0.36f}, {s * 0.76f, s * 0.36f}, kWoodLight, 4),
                       s * 0.54f, s * 0.18f, kWoodLight, kWood));
    shape.Add(Shape::Box({s / 2, s * 0.5f}, {s * 0.8f, s * 0.06f}, P::Trophy));
    for (float x : {0.22f, 0.78f}) {
        shape.Add(Shape::Box({s * x, s * 0.36f}, {s * 0.07f, s * 0.4f}, P::TrophyShade));
    }
    shape.Add(Shape::Box({s / 2, s * 0.4f}, {s * 0.14f, s * 0.14f}, P::Trophy, 3));
    shape.Add(Shape::Box({s / 2, s * 0.38f}, {s * 0.04f, s * 0.06f}, P::TextDark));
    return Finish(std::move(shape), {s, s}, "gemsChest");
}

MenuArt::SpritePtr Weapon() {
    const float s = kSize;
    Shape shape;
    // A sun blaster: barrel, body, grip and a glowing muzzle.
    shape.Add(Shape::Box({s * 0.56f, s * 0.6f}, {s * 0.7f, s * 0.2f}, P::TextDark, 6));
    shape.Add(Gradient(Shape::Box({s * 0.56f, s * 0.6f}, {s * 0.64f, s * 0.14f}, kSteelLight, 4),
                       s * 0.67f, s * 0.53f, kSteelLight, kSteel));
    shape.Add(Shape::Polygon({{s * 0.22f, s * 0.52f},
                              {s * 0.42f, s * 0.52f},
                              {s * 0.36f, s * 0.2f},
                              {s * 0.16f, s * 0.2f}},
                             P::TextDark));
    // The same slanted grip drawn smaller over the dark one, which stays visible as its outline.
    shape.Add(Shape::Polygon({{s * 0.25f, s * 0.5f},
                              {s * 0.39f, s * 0.5f},
                              {s * 0.34f, s * 0.24f},
                              {s * 0.2f, s * 0.24f}},
                             kWoodLight));
    shape.Add(Shape::Box({s * 0.5f, s * 0.6f}, {s * 0.14f, s * 0.08f}, P::Accent, 2));
    shape.Add(Shape::Circle({s * 0.92f, s * 0.6f}, s * 0.08f, P::SunGlow.WithAlpha(0.8f)));
    shape.Add(Shape::Circle({s * 0.92f, s * 0.6f}, s * 0.045f, P::SunCore));
    return Finish(std::move(shape), {s, s}, "weapon");
}

MenuArt::SpritePtr Suit() {
    const float s = kSize;
    Shape shape;
    // A tunic with sleeves and a belt.
    const std::vector<Vector2> outline{{s * 0.36f, s * 0.88f}, {s * 0.64f, s * 0.88f},
                                       {s * 0.94f, s * 0.7f},  {s * 0.84f, s * 0.5f},
                                       {s * 0.72f, s * 0.58f}, {s * 0.72f, s * 0.1f},
                                       {s * 0.28f, s * 0.1f},  {s * 0.28f, s * 0.58f},
                                       {s * 0.16f, s * 0.5f},  {s * 0.06f, s * 0.7f}};
    shape.Add(Shape::Polygon(outline, P::TextDark));
    std::vector<Vector2> inner;
    // Pulls each corner a tenth of the way to the middle, leaving the dark tunic as an outline.
    // The collar at 0.88 comes to 0.844 and the hem at 0.1 to 0.142, which is where the gradient's
    // 0.84 and 0.14 come from.
    for (const Vector2& p : outline) inner.push_back(Vector2::Lerp(p, {s / 2, s * 0.52f}, 0.1f));
    shape.Add(Gradient(Shape::Polygon(inner, kClothLight), s * 0.84f, s * 0.14f, kClothLight,
                       kCloth));
    shape.Add(Shape::Polygon({{s * 0.4f, s * 0.84f}, {s * 0.6f, s * 0.84f}, {s * 0.5f, s * 0.7f}},
                             P::TextDark));
    shape.Add(Shape::Box({s / 2, s * 0.36f}, {s * 0.42f, s * 0.08f}, kWood));
    shape.Add(Shape::Box({s / 2, s * 0.36f}, {s * 0.1f, s * 0.1f}, P::Trophy, 2));
    return Finish(std::move(shape), {s, s}, "suit");
}

}  // namespace

// The list is made on the first call and shared by later ones. It has to match the names given to
// the pictures in Register.
const std::vector<std::string>& DailyRewardArt::Names() {
    static const std::vector<std::string> names{"gemsFew",   "gemsSome", "gemsMany",
                                                "gemsChest", "weapon",   "suit"};
    return names;
}

void DailyRewardArt::Register() {
    Platform::SpriteAtlas::Register(ATLAS, {Gems(1, "gemsFew"), Gems(3, "gemsSome"),
                                            Gems(5, "gemsMany"), Chest(), Weapon(), Suit()});
}

// The frame of a reward's slot, in green once the reward is collected. The sprite's name differs
// too, so the two states can be told apart by it.
MenuArt::SpritePtr DailyRewardArt::SlotFrame(Vector2 size, bool collected) {
    const float w = size.x, h = size.y;
    // 18% of the shorter side, up to 16: a side of 80 gives 14.4, and 100 gives 16 instead of 18.
    const float radius = std::min(16.0f, std::min(w, h) * 0.18f);
    Shape shape;
    // The shadow covers heights 0 to h - 6 and the rim 6 to h, so a strip of 6 shows below the
    // frame and both stay inside `size`.
    shape.Add(Shape::Box({w / 2, (h - 6) / 2}, {w, h - 6}, P::Shadow, radius, 6));
    shape.Add(Shape::Box({w / 2, h / 2 + 3}, {w, h - 6}, collected ? kGreenRim : P::PanelRim,
                         radius, 6));
    // Leaves 5 of the rim on each side. Taking 5 off the radius as well keeps the inner corners
    // parallel to the outer ones; for that the slot's shorter side must be over about 28.
    shape.Add(Gradient(Shape::Box({w / 2, h / 2 + 3}, {w - 10, h - 16},
                                  collected ? kGreenTop : P::PanelFace, radius - 5, 6),
                       h - 8, 8, collected ? kGreenTop : P::PanelFace,
                       collected ? kGreenLow : P::PanelFaceLow));
    return Finish(std::move(shape), size, collected ? "SlotFrameGreen" : "SlotFrame");
}

MenuArt::SpritePtr DailyRewardArt::TodayGlow(Vector2 size, float spread) {
    // The slot plus `spread` on each side: 100 by 120 with a spread of 12 gives 124 by 144. The
    // slot's own edge therefore lies `spread` inside the picture, which has to be centred on the
    // slot.
    const Vector2 full{size.x + 2 * spread, size.y + 2 * spread};
    Shape shape;
    // Rings around the slot's edge, fading outwards, and a bright rim on the edge.
    for (int i = 0; i < 4; ++i) {
        // Grows by 0.25, 0.5, 0.75 and 1 times the spread, so a spread of 12 gives 3, 6, 9 and 12
        // while the alpha falls from 0.5 to 0.2. The corner radius grows by the same amount, so
        // the rings share their corner centres.
        const float grow = spread * (0.25f + 0.75f * static_cast<float>(i) / 3);
        shape.Add(Shape::Line(RoundedRect(full * 0.5f, size + Vector2{grow, grow} * 2, 16 + grow),
                              spread * 0.5f, P::SunGlow.WithAlpha(0.5f - 0.1f * static_cast<float>(i)),
                              true));
    }
    shape.Add(Shape::Line(RoundedRect(full * 0.5f, size + Vector2{2, 2}, 17), 5, P::Accent, true));
    return Finish(std::move(shape), full, "TodayGlow");
}

MenuArt::SpritePtr DailyRewardArt::Ribbon(Vector2 size) {
    const float w = size.x, h = size.y;
    Shape shape;
    // A band with a notch cut into each end, 0.3 of its height deep.
    shape.Add(Shape::Polygon({{0, 0}, {w, 0}, {w - h * 0.3f, h / 2}, {w, h}, {0, h},
                              {h * 0.3f, h / 2}},
                             P::RedButtonLip));
    // Inset by 0.35 of the height at each end, just past the notches, so the lighter face never
    // spills into them. At 200 by 40 the notches reach 12 and 188, and the face runs from 14 to
    // 186.
    shape.Add(Gradient(Shape::Box({w / 2, h / 2}, {w - h * 0.7f, h - 6}, P::RedButtonTop, 3),
                       h - 3, 3, P::RedButtonTop, P::RedButtonLow));
    return Finish(std::move(shape), size, "Ribbon");
}

MenuArt::SpritePtr DailyRewardArt::CoverPiece(Vector2 size) {
    Shape shape;
    shape.Add(Gradient(Shape::Box(size * 0.5f, size, P::PanelHeader), size.y, 0, P::PanelHeader,
                       P::PanelHeaderLow));
    // A line on the left edge only, so pieces set side by side show one line at each seam and not
    // two.
    shape.Add(Shape::Box({1, size.y / 2}, {2, size.y}, P::PanelRim));
    // Taken from the shorter side, so the diamond keeps its proportions on an oblong piece: 60 by
    // 100 gives 13.2 from centre to tip.
    const float r = std::min(size.x, size.y) * 0.22f;
    const Vector2 c = size * 0.5f;
    shape.Add(Shape::Polygon({{c.x, c.y + r}, {c.x + r, c.y}, {c.x, c.y - r}, {c.x - r, c.y}},
                             P::Accent));
    return Finish(std::move(shape), size, "CoverPiece");
}

}  // namespace Content::Menus
