/*
 * Turns an id into a cartoon face sprite that is the same on every call. For looks in a cache
 * keyed by id and size; on a miss LookOf hashes the id and splits the hash into seven choices, and
 * Draw builds the face from them. Draw adds shapes from back to front, so the order of the Add
 * calls decides what covers what. Its coordinates are fractions of the size s, with y pointing up.
 */
#include "social/ui/GeneratedAvatar.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace Product::UI {

namespace {

using Platform::Color;
using Platform::Shape;
using Platform::Vector2;

// The lengths of the background, skin and hair colour tables feed LookOf, so adding or removing an
// entry there changes the faces of existing ids. Reordering entries changes only their colours.
constexpr Color kBackgrounds[] = {
    Color::Hex(0x4aa39b), Color::Hex(0x5b8fd6), Color::Hex(0x8d6cc2), Color::Hex(0xd9668a),
    Color::Hex(0x8aa84a), Color::Hex(0xe0803a), Color::Hex(0x5f7384), Color::Hex(0xd9a82e),
};
constexpr Color kSkins[] = {Color::Hex(0xf6d2b3), Color::Hex(0xe8b48d), Color::Hex(0xc98e62),
                            Color::Hex(0x9c6440), Color::Hex(0x6e4328)};
constexpr Color kHairs[] = {Color::Hex(0x2b1b12), Color::Hex(0x5a3620), Color::Hex(0xa8642c),
                            Color::Hex(0xe0b85a), Color::Hex(0xc7402c), Color::Hex(0x8a8f99)};
constexpr Color kShirts[] = {Color::Hex(0xfff6e0), Color::Hex(0x3f6fb5), Color::Hex(0xc2402a),
                             Color::Hex(0x2c7470), Color::Hex(0xffc93c)};
constexpr Color kInk = Color::Hex(0x2a1408);
constexpr Color kMouth = Color::Hex(0x8a2a1c);
constexpr Color kCloth = Color::Hex(0xfff0b0);
constexpr Color kJewel = Color::Hex(0xff9f1c);
constexpr Color kShine = Color::Hex(0xffffff, 0.3f);

// These counts must agree with the switches in Draw. The last hair, eye and mouth style is drawn
// by the default branch, so raising kHairStyles to 6 without a new case would just draw spikes for
// both 4 and 5.
constexpr int kHairStyles = 5;   // short, long, bun, wrap, spikes
constexpr int kEyeStyles = 3;    // dots, happy arcs, round with a shine
constexpr int kMouthStyles = 3;  // smile, grin, small o
constexpr int kExtras = 4;       // none, glasses, earrings, beard

template <class T, std::size_t N>
constexpr int CountOf(const T (&)[N]) {
    return static_cast<int>(N);
}

// FNV-1a over the id, then a full mix (ids that differ only at the end, as the roster's
// do, must still differ in every bit).
std::uint64_t Hash(const std::string& id) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Reading the bytes as unsigned keeps characters above 127 from being sign-extended, which
    // would give another hash where char is signed. The multiplications rely on unsigned
    // wrap-around.
    for (unsigned char c : id) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    h += 0x9e3779b97f4a7c15ull;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

// The next choice of `count`, taken off the hash as one digit of a mixed-radix number.
int Pick(std::uint64_t& h, int count) {
    // The count must be above zero. With h = 1234 and a count of 8 this returns 2 and leaves 154;
    // a following count of 5 then returns 4 and leaves 30.
    const auto n = static_cast<std::uint64_t>(count);
    const int choice = static_cast<int>(h % n);
    h /= n;
    return choice;
}

// Angles are in degrees, counterclockwise from the right. Both ends are included, so 0 to 180 in
// 16 steps gives 17 points, running from right to left over the top. The step count must not be
// zero, since it divides.
std::vector<Vector2> Arc(Vector2 center, Vector2 radii, float from, float to, int steps) {
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) *
                        std::numbers::pi_v<float> / 180.0f;
        points.push_back({center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)});
    }
    return points;
}

// Both gradient ends share the same x, so the colour changes only with height: `from` at the top,
// `to` at the bottom.
Shape::Part Shaded(Shape::Part part, float top, float bottom, Color from, Color to) {
    part.gradient = Shape::Gradient{{0, top}, {0, bottom}, from, to};
    return part;
}

Color Darker(Color c, float t) {
    return Color::Lerp(c, kInk, t);
}

