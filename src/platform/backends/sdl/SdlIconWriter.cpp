/*
 * Turns a mesh into a PNG without a window: a software renderer draws it into a surface in memory,
 * the pixels are read back, encoded and handed to AtomicWrite. Each SDL call whose result is
 * checked, and a failed encoding, throws before the write, so path is touched only once the whole
 * picture exists. The surface and renderer are released by their smart pointers, also on a throw.
 */
#include "platform/backends/sdl/SdlIconWriter.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/backends/sdl/SdlScreenshot.h"
#include "platform/core/Exceptions.h"
#include "platform/storage/Storage.h"

namespace Platform {

namespace {

// Clamps before the cast, because converting a float outside the Uint8 range is undefined; the
// added 0.5 rounds, so 0.5 becomes 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void SdlIconWriter::WritePng(const Mesh& mesh, int side, const std::string& path) {
    // Always throws, so the code after each check can rely on what was checked.
    auto fail = [&](const std::string& why) {
        throw IOException("cannot make the icon \"" + path + "\": " + why);
    };
    if (side < 1 || side > 4096) fail("a side of " + std::to_string(side) + " pixels");
    if (mesh.empty()) fail("nothing to draw");
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) fail(SDL_GetError());
    // Declared after the surface it draws into, so it is destroyed first.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) fail(SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer.get());

    const Vector2 min = mesh.Min();
    const Vector2 max = mesh.Max();
    // The longer extent fills the side: bounds of 4 by 2 at side 256 give 64 pixels a unit, a
    // drawing 256 wide and 128 high that starts at the left and bottom edges.
    const float scale = static_cast<float>(side) / std::max(max.x - min.x, max.y - min.y);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        SDL_Vertex out{};
        out.position.x = (v.position.x - min.x) * scale;
        // SDL's y runs down, so the lowest point lands at y = side.
        out.position.y = static_cast<float>(side) - (v.position.y - min.y) * scale;
        out.color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b),
                     Channel(v.color.a)};
        vertices.push_back(out);
    }
    // Without indices, each three vertices in turn make a triangle.
    if (SDL_RenderGeometry(renderer.get(), nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), nullptr, 0) != 0) {
        fail(SDL_GetError());
    }
    SDL_RenderPresent(renderer.get());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             side * 4) != 0) {
        fail(SDL_GetError());
    }
    const std::vector<std::uint8_t> png = SdlScreenshot::EncodePng(pixels.data(), side, side, 4);
    if (png.empty()) fail("the PNG encoder failed");
    Storage::AtomicWrite(path, std::string_view(reinterpret_cast<const char*>(png.data()),
                                                png.size()));
}

}  // namespace Platform
