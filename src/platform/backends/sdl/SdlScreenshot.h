#pragma once

#include <string>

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
};

}  // namespace Platform
