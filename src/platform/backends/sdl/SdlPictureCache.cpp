/*
 * Turns a picture id into an SDL texture that matches the picture's current pixels. Texture()
 * looks the picture up, compares its version with the one stored beside the texture, and creates
 * or uploads as needed. DropGone() later prunes both the textures and the failed ids.
 */
#include "platform/backends/sdl/SdlPictureCache.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Picture.h"

namespace Platform {

SDL_Texture* SdlPictureCache::Texture(std::uint32_t id) {
    const Picture* picture = Picture::Find(id);
    // A failed id stays failed while its picture lives, even if the pixels change, so the warning
    // is not logged again each frame.
    if (picture == nullptr || failed_.count(id) != 0) return nullptr;
    Entry& entry = entries_[id];
    if (entry.texture && entry.version == picture->version()) return entry.texture.get();

    // A new version of the same size is uploaded into the existing texture; a picture growing from
    // 64x64 to 128x64 gets a new one.
    if (!entry.texture || entry.texture.width() != picture->width() ||
        entry.texture.height() != picture->height()) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              picture->width(), picture->height());
        if (texture == nullptr) {
            Log::Warning("window: cannot make a texture for picture " + std::to_string(id) + " (" +
                         std::to_string(picture->width()) + "x" +
                         std::to_string(picture->height()) + "): " + SDL_GetError());
            failed_.insert(id);
            // `entry` refers into the map, so it must not be used after this erase.
            entries_.erase(id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        entry.texture = SdlTexture(texture, picture->width(), picture->height());
    }
    if (SDL_UpdateTexture(entry.texture.get(), nullptr, picture->pixels().data(),
                          picture->width() * 4) != 0) {
        Log::Warning("window: cannot upload picture " + std::to_string(id) + ": " + SDL_GetError());
        failed_.insert(id);
        entries_.erase(id);
        return nullptr;
    }
    entry.version = picture->version();
    return entry.texture.get();
}

void SdlPictureCache::DropGone() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (Picture::Find(it->first) == nullptr) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = failed_.begin(); it != failed_.end();) {
        if (Picture::Find(*it) == nullptr) {
            it = failed_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform
