/*
 * Replays a draw list onto an SDL renderer in viewport coordinates. Draw() clears the target,
 * paints the screen and then runs the commands in list order, setting the clip before each;
 * triangles fetch textures from the picture cache, texts from the text cache. EndFrame() belongs
 * after Draw(), once per frame, so both caches can release what is stale.
 */
#include "platform/backends/sdl/SdlRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/TextPlacement.h"

namespace Platform {

namespace {

// Maps 0..1 to 0..255 with rounding and clamps values outside: 0.5 gives 127.5, which rounds to
// 128.
Uint8 Channel(float value) {
    if (!(value > 0)) return 0;  // also NaN
    if (value >= 1) return 255;
    return static_cast<Uint8>(std::lround(value * 255));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

}  // namespace

SdlRasterizer::SdlRasterizer(SDL_Renderer* renderer, const std::filesystem::path& regularFont,
                             const std::filesystem::path& boldFont)
    : renderer_(renderer), pictures_(renderer), texts_(renderer, regularFont, boldFont) {}

void SdlRasterizer::Draw(const DrawList& list, const Letterbox& box, Color background) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const Letterbox::Rect& view = box.viewport();
    SDL_Rect viewport{view.x, view.y, view.width, view.height};
    // From here on SDL measures coordinates and clips from the viewport's corner, which is why the
    // fill below starts at 0,0.
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_Rect screen{0, 0, view.width, view.height};
    SDL_RenderFillRect(renderer_, &screen);
    // Flat triangles use the renderer's blend mode, while textures carry their own, so blending
    // must be back on before the commands run.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& command : list.commands) {
        if (!ApplyClip(command, box)) continue;
        if (command.kind == DrawCommand::Kind::Triangles) {
            DrawTriangles(list, command, box);
        } else if (command.first < list.texts.size()) {
            DrawText(list.texts[command.first], box);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRasterizer::EndFrame() {
    pictures_.DropGone();
    texts_.EndFrame();
}

bool SdlRasterizer::ApplyClip(const DrawCommand& command, const Letterbox& box) {
    if (!command.clipped) {
        // The clip is renderer state left by the previous command, so an unclipped command has to
        // clear it.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    Letterbox::Rect clip = box.ClipToViewport(command.clip);
    // An empty rectangle would turn clipping off in SDL, so it draws nothing instead.
    if (clip.empty()) return false;
    SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

void SdlRasterizer::DrawTriangles(const DrawList& list, const DrawCommand& command,
                                  const Letterbox& box) {
    std::size_t first = command.first;
    if (first >= list.vertices.size()) return;
    // Cuts the range to the vertices present, then to whole triangles: first 6 and count 10 in a
    // list of 14 gives 8, then 6.
    std::size_t count = std::min<std::size_t>(command.count, list.vertices.size() - first);
    count -= count % 3;
    if (count == 0) return;

    SDL_Texture* texture = nullptr;
    if (command.picture != 0) {
        texture = pictures_.Texture(command.picture);
        if (texture == nullptr) return;  // the picture is gone or could not be uploaded
    }
    vertices_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const DrawVertex& v = list.vertices[first + i];
        Vector2 p = box.ScreenToViewport(v.position);
        vertices_[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(count), nullptr, 0);
}

void SdlRasterizer::DrawText(const TextRun& run, const Letterbox& box) {
    SDL_Color color = ToSdl(run.color);
    if (color.a == 0) return;  // invisible: not worth a texture
    const SdlTexture* texture = texts_.Texture(run);
    if (texture == nullptr) return;
    // The cached texture is white and may be shared by runs of different colours, so the tint is
    // set before each copy.
    SDL_SetTextureColorMod(texture->get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture->get(), color.a);
    Letterbox::Rect at =
        TextPlacement::Place(run, texture->width(), texture->height(), box.screenHeight());
    SDL_Rect dest{at.x, at.y, at.width, at.height};
    SDL_RenderCopy(renderer_, texture->get(), nullptr, &dest);
}

}  // namespace Platform
