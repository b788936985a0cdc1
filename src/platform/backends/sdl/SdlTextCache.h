#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/backends/sdl/FrameCache.h"
#include "platform/backends/sdl/SdlTexture.h"
#include "platform/render/DrawList.h"

namespace Platform {

// Rasterises text runs with SDL_ttf into textures, white on clear (the caller tints them
// with the run's colour), and keeps each texture while it is drawn every few frames.
// Lines break at "\n" and, with a wrap width, between words; the lines of a block are
// aligned as the run asks.
class SdlTextCache {
public:
    // Frames a texture is kept without being drawn.
    static constexpr int kKeepFrames = 5;

    // Opens the two fonts; throws IOException naming the file that cannot be opened.
    SdlTextCache(SDL_Renderer* renderer, const std::filesystem::path& regularFont,
                 const std::filesystem::path& boldFont);
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;
    ~SdlTextCache();

    // The texture of `run`, made now if it is not cached; null for an empty text and for
    // one that cannot be rendered (reported once while it keeps being asked for).
    const SdlTexture* Texture(const TextRun& run);
    // Ends a frame: drops the textures not drawn for kKeepFrames frames.
    void EndFrame() { cache_.EndFrame(); }
    std::size_t size() const { return cache_.size(); }

    // The pixel size fonts are opened at for a run's size: rounded, at least 1.
    static int PixelSize(float fontSize);

private:
    struct Key {
        std::string text;
        int size;
        bool bold;
        int wrap;
        TextAlign align;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    TTF_Font* Font(bool bold, int size);

    SDL_Renderer* renderer_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    int regularSize_ = 0;
    int boldSize_ = 0;
    FrameCache<Key, SdlTexture, KeyHash> cache_{kKeepFrames};
};

}  // namespace Platform
