#pragma once

#include <memory>

#include "platform/core/Vector3.h"
#include "social/FacebookProfilePictureBase.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Zelkor::Social {

// A profile picture in the world, on the sprite renderer of its object: the picture
// becomes a sprite of its full size with its pivot in the middle, and the object is
// scaled uniformly so the picture is `desiredSize` world units wide.
class FacebookProfilePicture : public FacebookProfilePictureBase {
public:
    void SetTexture(const std::shared_ptr<const Platform::Picture>& texture) override;

    // Takes the renderer and its picture as the placeholder.
    void Awake() override;

private:
    Platform::SpriteRenderer* renderer_ = nullptr;
    std::shared_ptr<const Platform::Sprite> placeholderSprite_;
    Platform::Vector3 placeholderScale_{1, 1, 1};
};

}  // namespace Zelkor::Social
