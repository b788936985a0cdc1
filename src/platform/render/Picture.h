#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace Platform {

// An RGBA8 picture (rows from the top, straight alpha) with a unique id that draw
// commands refer to, and a version that changes whenever its pixels do, so a backend
// knows when to upload it again. Pictures are shared; the id is found again through
// `Find` for as long as the picture lives.
class Picture {
public:
    // A rectangle of pixels, from the picture's top left.
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Rect&) const = default;
    };

    // The most pixels a decoded picture may have (4096 x 4096, 64 MiB of RGBA).
    static constexpr std::uint64_t MAX_PIXELS = 4096ull * 4096ull;

    // Decodes PNG or JPEG bytes. Throws FormatException naming the problem for bytes that
    // are not a picture it can read or that declare more than MAX_PIXELS.
    static std::shared_ptr<Picture> FromBytes(const std::uint8_t* data, std::size_t size);
    static std::shared_ptr<Picture> FromBytes(std::string_view bytes);
    static std::shared_ptr<Picture> FromBytes(const std::vector<std::uint8_t>& bytes) {
        return FromBytes(bytes.data(), bytes.size());
    }
    // `rgba` holds width x height x 4 bytes; throws FormatException otherwise.
    static std::shared_ptr<Picture> FromPixels(int width, int height,
                                               std::vector<std::uint8_t> rgba);
    // One colour everywhere.
    static std::shared_ptr<Picture> Filled(int width, int height, Color color);
    // The living picture with this id, or null.
    static Picture* Find(std::uint32_t id);

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    std::uint32_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t version() const { return version_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // Replaces every pixel (same size; throws FormatException otherwise).
    void SetPixels(std::vector<std::uint8_t> rgba);
    // Out-of-range coordinates read clear and write nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

private:
    Picture(int width, int height, std::vector<std::uint8_t> rgba);

    std::uint32_t id_;
    int width_;
    int height_;
    std::uint64_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Platform
