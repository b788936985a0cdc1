#pragma once

#include <SDL.h>

namespace Platform {

// Owns one SDL texture (or none) and remembers its size; destroys it when it goes.
class SdlTexture {
public:
    SdlTexture() = default;
    SdlTexture(SDL_Texture* texture, int width, int height)
        : texture_(texture), width_(width), height_(height) {}
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    SdlTexture(SdlTexture&& other) noexcept { *this = static_cast<SdlTexture&&>(other); }
    SdlTexture& operator=(SdlTexture&& other) noexcept;
    ~SdlTexture() { Reset(); }

    SDL_Texture* get() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    explicit operator bool() const { return texture_ != nullptr; }
    void Reset();

private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Platform
