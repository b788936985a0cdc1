#pragma once

#include <string>

#include "platform/render/Mesh.h"

namespace Platform {

// Draws a mesh (procedural art) into a square picture with SDL's software renderer, no
// display needed, and saves it as PNG with transparency: how the game's icon is made at
// build time. The mesh's bounds fill the picture (y up, as the game draws).
class SdlIconWriter {
public:
    // Throws IOException naming the path when the picture cannot be drawn or saved.
    static void WritePng(const Mesh& mesh, int side, const std::string& path);
};

}  // namespace Platform
