/*
 * Moves and releases an owned texture; assignment frees the target's old texture first and empties
 * the source, so just one of them destroys the handle.
 */
#include "platform/backends/sdl/SdlTexture.h"

namespace Platform {

SdlTexture& SdlTexture::operator=(SdlTexture&& other) noexcept {
    if (this != &other) {
        Reset();
        texture_ = other.texture_;
        width_ = other.width_;
        height_ = other.height_;
        other.texture_ = nullptr;
        other.width_ = 0;
        other.height_ = 0;
    }
    return *this;
}

void SdlTexture::Reset() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = 0;
    height_ = 0;
}

}  // namespace Platform
