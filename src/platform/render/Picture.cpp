/*
 * Makes pictures from encoded bytes, raw RGBA or one flat colour, and keeps a process-wide table
 * from id to living picture. The factories check their input, then call the private constructor,
 * which takes the next id and enters the object in the table; the destructor takes it out again.
 * The table owns nothing, so it does not keep a picture alive. Later writes go through SetPixels
 * and SetPixel, which raise the version when they change the buffer.
 */
#include "platform/render/Picture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include <stb/stb_image.h>

#include "platform/core/Exceptions.h"

namespace Platform {

namespace {

// Incremented before use, so the first picture gets id 1.
std::uint32_t lastId = 0;

// A function-local static is built on first use, so a picture created during static initialization
// still finds a constructed map.
std::unordered_map<std::uint32_t, Picture*>& Registry() {
    static std::unordered_map<std::uint32_t, Picture*> registry;
    return registry;
}

// Widens to size_t before multiplying, because the product can exceed an int: 30000 x 30000 x 4 is
// 3,600,000,000.
std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Clamps first, then rounds to the nearest step: 0.5 becomes 127.5 and so 128, while 1.7 becomes
// 255 instead of wrapping round in the byte.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Picture::Picture(int width, int height, std::vector<std::uint8_t> rgba)
    : id_(++lastId), width_(width), height_(height), pixels_(std::move(rgba)) {
    Registry()[id_] = this;
}

Picture::~Picture() {
    Registry().erase(id_);
}

Picture* Picture::Find(std::uint32_t id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

std::shared_ptr<Picture> Picture::FromBytes(std::string_view bytes) {
    return FromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::shared_ptr<Picture> Picture::FromBytes(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size == 0) throw FormatException("picture: no bytes to decode");
    // stb takes the length as an int, so a larger size would not survive the casts below.
    if (size > static_cast<std::size_t>(INT_MAX)) throw FormatException("picture: too many bytes");
    int w = 0, h = 0, channels = 0;
    // The header's size is checked before decoding: a small download can declare a picture
    // that would take gigabytes once decoded.
    if (stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) &&
        static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > MAX_PIXELS) {
        throw FormatException("picture: " + std::to_string(w) + "x" + std::to_string(h) +
                              " is larger than the limit of " + std::to_string(MAX_PIXELS) +
                              " pixels");
    }
    // STBI_rgb_alpha makes the decoder deliver four channels whatever the source holds, which
    // ByteCount relies on; `channels` still reports the source's own count.
    stbi_uc* decoded =
        stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, STBI_rgb_alpha);
    if (decoded == nullptr) {
        const char* reason = stbi_failure_reason();
        throw FormatException(std::string("picture: cannot decode the bytes as PNG or JPEG (") +
                              (reason ? reason : "unknown failure") + ")");
    }
    // Copied out because the decoder's buffer has to be released through stbi_image_free, not by
    // the vector.
    std::vector<std::uint8_t> pixels(decoded, decoded + ByteCount(w, h));
    stbi_image_free(decoded);
    // Plain new, since make_shared cannot reach the private constructor.
    return std::shared_ptr<Picture>(new Picture(w, h, std::move(pixels)));
}

std::shared_ptr<Picture> Picture::FromPixels(int width, int height,
                                             std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0) {
        throw FormatException("picture: size " + std::to_string(width) + "x" +
                              std::to_string(height) + " is not positive");
    }
    if (rgba.size() != ByteCount(width, height)) {
        throw FormatException("picture: " + std::to_string(width) + "x" + std::to_string(height) +
                              " needs " + std::to_string(ByteCount(width, height)) +
                              " bytes of RGBA, got " + std::to_string(rgba.size()));
    }
    return std::shared_ptr<Picture>(new Picture(width, height, std::move(rgba)));
}

std::shared_ptr<Picture> Picture::Filled(int width, int height, Color color) {
    if (width <= 0 || height <= 0) {
        throw FormatException("picture: size " + std::to_string(width) + "x" +
                              std::to_string(height) + " is not positive");
    }
    std::vector<std::uint8_t> px(ByteCount(width, height));
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = Channel(color.r);
        px[i + 1] = Channel(color.g);
        px[i + 2] = Channel(color.b);
        px[i + 3] = Channel(color.a);
    }
    return std::shared_ptr<Picture>(new Picture(width, height, std::move(px)));
}

void Picture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) {
        throw FormatException("picture: " + std::to_string(width_) + "x" + std::to_string(height_) +
                              " needs " + std::to_string(pixels_.size()) + " bytes of RGBA, got " +
                              std::to_string(rgba.size()));
    }
    // The count matched, so width, height and id stay valid and only the version has to move.
    pixels_ = std::move(rgba);
    ++version_;
}

Color Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows are stored one after another: in a picture 10 wide, (3, 2) is pixel 23 and starts at
    // byte 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Picture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = Channel(color.r);
    p[1] = Channel(color.g);
    p[2] = Channel(color.b);
    p[3] = Channel(color.a);
    // Raised once per pixel written, whereas SetPixels raises it once for the whole buffer.
    ++version_;
}

}  // namespace Platform
