/*
 * Repaints the backdrop when the player's level calls for another graphics variant. Update asks
 * CurrentVariant for a name every frame and calls Show just when it differs from shown_, so an
 * unchanged level repaints nothing. Show finds that name in the art and passes its colours and
 * sprites to the camera, the sky, the sky sun and the renderer lists, which BackdropBuilder fills
 * in.
 */
#include "content/BackdropVariants.h"

#include <algorithm>

#include "content/SkySun.h"
#include "gameplay/world/LevelsConfig.h"
#include "platform/core/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Shape.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameState.h"

namespace Content {

namespace {

void ShowAll(const std::vector<Platform::SpriteRenderer*>& renderers,
             const std::vector<BackgroundArt::SpritePtr>& sprites) {
    // Repeats the sprites along the ring: 5 renderers and 2 sprites get 0, 1, 0, 1, 0. The sprite
    // list must not be empty, or the remainder would divide by zero.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i] != nullptr) renderers[i]->SetSprite(sprites[i % sprites.size()]);
    }
}

}  // namespace

std::string BackdropVariants::CurrentVariant() const {
    if (art == nullptr || art->variants.empty()) return {};
    const Product::LevelsConfig* levels = Product::LevelsConfig::instance;
    const auto& state = Zelkor::GameState::instance;
    if (levels == nullptr || !state || levels->graphicsVariants.empty() || levels->levels.empty()) {
        return art->variants.front().name;
    }
    // Levels count from 1, and a level past the end of the table uses its last row. The clamp
    // needs the non-empty table checked above.
    const std::size_t level =
        std::clamp<std::size_t>(state->CurrentLevel, 1, levels->levels.size());
    const int index = levels->levels[level - 1].graphicIndex;
    const std::size_t last = levels->graphicsVariants.size() - 1;
    // With three variants, index 7 becomes 2 and index -1 becomes 0.
    const std::size_t chosen = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), last);
    return levels->graphicsVariants[chosen];
}

void BackdropVariants::Show(const std::string& name) {
    const BackgroundArt::Variant* variant = art != nullptr ? art->Find(name) : nullptr;
    if (variant == nullptr) {
        throw Platform::KeyNotFoundException("The backdrop has no variant \"" + name + "\"");
    }
    shown_ = name;
    if (camera != nullptr) camera->SetBackgroundColor(variant->skyBottom);
    if (sky != nullptr) {
        // A reference into the map, so the sprite built below is kept and each variant's gradient
        // is made once.
        auto& sprite = skies_[name];
        if (sprite == nullptr) {
            // A square of the sky, stretched over the view by its object's scale.
            Platform::Shape::Gradient gradient{
                {0, -0.5f}, {0, 0.5f}, variant->skyBottom, variant->skyTop};
            Platform::Shape::Part part = Platform::Shape::Box({0, 0}, {1, 1}, variant->skyTop);
            part.gradient = gradient;
            sprite = Platform::Sprite::FromShape(Platform::Shape().Add(part), "sky " + name);
        }
        sky->SetSprite(sprite);
    }
    if (skySun != nullptr) {
        skySun->baseColor = variant->sunColor;
        skySun->Pose(skySun->lastTime());
    }
    ShowAll(far, {variant->far});
    ShowAll(middle, {variant->middle});
    ShowAll(ground, variant->ground);
    ShowAll(decorations, variant->decorations);
}

void BackdropVariants::Awake() {
    const std::string variant = CurrentVariant();
    if (!variant.empty()) Show(variant);
}

void BackdropVariants::Update() {
    const std::string variant = CurrentVariant();
    if (!variant.empty() && variant != shown_) Show(variant);
}

}  // namespace Content
