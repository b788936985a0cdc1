#pragma once

#include <filesystem>
#include <vector>

#include <SDL.h>

#include "platform/backends/Letterbox.h"
#include "platform/backends/sdl/SdlPictureCache.h"
#include "platform/backends/sdl/SdlTextCache.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace Platform {

// Draws a frame's draw list with an SDL renderer: the bars black, the screen in the
// background colour, then the list's commands back to front (triangles with
// SDL_RenderGeometry, flat or sampling a picture; texts through the text cache), each
// inside its clip rectangle when it has one.
class SdlRasterizer {
public:
    SdlRasterizer(SDL_Renderer* renderer, const std::filesystem::path& regularFont,
                  const std::filesystem::path& boldFont);

    void Draw(const DrawList& list, const Letterbox& box, Color background);
    // Ends a frame: frees the textures of gone pictures and of texts no longer drawn.
    void EndFrame();

    const SdlPictureCache& pictures() const { return pictures_; }
    const SdlTextCache& texts() const { return texts_; }

private:
    // Sets the command's clip; false when nothing of it can show.
    bool ApplyClip(const DrawCommand& command, const Letterbox& box);
    void DrawTriangles(const DrawList& list, const DrawCommand& command, const Letterbox& box);
    void DrawText(const TextRun& run, const Letterbox& box);

    SDL_Renderer* renderer_;
    SdlPictureCache pictures_;
    SdlTextCache texts_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace Platform
