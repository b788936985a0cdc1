/*
 * Turns an id into a round portrait. The id's hash picks the colours and the hair length, then
 * each pixel is painted back to front with soft-edged shapes, and the badge's outline becomes the
 * alpha. Nearly all measures are fractions of the size, so one id keeps its design at different
 * sizes. No state is kept between calls.
 */
#include "social/ui/AvatarPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Picture.h"

namespace Zelkor::Social::UI {

using Platform::Color;

namespace {

// The order and length of these palettes decide which colours an id gets, so changing either gives
// participants other faces.
constexpr std::array<Color, 8> kBackgrounds = {
    Color::Hex(0x2c7470), Color::Hex(0x4a6fa5), Color::Hex(0x7a4e9c), Color::Hex(0xb4521f),
    Color::Hex(0x3f8a4f), Color::Hex(0xa33b5a), Color::Hex(0x8a6a1c), Color::Hex(0x36607a)};
constexpr std::array<Color, 4> kSkins = {Color::Hex(0xf6d2b0), Color::Hex(0xe0aa7e),
                                         Color::Hex(0xb97a4e), Color::Hex(0x7c4a2a)};
constexpr std::array<Color, 5> kHair = {Color::Hex(0x2a1a10), Color::Hex(0x6b3a1c),
                                        Color::Hex(0xc9882f), Color::Hex(0xe8d9a8),
                                        Color::Hex(0x9c2f1e)};
constexpr std::array<Color, 6> kShirts = {Color::Hex(0xffd75e), Color::Hex(0xfff6e0),
                                          Color::Hex(0xea6a45), Color::Hex(0x4aa39b),
                                          Color::Hex(0xf3dcae), Color::Hex(0x8fc1e8)};

// FNV-1a: a stable spread of the id's bytes.
std::uint32_t Hash(const std::string& id) {
    std::uint32_t h = 2166136261u;
    // Read as unsigned char, bytes above 127 are not sign-extended, which would change the hash
    // between platforms. The unsigned multiplication wraps at 32 bits, as the hash requires.
    for (unsigned char c : id) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Coverage of a disc at a pixel centre, with a one-pixel soft edge.
float Disc(float x, float y, float cx, float cy, float r) {
    const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    // With r = 10, a distance of 9.5 gives 1, 10 gives 0.5 and 10.5 gives 0.
    return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

// The same for an axis-aligned ellipse.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry, float px) {
    const float nx = (x - cx) / rx;
    const float ny = (y - cy) / ry;
    // The normalised distance is 1 on the outline; scaling by the shorter radius turns it roughly
    // into pixels, exactly so along the shorter axis. `px` is the width of the soft edge.
    const float d = (std::sqrt(nx * nx + ny * ny) - 1) * std::min(rx, ry);
    return std::clamp(0.5f - d / px, 0.0f, 1.0f);
}

// Keeps the base's alpha, so layers change the colour but never the opacity.
Color Over(Color base, Color top, float coverage) {
    return Color::Lerp(base, top, std::clamp(coverage, 0.0f, 1.0f)).WithAlpha(base.a);
}

std::shared_ptr<const Platform::Picture> Draw(std::uint32_t h, int size) {
    // Each choice starts from other bits of the hash, so the traits vary apart from one another.
    // For h = 4096 the indexes are background 0, skin 0, hair 4 (64 % 5) and shirt 2 (8 % 6), and
    // bit 12 gives long hair.
    const Color background = kBackgrounds[h % kBackgrounds.size()];
    const Color skin = kSkins[(h >> 3) % kSkins.size()];
    const Color hair = kHair[(h >> 6) % kHair.size()];
    const Color shirt = kShirts[(h >> 9) % kShirts.size()];
    const bool longHair = ((h >> 12) & 1u) != 0;
    const float s = static_cast<float>(size);
    const float c = s / 2;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) *
                                   4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = static_cast<float>(px) + 0.5f;
            const float y = static_cast<float>(py) + 0.5f;  // rows from the top
            // The radius stops half a pixel short so that the soft edge ends at the border: at
            // size 64 it is 31.5 and coverage reaches 0 at distance 32. Subtracting a smaller disc
            // from this coverage leaves the rim's ring.
            const float badge = Disc(x, y, c, c, c - 0.5f);
            Color colour = background.WithAlpha(1);
            // A lighter rim inside the edge.
            colour = Over(colour, Color::Lerp(background, Color::White(), 0.35f),
                          badge - Disc(x, y, c, c, c - s * 0.06f));
            // Painted before the shirt and the head, so long hair shows only around them.
            if (longHair)
                colour = Over(colour, hair, Ellipse(x, y, c, s * 0.50f, s * 0.25f, s * 0.26f, 1));
            // Centred near the bottom edge, so just the upper part of the ellipse shows, as
            // shoulders.
            colour = Over(colour, shirt, Ellipse(x, y, c, s * 0.98f, s * 0.34f, s * 0.26f, 1));
            colour = Over(colour, skin, Disc(x, y, c, s * 0.42f, s * 0.19f));
            // Hair over the top of the head.
            const float cap = Disc(x, y, c, s * 0.38f, s * 0.205f) * (y < s * 0.36f ? 1.0f : 0.0f);
            // The cap is a little larger than the head and cut off at 36% of the height: at size
            // 100 hair runs from about 17.5 to 36, and the skin below stays visible down to 61.
            colour = Over(colour, hair, cap);
            const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                                    static_cast<std::size_t>(px)) *
                                   4;
            rgba[at] = static_cast<std::uint8_t>(std::lround(colour.r * 255));
            rgba[at + 1] = static_cast<std::uint8_t>(std::lround(colour.g * 255));
            rgba[at + 2] = static_cast<std::uint8_t>(std::lround(colour.b * 255));
            // Alpha comes from the badge alone, which cuts away the parts of the shirt painted
            // outside the circle.
            rgba[at + 3] = static_cast<std::uint8_t>(std::lround(badge * 255));
        }
    }
    return Platform::Picture::FromPixels(size, size, std::move(rgba));
}

}  // namespace

std::shared_ptr<const Platform::Picture> AvatarPicture::For(const std::string& id, int size) {
    // The clamp turns a zero or negative size into 8 and bounds the pixel buffer at 512 x 512 x 4
    // bytes.
    return Draw(Hash(id), std::clamp(size, 8, 512));
}

}  // namespace Zelkor::Social::UI
