/*
 * Renders text runs to white textures and reuses them under a key of text, pixel size, weight,
 * wrap width and alignment. Texture() normalises the run into that key, looks it up, and on a miss
 * sets the font's size and alignment, rasterises and stores the result. Failures are stored too,
 * as empty textures. Colour and position are not in the key.
 */
#include "platform/backends/sdl/SdlTextCache.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace Platform {

namespace {

// The size fonts are first opened at; each run sets its own.
constexpr int kOpenSize = 16;

TTF_Font* OpenFont(const std::filesystem::path& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), kOpenSize);
    if (font == nullptr) {
        throw IOException("cannot open font \"" + path.string() + "\": " + TTF_GetError());
    }
    return font;
}

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const std::filesystem::path& regularFont,
                           const std::filesystem::path& boldFont)
    : renderer_(renderer) {
    regular_ = OpenFont(regularFont);
    try {
        bold_ = OpenFont(boldFont);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the first font is closed
        // here.
        TTF_CloseFont(regular_);
        throw;
    }
    regularSize_ = kOpenSize;
    boldSize_ = kOpenSize;
}

SdlTextCache::~SdlTextCache() {
    // The renderer must still exist when the textures go, and SDL_ttf must still be initialised
    // for the closes below.
    cache_.Clear();
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
}

int SdlTextCache::PixelSize(float fontSize) {
    // NaN and both infinities give 1, so infinity does not reach the 4096 cap; 12.5 rounds to 13.
    if (!std::isfinite(fontSize) || fontSize < 1) return 1;
    if (fontSize > 4096) return 4096;
    return static_cast<int>(std::lround(fontSize));
}

std::size_t SdlTextCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>()(key.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(key.size));
    mix(key.bold ? 1 : 0);
    mix(static_cast<std::size_t>(key.wrap));
    mix(static_cast<std::size_t>(key.align));
    return h;
}

TTF_Font* SdlTextCache::Font(bool bold, int size) {
    TTF_Font* font = bold ? bold_ : regular_;
    int& current = bold ? boldSize_ : regularSize_;
    // Runs of the same weight share one font object, so its last size is remembered and set again
    // only when it differs; a failed change leaves the record alone.
    if (current != size) {
        if (TTF_SetFontSize(font, size) != 0) return nullptr;
        current = size;
    }
    return font;
}

const SdlTexture* SdlTextCache::Texture(const TextRun& run) {
    if (run.text.empty()) return nullptr;
    // 0 makes SDL_ttf break at newlines only. Rounding lets widths 200.2 and 200.4 share one
    // entry, and the cap keeps the conversion within int.
    int wrap = 0;
    if (std::isfinite(run.wrapWidth) && run.wrapWidth >= 1) {
        wrap = run.wrapWidth > 1e6f ? 1000000 : static_cast<int>(std::lround(run.wrapWidth));
    }
    Key key{run.text, PixelSize(run.fontSize), run.bold, wrap, run.align};
    // An empty cached texture marks an earlier failure: null is returned without rendering or
    // warning again.
    if (SdlTexture* cached = cache_.Find(key)) return *cached ? cached : nullptr;

    SdlTexture made;
    std::string failure;
    if (TTF_Font* font = Font(key.bold, key.size)) {
        TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
        if (surface != nullptr) {
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (texture != nullptr) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                made = SdlTexture(texture, surface->w, surface->h);
            } else {
                failure = SDL_GetError();
            }
            SDL_FreeSurface(surface);
        } else {
            failure = TTF_GetError();
        }
    } else {
        failure = TTF_GetError();
    }
    if (!made) {
        Log::Warning("window: cannot draw the text \"" + key.text.substr(0, 40) + "\" at " +
                     std::to_string(key.size) + " px: " + failure);
    }
    SdlTexture& stored = cache_.Insert(key, std::move(made));
    return stored ? &stored : nullptr;
}

}  // namespace Platform
