#include "content/GameIcon.h"

#include <cmath>
#include <utility>
#include <vector>

#include "content/menus/MenuArt.h"
#include "content/menus/MenuPalette.h"

namespace Content {

Platform::Shape GameIcon::Build(float size) {
    using P = Menus::MenuPalette;
    using Platform::Shape;
    Shape shape;
    const Platform::Vector2 center{size / 2, size / 2};
    Shape::Part sky = Shape::Box(center, {size, size}, P::SkyTop, size * 0.2f, 10);
    sky.gradient = Shape::Gradient{{0, size}, {0, size * 0.3f}, P::SkyTop, P::SkyHorizon};
    shape.Add(std::move(sky));
    shape.Add(Shape::Circle({size * 0.5f, size * 0.42f}, size * 0.3f, P::Sun, 48));
    shape.Add(Shape::Circle({size * 0.5f, size * 0.42f}, size * 0.2f, P::SunCore, 48));
    // A dune across the bottom: a gentle crest, then the square's rounded corners.
    const float corner = size * 0.2f;
    std::vector<Platform::Vector2> dune;
    constexpr int kCrest = 16;
    for (int i = 0; i <= kCrest; ++i) {
        const float t = static_cast<float>(i) / kCrest;
        dune.push_back({size * t, size * (0.27f + 0.04f * std::sin(t * 3.14159265f))});
    }
    constexpr int kArc = 8;
    for (int i = 0; i <= kArc; ++i) {  // bottom right, from the side down to the bottom
        const float a = 1.5707963f * static_cast<float>(i) / kArc;
        dune.push_back({size - corner + corner * std::cos(a), corner - corner * std::sin(a)});
    }
    for (int i = 0; i <= kArc; ++i) {  // bottom left, from the bottom up to the side
        const float a = 1.5707963f * static_cast<float>(i) / kArc;
        dune.push_back({corner - corner * std::sin(a), corner - corner * std::cos(a)});
    }
    shape.Add(Shape::Polygon(std::move(dune), P::DuneMiddle));
    Menus::MenuArt::AddGem(shape, {size / 2, size * 0.44f}, size * 0.56f);
    return shape;
}

}  // namespace Content
