/*
 * Reads the viewport part of the current frame into memory as packed RGB rows, encodes them as PNG
 * into a byte vector, and hands that vector to Storage. The stages run strictly in turn, so a
 * failed read or encoding throws before any file is written. Failures leave as IOException, with
 * Storage's own wrapped in the same wording.
 */
#include "platform/backends/sdl/SdlScreenshot.h"

#include <cstdint>
#include <string_view>
#include <vector>

// libstb ships the implementation of stb_image_write, so only the declarations are used.
#include <stb/stb_image_write.h>

#include "platform/core/Exceptions.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

// Appending means that output delivered in several chunks ends up in call order; `context` must be
// the vector whose address was passed along.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> SdlScreenshot::EncodePng(const std::uint8_t* pixels, int width,
                                                   int height, int channels) {
    std::vector<std::uint8_t> png;
    if (stbi_write_png_to_func(AppendBytes, &png, width, height, channels, pixels,
                               width * channels) == 0) {
        // Drops whatever was appended before the failure, because Save recognises a failed
        // encoding by the empty vector.
        png.clear();
    }
    return png;
}

void SdlScreenshot::Save(SDL_Renderer* renderer, const Letterbox& box, const std::string& path) {
    const Letterbox::Rect& view = box.viewport();
    SDL_Rect whole{view.x, view.y, view.width, view.height};
    // The cast comes first so that the whole product is computed in size_t; 1280 x 720 needs
    // 2,764,800 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(view.width) * view.height * 3);
    // Read from the whole target (the viewport's offset is part of `whole`).
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    int read = SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGB24, pixels.data(),
                                    view.width * 3);
    // Restored before the result is checked, so the throw below also leaves the renderer with its
    // former viewport.
    SDL_RenderSetViewport(renderer, &viewport);
    if (read != 0) {
        throw IOException("cannot save the screenshot \"" + path +
                          "\": reading the frame failed: " + SDL_GetError());
    }
    const std::vector<std::uint8_t> png = EncodePng(pixels.data(), view.width, view.height, 3);
    if (png.empty()) {
        throw IOException("cannot save the screenshot \"" + path + "\": PNG encoding failed");
    }
    try {
        Storage::WriteAllText(
            path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const IOException& e) {
        throw IOException(std::string("cannot save the screenshot: ") + e.what());
    }
}

}  // namespace Platform
