/*
 * Makes round copies of pictures by lowering the alpha of pixels near and beyond the inscribed
 * circle. Of keeps the copies in a static map by picture id, so the pixel loop in Cut runs once
 * while a source lives.
 */
#include "social/ui/RoundPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/Picture.h"

namespace Product::UI {

namespace {

struct Entry {
    // Held weakly, so the map does not keep the source alive; its expiry tells Of to drop the
    // copy.
    std::weak_ptr<const Platform::Picture> source;
    std::shared_ptr<const Platform::Picture> round;
};

std::shared_ptr<const Platform::Picture> Cut(const Platform::Picture& picture) {
    const int width = picture.width();
    const int height = picture.height();
    std::vector<std::uint8_t> rgba = picture.pixels();
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double radius = std::min(width, height) / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // In a 64x64 picture the radius is 32: the corner pixel lies about 44.5 from the
            // centre and gets 0, while the one at x 0, y 31 lies about 31.5 away and keeps about
            // half its alpha.
            const double keep = std::clamp(radius - distance, 0.0, 1.0);
            std::uint8_t& alpha = rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
            alpha = static_cast<std::uint8_t>(std::lround(alpha * keep));
        }
    }
    return Platform::Picture::FromPixels(width, height, std::move(rgba));
}

}  // namespace

std::shared_ptr<const Platform::Picture> RoundPicture::Of(
    const std::shared_ptr<const Platform::Picture>& picture) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return picture;
    static std::map<std::uint32_t, Entry> made;
    std::erase_if(made, [](const auto& entry) { return entry.second.source.expired(); });
    auto found = made.find(picture->id());
    if (found != made.end()) return found->second.round;
    std::shared_ptr<const Platform::Picture> round = Cut(*picture);
    made[picture->id()] = {picture, round};
    return round;
}

}  // namespace Product::UI
