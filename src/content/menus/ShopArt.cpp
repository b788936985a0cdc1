/*
 * Draws the shop's weapon and suit icons and its item cards from vector shapes. Each icon function
 * fills a Shape back to front, with the ground shadow first, and ends in Finish, which names the
 * sprite. Suits start from the common Bust and paint their own clothing over it. Register draws
 * the twelve icons and puts them in the shop's atlas, while IconNames lists the same names for
 * callers. Icons are laid out in fractions of the side, with y upwards, and scaled by S; Card
 * works directly in the units of its `size`.
 */
#include "content/menus/ShopArt.h"

#include <cmath>
#include <numbers>

#include "content/menus/MenuPalette.h"
#include "economy/ui/ShopButton.h"
#include "platform/render/SpriteAtlas.h"

namespace Content::Menus {

using Platform::Color;
using Platform::Shape;
using Platform::Vector2;

namespace {

using P = MenuPalette;

constexpr float S = ShopArt::kIconSize;
constexpr float kPi = std::numbers::pi_v<float>;

// Drawn under the lighter faces as their outline, and used for details such as eyes.
constexpr Color kInk = Color::Hex(0x2a1a12);
constexpr Color kSteel = Color::Hex(0x7f8c99);
constexpr Color kSteelLight = Color::Hex(0xd3dce4);
constexpr Color kSteelDark = Color::Hex(0x4f5a66);
constexpr Color kWood = Color::Hex(0x8a4f2a);
constexpr Color kWoodLight = Color::Hex(0xc07a42);
constexpr Color kBrass = Color::Hex(0xe0a820);
constexpr Color kBrassLight = Color::Hex(0xffd863);
constexpr Color kBolt = Color::Hex(0xffb02e);
constexpr Color kSkin = Color::Hex(0xf1c27d);

// A point of the icon, in fractions of its side.
Vector2 At(float x, float y) {
    return {x * S, y * S};
}

// The part comes in already scaled, while `top` and `bottom` are fractions of the icon. They are
// heights in the whole icon, not within the part, so a part that is moved needs new values.
Shape::Part Shaded(Shape::Part part, float top, float bottom, Color from, Color to) {
    part.gradient = Shape::Gradient{{0, top * S}, {0, bottom * S}, from, to};
    return part;
}

// A box with a dark outline: the outline first, the shaded face inside it.
void OutlinedBox(Shape& shape, Vector2 center, Vector2 size, Color top, Color low,
                 float radius = 0.03f, float rotation = 0) {
    Shape::Part rim = Shape::Box(At(center.x, center.y), At(size.x, size.y), kInk, radius * S);
    rim.rotation = rotation;
    shape.Add(rim);
    Shape::Part face = Shape::Box(At(center.x, center.y), At(size.x - 0.04f, size.y - 0.04f), top,
                                  (radius - 0.015f) * S);
    face.rotation = rotation;
    shape.Add(Shaded(face, center.y + size.y / 2, center.y - size.y / 2, top, low));
}

// A translucent halo with a solid core over it; a radius of 0.08 gives a core of 0.044.
void Glow(Shape& shape, Vector2 center, float radius) {
    shape.Add(Shape::Circle(At(center.x, center.y), radius * S, P::SunGlow.WithAlpha(0.55f)));
    shape.Add(Shape::Circle(At(center.x, center.y), radius * 0.55f * S, P::SunCore));
}

// A small bolt of light flying along `angle` degrees, its head at `head`.
void Bolt(Shape& shape, Vector2 head, float angle, float length) {
    const float a = angle * kPi / 180;
    const Vector2 dir{std::cos(a), std::sin(a)};
    const Vector2 tail{head.x - dir.x * length, head.y - dir.y * length};
    shape.Add(Shape::Line({At(tail.x, tail.y), At(head.x, head.y)}, 0.05f * S,
                          kBolt.WithAlpha(0.8f)));
    shape.Add(Shape::Circle(At(head.x, head.y), 0.035f * S, P::SunCore));
}

// The grip and body every hand-held weapon shares, the muzzle to the right.
void Grip(Shape& shape, float x) {
    shape.Add(Shape::Polygon({At(x, 0.5f), At(x + 0.18f, 0.5f), At(x + 0.13f, 0.2f),
                              At(x - 0.05f, 0.2f)},
                             kInk));
    shape.Add(Shaded(Shape::Polygon({At(x + 0.03f, 0.48f), At(x + 0.15f, 0.48f),
                                     At(x + 0.11f, 0.23f), At(x - 0.01f, 0.23f)},
                                    kWoodLight),
                     0.48f, 0.23f, kWoodLight, kWood));
}

void Shadow(Shape& shape) {
    shape.Add(Shape::Ellipse(At(0.5f, 0.1f), At(0.4f, 0.05f), P::Shadow));
}

// The clear square makes the shape span the whole S by S icon, however little of it the drawing
// fills. `name` must be one of those in IconNames.
MenuArt::SpritePtr Finish(Shape shape, const std::string& name) {
    shape.Add(Shape::Box({S / 2, S / 2}, {S, S}, Color::Clear()));
    return Platform::Sprite::FromShape(std::move(shape), name);
}

MenuArt::SpritePtr Blaster() {
    Shape shape;
    Shadow(shape);
    Grip(shape, 0.2f);
    // The body's lower edge is at 0.48, so it covers the top of the grip, which reaches 0.5.
    OutlinedBox(shape, {0.5f, 0.58f}, {0.6f, 0.2f}, kSteelLight, kSteel);
    // A corner radius passed straight to Shape::Box is not a fraction: this 2 stays the same if
    // kIconSize changes, unlike the radius of OutlinedBox.
    shape.Add(Shape::Box(At(0.44f, 0.58f), At(0.14f, 0.07f), P::Accent, 2));
    Glow(shape, {0.84f, 0.58f}, 0.08f);
    return Finish(std::move(shape), "icons/weapons/blaster");
}

MenuArt::SpritePtr Triple() {
    Shape shape;
    Shadow(shape);
    Grip(shape, 0.16f);
    // Three barrels fanning out from one body, a bolt from each.
    for (int i = -1; i <= 1; ++i) {
        // The angles are -16, 0 and 16 degrees. Barrel centres lie only 0.09 apart but the bolts
        // 0.2 (0.36, 0.56, 0.76), so each bolt continues the slant of its barrel.
        const float angle = 16.0f * static_cast<float>(i);
        OutlinedBox(shape, {0.5f + 0.005f * std::fabs(static_cast<float>(i)), 0.56f + 0.09f * i},
                    {0.46f, 0.09f}, kSteelLight, kSteel, 0.02f, angle);
        Bolt(shape, {0.88f, 0.56f + 0.2f * static_cast<float>(i)}, angle, 0.12f);
    }
    // Drawn after the barrels to hide their rear ends, so they seem to come out of one block.
    OutlinedBox(shape, {0.34f, 0.56f}, {0.24f, 0.24f}, kBrassLight, kBrass, 0.05f);
    return Finish(std::move(shape), "icons/weapons/triple");
}

MenuArt::SpritePtr Scatter() {
    Shape shape;
    Shadow(shape);
    Grip(shape, 0.14f);
    // A short barrel flaring to a wide bell, shots flying off every way.
    OutlinedBox(shape, {0.38f, 0.56f}, {0.36f, 0.16f}, kWoodLight, kWood);
    // The bell opens from 0.12 high at the barrel to 0.36 at the mouth; the brass polygon set
    // inside it leaves the ink as a rim.
    shape.Add(Shape::Polygon({At(0.5f, 0.62f), At(0.78f, 0.74f), At(0.78f, 0.38f), At(0.5f, 0.5f)},
                             kInk));
    shape.Add(Shaded(Shape::Polygon({At(0.52f, 0.6f), At(0.75f, 0.7f), At(0.75f, 0.42f),
                                     At(0.52f, 0.52f)},
                                    kBrassLight),
                     0.7f, 0.42f, kBrassLight, kBrass));
    // Each entry is the head's x and y, then the angle in degrees. The angle grows with the
    // height, from -40 at 0.3 to 40 at 0.82, so the shots spread away from the mouth.
    const float spots[][3] = {{0.9f, 0.82f, 40},  {0.94f, 0.62f, 10}, {0.9f, 0.46f, -15},
                              {0.84f, 0.3f, -40}, {0.96f, 0.72f, 25}};
    for (const auto& spot : spots) Bolt(shape, {spot[0], spot[1]}, spot[2], 0.07f);
    return Finish(std::move(shape), "icons/weapons/scatter");
}

MenuArt::SpritePtr Rapid() {
    Shape shape;
    Shadow(shape);
    Grip(shape, 0.12f);
    // A long barrel with cooling rings and a drum under it; a row of bolts ahead.
    OutlinedBox(shape, {0.46f, 0.58f}, {0.64f, 0.14f}, kSteelLight, kSteel, 0.02f);
    // The rings are 0.18 high on a barrel of 0.14, so they stand out by 0.02 above and below.
    for (float x : {0.42f, 0.52f, 0.62f, 0.72f}) {
        shape.Add(Shape::Box(At(x, 0.58f), At(0.03f, 0.18f), kSteelDark, 2));
    }
    shape.Add(Shape::Circle(At(0.36f, 0.42f), 0.11f * S, kInk));
    shape.Add(Shaded(Shape::Circle(At(0.36f, 0.42f), 0.085f * S, kBrassLight), 0.5f, 0.34f,
                     kBrassLight, kBrass));
    shape.Add(Shape::Circle(At(0.36f, 0.42f), 0.03f * S, kInk));
    for (float x : {0.84f, 0.93f}) Bolt(shape, {x, 0.58f}, 0, 0.05f);
    return Finish(std::move(shape), "icons/weapons/rapid");
}

MenuArt::SpritePtr Disc() {
    Shape shape;
    Shadow(shape);
    // A spinning blade of light: a toothed ring round a bright hub, with motion arcs.
    const Vector2 c = At(0.52f, 0.54f);
    std::vector<Vector2> teeth;
    // 24 points 15 degrees apart, alternating between radius 0.4 and 0.31, make 12 teeth.
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * kPi / 12;
        const float r = (i % 2 == 0 ? 0.4f : 0.31f) * S;
        teeth.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    shape.Add(Shape::Polygon(teeth, kInk));
    std::vector<Vector2> inner;
    // Moves each point a tenth of the way to the centre, so 0.4 becomes 0.36 and 0.31 becomes
    // 0.279. The ink polygon beneath shows as an outline that follows the teeth.
    for (const Vector2& p : teeth) inner.push_back(Vector2::Lerp(p, c, 0.1f));
    shape.Add(Shaded(Shape::Polygon(inner, P::Sun), 0.9f, 0.2f, P::Sun, kBolt));
    shape.Add(Shape::Circle(c, 0.2f * S, kBrass));
    shape.Add(Shape::Circle(c, 0.14f * S, P::SunCore));
    shape.Add(Shape::Circle(c, 0.05f * S, kInk));
    for (int i = 0; i < 3; ++i) {
        std::vector<Vector2> arc;
        const float start = static_cast<float>(i) * 2 * kPi / 3;
        // Seven points 0.12 radians apart give an arc of 0.72, about 41 degrees. The three arcs
        // start 120 degrees apart, at radius 0.46, outside the teeth.
        for (int k = 0; k <= 6; ++k) {
            const float a = start + static_cast<float>(k) * 0.12f;
            arc.push_back({c.x + 0.46f * S * std::cos(a), c.y + 0.46f * S * std::sin(a)});
        }
        shape.Add(Shape::Line(arc, 0.025f * S, P::SunGlow.WithAlpha(0.8f)));
    }
    return Finish(std::move(shape), "icons/weapons/disc");
}

MenuArt::SpritePtr Bomb() {
    Shape shape;
    Shadow(shape);
    // A round bomb with a highlight, a brass cap and a burning fuse.
    const Vector2 c = At(0.46f, 0.42f);
    shape.Add(Shape::Circle(c, 0.3f * S, kInk));
    shape.Add(Shaded(Shape::Circle(c, 0.26f * S, Color::Hex(0x5a5f6a)), 0.68f, 0.16f,
                     Color::Hex(0x6c7280), Color::Hex(0x2e3138)));
    shape.Add(Shape::Ellipse(At(0.38f, 0.52f), At(0.07f, 0.05f), Color::White().WithAlpha(0.45f)));
    OutlinedBox(shape, {0.6f, 0.7f}, {0.14f, 0.1f}, kBrassLight, kBrass, 0.02f, -35);
    shape.Add(Shape::Line({At(0.64f, 0.75f), At(0.7f, 0.83f), At(0.78f, 0.85f)}, 0.03f * S,
                          Color::Hex(0xcaa070)));
    Glow(shape, {0.8f, 0.86f}, 0.07f);
    // Six sparks 60 degrees apart, turned by 0.3 radians so that none lies level. They run from
    // 0.08 to 0.13 from the glow's centre and so begin just outside its radius of 0.07.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3 + 0.3f;
        shape.Add(Shape::Line({At(0.8f + 0.08f * std::cos(a), 0.86f + 0.08f * std::sin(a)),
                               At(0.8f + 0.13f * std::cos(a), 0.86f + 0.13f * std::sin(a))},
                              0.02f * S, kBolt));
    }
    return Finish(std::move(shape), "icons/weapons/bomb");
}

MenuArt::SpritePtr Cannon() {
    Shape shape;
    Shadow(shape);
    // A heavy barrel on a short stock: wide, banded in brass, a big glowing mouth.
    shape.Add(Shape::Polygon({At(0.08f, 0.4f), At(0.3f, 0.46f), At(0.3f, 0.3f), At(0.1f, 0.22f)},
                             kInk));
    shape.Add(Shape::Polygon({At(0.11f, 0.38f), At(0.28f, 0.43f), At(0.28f, 0.33f),
                              At(0.12f, 0.26f)},
                             kWoodLight));
    OutlinedBox(shape, {0.52f, 0.5f}, {0.56f, 0.3f}, kSteel, kSteelDark, 0.06f);
    // Taller than the barrel by 0.04, so the bands stand out 0.02 above and below. At a width of
    // 0.06 only 0.02 of brass is left between the outlines.
    for (float x : {0.36f, 0.56f}) OutlinedBox(shape, {x, 0.5f}, {0.06f, 0.34f}, kBrassLight, kBrass, 0.02f);
    OutlinedBox(shape, {0.8f, 0.5f}, {0.1f, 0.38f}, kBrassLight, kBrass, 0.03f);
    shape.Add(Shape::Ellipse(At(0.86f, 0.5f), At(0.05f, 0.14f), kInk));
    Glow(shape, {0.9f, 0.5f}, 0.1f);
    return Finish(std::move(shape), "icons/weapons/cannon");
}

// The colours of a suit's bust: cloth, its shade, the trim, and what the head wears.
struct SuitLook {
    Color cloth, clothLow, trim, head;
};

// The runner from the chest up in a suit: a tunic with shoulders, the trim, a face.
void Bust(Shape& shape, const SuitLook& look) {
    Shadow(shape);
    const std::vector<Vector2> body{At(0.16f, 0.12f), At(0.84f, 0.12f), At(0.84f, 0.42f),
                                    At(0.7f, 0.54f),  At(0.3f, 0.54f),  At(0.16f, 0.42f)};
    shape.Add(Shape::Polygon(body, kInk));
    std::vector<Vector2> inner;
    // Pulls each corner 8% towards a point inside the chest to leave an ink outline: (0.16, 0.12)
    // becomes about (0.187, 0.138).
    for (const Vector2& p : body) inner.push_back(Vector2::Lerp(p, At(0.5f, 0.34f), 0.08f));
    shape.Add(Shaded(Shape::Polygon(inner, look.cloth), 0.52f, 0.14f, look.cloth, look.clothLow));
    shape.Add(Shape::Box(At(0.5f, 0.22f), At(0.6f, 0.06f), look.trim));
    shape.Add(Shape::Circle(At(0.5f, 0.68f), 0.17f * S, kInk));
    shape.Add(Shape::Circle(At(0.5f, 0.68f), 0.145f * S, kSkin));
    for (float x : {0.45f, 0.56f}) shape.Add(Shape::Circle(At(x, 0.69f), 0.018f * S, kInk));
}

MenuArt::SpritePtr RunnerSuit() {
    Shape shape;
    const SuitLook look{Color::Hex(0xe2522f), Color::Hex(0xb23a22), Color::Hex(0x2f4f8f),
                        Color::Hex(0xf5f0e0)};
    Bust(shape, look);
    // A sun on the shirt, and a white headband with its tails.
    shape.Add(Shape::Circle(At(0.5f, 0.36f), 0.05f * S, P::Sun));
    shape.Add(Shape::Box(At(0.5f, 0.76f), At(0.3f, 0.05f), look.head, 2));
    shape.Add(Shape::Polygon({At(0.34f, 0.77f), At(0.22f, 0.82f), At(0.24f, 0.72f)}, look.head));
    return Finish(std::move(shape), "icons/suits/runner");
}

MenuArt::SpritePtr NinjaSuit() {
    Shape shape;
    const SuitLook look{Color::Hex(0x3a3a46), Color::Hex(0x1c1c22), Color::Hex(0xb3202a),
                        Color::Hex(0x23232b)};
    Bust(shape, look);
    // A hood over all but the eyes, with a red band.
    shape.Add(Shape::Circle(At(0.5f, 0.68f), 0.15f * S, look.head));
    shape.Add(Shape::Box(At(0.5f, 0.69f), At(0.22f, 0.06f), Color::Hex(0xe9b98a), 2));
    for (float x : {0.45f, 0.56f}) shape.Add(Shape::Circle(At(x, 0.69f), 0.016f * S, kInk));
    shape.Add(Shape::Box(At(0.5f, 0.77f), At(0.3f, 0.035f), look.trim));
    shape.Add(Shape::Polygon({At(0.64f, 0.78f), At(0.8f, 0.84f), At(0.78f, 0.74f)}, look.trim));
    return Finish(std::move(shape), "icons/suits/ninja");
}

MenuArt::SpritePtr NomadSuit() {
    Shape shape;
    const SuitLook look{Color::Hex(0xd8b779), Color::Hex(0xa88757), Color::Hex(0xb0552c),
                        Color::Hex(0xc58c57)};
    Bust(shape, look);
    // A scarf round the neck and a wide hood.
    shape.Add(Shape::Box(At(0.5f, 0.5f), At(0.44f, 0.08f), look.trim, 4));
    shape.Add(Shape::Polygon({At(0.6f, 0.47f), At(0.7f, 0.3f), At(0.62f, 0.28f)}, look.trim));
    // One outline for an arch with the face left open: over the outer arc from right to left, down
    // the left side, back over the inner arc, then down the right side. The second loop has to run
    // backwards, or the outline would cross itself.
    std::vector<Vector2> hood;
    for (int i = 0; i <= 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 12;
        hood.push_back(At(0.5f + 0.19f * std::cos(a), 0.66f + 0.19f * std::sin(a)));
    }
    hood.push_back(At(0.31f, 0.56f));
    hood.push_back(At(0.36f, 0.56f));
    for (int i = 12; i >= 0; --i) {
        const float a = static_cast<float>(i) * kPi / 12;
        hood.push_back(At(0.5f + 0.14f * std::cos(a), 0.66f + 0.14f * std::sin(a)));
    }
    hood.push_back(At(0.64f, 0.56f));
    hood.push_back(At(0.69f, 0.56f));
    // The fill comes after the line and covers its inner half, so about 0.01 of ink shows round
    // the hood.
    shape.Add(Shape::Line(hood, 0.02f * S, kInk, true));
    shape.Add(Shape::Polygon(hood, look.head));
    return Finish(std::move(shape), "icons/suits/nomad");
}

MenuArt::SpritePtr KnightSuit() {
    Shape shape;
    const SuitLook look{Color::Hex(0xb8bfc8), Color::Hex(0x7d848e), Color::Hex(0xa01c26),
                        Color::Hex(0x9aa1ab)};
    Bust(shape, look);
    // A breastplate's ridge, a helmet with a visor slit and a red plume.
    shape.Add(Shape::Line({At(0.5f, 0.5f), At(0.5f, 0.26f)}, 0.02f * S, Color::Hex(0xdde2e8)));
    shape.Add(Shape::Polygon({At(0.5f, 0.86f), At(0.56f, 0.98f), At(0.72f, 0.96f), At(0.62f, 0.84f)},
                             look.trim));
    // The same two radii as the head in Bust, so the helmet covers the face completely; the slit
    // and the upright bar go on afterwards.
    shape.Add(Shape::Circle(At(0.5f, 0.68f), 0.17f * S, kInk));
    shape.Add(Shaded(Shape::Circle(At(0.5f, 0.68f), 0.145f * S, look.head), 0.82f, 0.54f,
                     Color::Hex(0xdde2e8), Color::Hex(0x7d848e)));
    shape.Add(Shape::Box(At(0.52f, 0.69f), At(0.24f, 0.035f), kInk));
    shape.Add(Shape::Box(At(0.5f, 0.62f), At(0.03f, 0.1f), Color::Hex(0x5d636b)));
    return Finish(std::move(shape), "icons/suits/knight");
}

MenuArt::SpritePtr GoldSuit() {
    Shape shape;
    const SuitLook look{Color::Hex(0xffd863), Color::Hex(0xc88f14), Color::Hex(0xff8a1e),
                        Color::Hex(0xf0c23a)};
    Bust(shape, look);
    // A sun crown and sparkles.
    shape.Add(Shape::Polygon({At(0.36f, 0.78f), At(0.4f, 0.9f), At(0.45f, 0.8f), At(0.5f, 0.93f),
                              At(0.55f, 0.8f), At(0.6f, 0.9f), At(0.64f, 0.78f)},
                             look.clothLow));
    // A smaller crown in the light cloth colour over the darker one, which stays visible as its
    // edge.
    shape.Add(Shape::Polygon({At(0.38f, 0.79f), At(0.41f, 0.87f), At(0.45f, 0.81f), At(0.5f, 0.9f),
                              At(0.55f, 0.81f), At(0.59f, 0.87f), At(0.62f, 0.79f)},
                             look.cloth));
    shape.Add(Shape::Circle(At(0.5f, 0.3f), 0.06f * S, look.trim));
    for (const Vector2& spot : {Vector2{0.2f, 0.7f}, Vector2{0.82f, 0.62f}, Vector2{0.76f, 0.88f}}) {
        const Vector2 c = At(spot.x, spot.y);
        // Two thin diamonds, one upright and one level, cross to form a sparkle. The 9 and 2.5 are
        // not fractions, so sparkles keep their size if kIconSize changes while their places move
        // with it.
        shape.Add(Shape::Polygon({{c.x, c.y + 9}, {c.x + 2.5f, c.y}, {c.x, c.y - 9}, {c.x - 2.5f, c.y}},
                                 P::SunCore));
        shape.Add(Shape::Polygon({{c.x - 9, c.y}, {c.x, c.y + 2.5f}, {c.x + 9, c.y}, {c.x, c.y - 2.5f}},
                                 P::SunCore));
    }
    return Finish(std::move(shape), "icons/suits/gold");
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. The strings repeat those passed
// to Finish: a new icon needs its drawing function, an entry here and a place in Register.
const std::vector<std::string>& ShopArt::IconNames() {
    static const std::vector<std::string> names{
        "icons/weapons/blaster", "icons/weapons/triple", "icons/weapons/scatter",
        "icons/weapons/rapid",   "icons/weapons/disc",   "icons/weapons/bomb",
        "icons/weapons/cannon",  "icons/suits/runner",   "icons/suits/ninja",
        "icons/suits/nomad",     "icons/suits/knight",   "icons/suits/gold"};
    return names;
}

void ShopArt::Register() {
    // The sprites are drawn anew on each call; the atlas name is the one ShopButton declares.
    Platform::SpriteAtlas::Register(Product::UI::ShopButton::ICONS_ATLAS,
                                    {Blaster(), Triple(), Scatter(), Rapid(), Disc(), Bomb(),
                                     Cannon(), RunnerSuit(), NinjaSuit(), NomadSuit(),
                                     KnightSuit(), GoldSuit()});
}

// The lower 6 units are kept for the shadow. For a height of 100 the shadow spans y 0 to 94, the
// rim 6 to 100 and the face 11 to 95. The face's corner radius is 5 less than the rim's, matching
// the 5 of rim left on each side. `size` must be over 10 wide and 16 high for a face to remain.
MenuArt::SpritePtr ShopArt::Card(Vector2 size, bool current) {
    const float w = size.x, h = size.y;
    const float radius = 18;
    Shape shape;
    shape.Add(Shape::Box({w / 2, (h - 6) / 2}, {w, h - 6}, P::Shadow, radius));
    shape.Add(Shape::Box({w / 2, h / 2 + 3}, {w, h - 6}, current ? P::Accent : P::PanelRim, radius));
    Shape::Part face = Shape::Box({w / 2, h / 2 + 3}, {w - 10, h - 16}, P::PanelFace, radius - 5);
    face.gradient = Shape::Gradient{{0, h - 8}, {0, 8}, P::PanelFace, P::PanelFaceLow};
    shape.Add(face);
    shape.Add(Shape::Box({w / 2, h / 2 + 3}, {w, h - 6}, Color::Clear()));
    return Platform::Sprite::FromShape(std::move(shape), current ? "CardCurrent" : "Card");
}

}  // namespace Content::Menus
