#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/BackgroundArt.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
class SpriteRenderer;
}  // namespace Platform

namespace Content {

class SkySun;

// Shows the backdrop of the current level's graphics variant (the level table's
// graphicsVariants[graphicIndex], clamped to the last; the first variant of the art when
// there is no level table or player state): the sky, the sky sun's colour, the far and
// middle tiles, the ground chunks and the horizon decorations. It changes them in the
// first frame after the level changes.
class BackdropVariants : public Platform::Component {
public:
    std::shared_ptr<const BackgroundArt> art;
    Platform::Camera* camera = nullptr;
    Platform::SpriteRenderer* sky = nullptr;
    SkySun* skySun = nullptr;
    std::vector<Platform::SpriteRenderer*> far, middle, ground, decorations;

    // The name of the variant shown (empty before the first).
    const std::string& shown() const { return shown_; }
    // The variant the current level asks for.
    std::string CurrentVariant() const;
    // Shows the variant of that name; an unknown name is a KeyNotFoundException.
    void Show(const std::string& variant);

    void Awake() override;
    void Update() override;

private:
    std::string shown_;
    std::map<std::string, std::shared_ptr<const Platform::Sprite>> skies_;
};

}  // namespace Content
