#pragma once

#include <memory>

namespace Platform {
class Picture;
}  // namespace Platform

namespace Product::UI {

// Profile pictures cut to the round frames of the game's pins and rings: the circle
// inscribed in the picture kept, the corners clear, the edge softened over a pixel.
class RoundPicture {
public:
    // The round copy of `picture` (null for null); made once per picture and kept while
    // the picture lives.
    static std::shared_ptr<const Platform::Picture> Of(const std::shared_ptr<const Platform::Picture>& picture);
};

}  // namespace Product::UI
