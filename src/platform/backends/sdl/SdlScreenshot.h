#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/backends/Letterbox.h"

namespace Platform {

// Saves what the renderer drew on the screen (the 16:9 viewport, without the bars) as a
// PNG file.
class SdlScreenshot {
public:
    // Reads the screen's pixels from the frame being drawn (call before presenting it) and
    // writes them to `path`. Throws IOException naming the path and the reason on failure.
    static void Save(SDL_Renderer* renderer, const Letterbox& box, const std::string& path);
    // Rows of `channels` bytes a pixel (3 RGB, 4 RGBA), top row first, as PNG bytes;
    // empty when encoding fails.
    static std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height,
                                               int channels);
};

}  // namespace Platform
