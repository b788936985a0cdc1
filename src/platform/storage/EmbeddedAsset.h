#pragma once

#include <cstddef>

namespace Platform {

// One file of assets/ built into the program (see cmake/EmbedAssets.cmake).
struct EmbeddedAsset {
    const char* path;  // relative to assets/, with '/'
    const unsigned char* bytes;
    std::size_t size;
};

// The table, ending with an entry whose path is null.
extern const EmbeddedAsset kEmbeddedAssets[];
extern const std::size_t kEmbeddedAssetCount;

}  // namespace Platform