std::shared_ptr<const Platform::Sprite> Draw(const GeneratedAvatar::Look& look, float s) {
    // The choices index the tables unchecked, so a Look has to stay within the ranges LookOf
    // produces.
    const Color background = kBackgrounds[look.background];
    const Color skin = kSkins[look.skin];
    const Color hair = kHairs[look.hairColor];
    // The shirt is derived from two other choices instead of a digit of its own: background 7 and
    // skin 4 give 11 % 5, shirt 1.
    const Color shirt = kShirts[(look.background + look.skin) % CountOf(kShirts)];
    const Vector2 head{s * 0.5f, s * 0.54f};
    const Vector2 headRadii{s * 0.2f, s * 0.23f};
    Shape shape;

    // The badge, lit from above, with a darker rim.
    shape.Add(Shape::Circle({s / 2, s / 2}, s / 2, Darker(background, 0.35f), 48));
    // The inner disc is 0.04 s smaller in radius than the one beneath, which leaves the rim: 5.12
    // units wide at size 128. The gradient runs exactly from its top to its bottom.
    shape.Add(Shaded(Shape::Circle({s / 2, s / 2}, s * 0.46f, background, 48), s * 0.96f,
                     s * 0.04f, Color::Lerp(background, Color::White(), 0.25f), background));

    // Long hair falls behind the shoulders and head.
    if (look.hair == 1) {
        shape.Add(Shape::Box({s / 2, s * 0.42f}, {s * 0.5f, s * 0.42f}, hair, s * 0.12f));
    }
    // Shoulders and neck.
    shape.Add(Shape::Ellipse({s / 2, s * 0.13f}, {s * 0.3f, s * 0.13f}, shirt));
    // The neck spans 0.22 s to 0.34 s. It overlaps the shirt, whose top is at 0.26 s, and the
    // head, whose chin is at 0.31 s, so no gap shows.
    shape.Add(Shape::Box({s / 2, s * 0.28f}, {s * 0.13f, s * 0.12f}, Darker(skin, 0.12f)));
    // Ears, then the head.
    for (float side : {-1.0f, 1.0f}) {
        // Each ear is centred on the head's edge; the head is added afterwards and hides the inner
        // half.
        shape.Add(Shape::Circle({head.x + side * headRadii.x, head.y}, s * 0.045f,
                                Darker(skin, 0.08f)));
    }
    shape.Add(Shape::Ellipse(head, headRadii, skin, 40));

    // Hair on top.
    const Vector2 crown{head.x, head.y + s * 0.05f};
    switch (look.hair) {
        case 0:
        case 1: {
            // The arc ends at the left temple, and the two extra points lead back across the
            // forehead. They lie higher than the arc's ends, which makes a slanted fringe and
            // keeps the face clear.
            std::vector<Vector2> cap = Arc(crown, {s * 0.215f, s * 0.21f}, 0, 180, 16);
            cap.push_back({head.x - s * 0.1f, head.y + s * 0.1f});
            cap.push_back({head.x + s * 0.06f, head.y + s * 0.08f});
            shape.Add(Shape::Polygon(std::move(cap), hair));
            break;
        }
        case 2:
            shape.Add(Shape::Circle({head.x, head.y + s * 0.27f}, s * 0.08f, hair));
            shape.Add(Shape::Polygon(Arc(crown, {s * 0.215f, s * 0.19f}, 0, 180, 16), hair));
            break;
        // The wrap has its own colours, so with this style the picked hair colour shows only in a
        // beard.
        case 3: {
            // A desert wrap with a stone.
            shape.Add(Shape::Polygon(Arc(crown, {s * 0.23f, s * 0.22f}, 0, 180, 16), kCloth));
            shape.Add(Shape::Line({{head.x - s * 0.22f, crown.y + s * 0.01f},
                                   {head.x + s * 0.22f, crown.y + s * 0.01f}},
                                  s * 0.05f, Darker(kCloth, 0.2f)));
            shape.Add(Shape::Circle({head.x, crown.y + s * 0.05f}, s * 0.035f, kJewel));
            break;
        }
        default: {
            std::vector<Vector2> spikes;
            const int count = 5;
            // Eleven points, 18 degrees apart, alternate between a short and a long radius. The
            // odd ones are the five tips, and the outline starts and ends on a short one.
            for (int i = 0; i <= count * 2; ++i) {
                const float a = 180.0f * static_cast<float>(i) / static_cast<float>(count * 2);
                const float r = (i % 2 == 0 ? 0.2f : 0.29f) * s;
                const float rad = a * std::numbers::pi_v<float> / 180.0f;
                spikes.push_back({crown.x + r * std::cos(rad), crown.y + r * std::sin(rad)});
            }
            shape.Add(Shape::Polygon(std::move(spikes), hair));
            break;
        }
    }

    // Eyes.
    const float eyeY = head.y - s * 0.01f;
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 eye{head.x + side * s * 0.08f, eyeY};
        switch (look.eyes) {
            case 0:
                shape.Add(Shape::Circle(eye, s * 0.026f, kInk));
                break;
            case 1:
                shape.Add(Shape::Line(Arc({eye.x, eye.y - s * 0.015f}, {s * 0.03f, s * 0.03f}, 20,
                                          160, 6),
                                      s * 0.018f, kInk));
                break;
            default:
                shape.Add(Shape::Circle(eye, s * 0.038f, Color::White()));
                shape.Add(Shape::Circle(eye, s * 0.022f, kInk));
                // The offset does not depend on the side, so both eyes catch the light at the
                // upper right.
                shape.Add(Shape::Circle({eye.x + s * 0.008f, eye.y + s * 0.01f}, s * 0.008f,
                                        Color::White()));
                break;
        }
    }
    // Cheeks.
    for (float side : {-1.0f, 1.0f}) {
        shape.Add(Shape::Ellipse({head.x + side * s * 0.12f, head.y - s * 0.07f},
                                 {s * 0.035f, s * 0.022f}, Color::Hex(0xe06a5a, 0.35f)));
    }
    // The mouth.
    const Vector2 mouth{head.x, head.y - s * 0.11f};
    switch (look.mouth) {
        case 0:
            // From 200 to 340 degrees the arc passes through its lowest point at 270, so the
            // corners turn up.
            shape.Add(Shape::Line(Arc({mouth.x, mouth.y + s * 0.03f}, {s * 0.06f, s * 0.04f}, 200,
                                      340, 8),
                                  s * 0.018f, kMouth));
            break;
        case 1: {
            std::vector<Vector2> grin = Arc({mouth.x, mouth.y + s * 0.015f},
                                            {s * 0.065f, s * 0.05f}, 180, 360, 10);
            shape.Add(Shape::Polygon(std::move(grin), kMouth));
            shape.Add(Shape::Box({mouth.x, mouth.y + s * 0.005f}, {s * 0.08f, s * 0.015f},
                                 Color::White()));
            break;
        }
        default:
            shape.Add(Shape::Ellipse(mouth, {s * 0.022f, s * 0.026f}, kMouth));
            break;
    }
    // The extra.
    switch (look.extra) {
        case 1:
            for (float side : {-1.0f, 1.0f}) {
                shape.Add(Shape::Line(Arc({head.x + side * s * 0.08f, eyeY}, {s * 0.05f, s * 0.05f},
                                          0, 360, 20),
                                      s * 0.014f, kInk, true));
            }
            // The bridge joins the inner edges of the lenses: their centres are 0.08 s from the
            // middle and their radius is 0.05 s, which leaves 0.03 s on each side.
            shape.Add(Shape::Line({{head.x - s * 0.03f, eyeY}, {head.x + s * 0.03f, eyeY}},
                                  s * 0.014f, kInk));
            break;
        case 2:
            for (float side : {-1.0f, 1.0f}) {
                shape.Add(Shape::Circle({head.x + side * headRadii.x, head.y - s * 0.06f},
                                        s * 0.02f, kJewel));
            }
            break;
        case 3: {
            // The outline follows the chin from left to right and returns above the mouth's
            // centre, so the beard covers the mouth drawn earlier. That is why a smile is added
            // again on top, whichever mouth was picked.
            std::vector<Vector2> beard = Arc(head, headRadii, 190, 350, 14);
            beard.push_back({head.x + s * 0.08f, mouth.y + s * 0.02f});
            beard.push_back({head.x - s * 0.08f, mouth.y + s * 0.02f});
            shape.Add(Shape::Polygon(std::move(beard), hair));
            shape.Add(Shape::Line(Arc({mouth.x, mouth.y + s * 0.03f}, {s * 0.05f, s * 0.03f}, 200,
                                      340, 8),
                                  s * 0.016f, kMouth));
            break;
        }
        default:
            break;
    }
    // A shine on the badge's upper left.
    shape.Add(Shape::Ellipse({s * 0.3f, s * 0.8f}, {s * 0.1f, s * 0.05f}, kShine));
    // Exactly (0, 0) to the size.
    shape.Add(Shape::Box({s / 2, s / 2}, {s, s}, Color::Clear()));
    return Platform::Sprite::FromShape(std::move(shape), "avatar");
}

}  // namespace

GeneratedAvatar::Look GeneratedAvatar::LookOf(const std::string& id) {
    std::uint64_t h = Hash(id);
    Look look;
    // Each Pick uses up part of the hash, so the order of these calls is part of what an id maps
    // to. The counts multiply to 43200 different looks.
    look.background = Pick(h, CountOf(kBackgrounds));
    look.skin = Pick(h, CountOf(kSkins));
    look.hair = Pick(h, kHairStyles);
    look.hairColor = Pick(h, CountOf(kHairs));
    look.eyes = Pick(h, kEyeStyles);
    look.mouth = Pick(h, kMouthStyles);
    look.extra = Pick(h, kExtras);
    return look;
}

std::shared_ptr<const Platform::Sprite> GeneratedAvatar::For(const std::string& id, float size) {
    static std::map<std::pair<std::string, float>, std::shared_ptr<const Platform::Sprite>> made;
    // One lookup both finds and reserves the entry; added is true only the first time, when the
    // sprite still has to be drawn. Entries are never removed, so each distinct size of a face
    // stays in memory.
    auto [it, added] = made.try_emplace({id, size});
    if (added) it->second = Draw(LookOf(id), size);
    return it->second;
}

}  // namespace Product::UI
