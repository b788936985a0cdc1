#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

#include "platform/backends/sdl/SdlTexture.h"

namespace Platform {

// The textures of the pictures draw commands sample, by picture id: uploaded when a
// picture is first drawn, uploaded again when its version changes, freed once the
// picture is gone.
class SdlPictureCache {
public:
    explicit SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The texture of the living picture `id`, current with its pixels; null when no
    // picture has that id or it cannot be uploaded (reported once per picture).
    SDL_Texture* Texture(std::uint32_t id);
    // Frees the textures of pictures that no longer exist.
    void DropGone();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        SdlTexture texture;
        std::uint64_t version = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint32_t, Entry> entries_;
    std::unordered_set<std::uint32_t> failed_;
};

}  // namespace Platform
