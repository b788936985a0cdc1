/*
 * Shows a texture on the object's sprite renderer and scales the object to fit. Awake records the
 * renderer, its sprite and the object's scale; SetTexture moves between that recorded state and a
 * given picture, and does nothing until Awake has found a renderer.
 */
#include "social/FacebookProfilePicture.h"

#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Zelkor::Social {

void FacebookProfilePicture::Awake() {
    renderer_ = GetComponent<Platform::SpriteRenderer>();
    if (renderer_ == nullptr) {
        Platform::Log::Warning("The profile picture \"" + gameObject().name() +
                               "\" has no sprite renderer");
        return;
    }
    placeholderSprite_ = renderer_->sprite();
    placeholderScale_ = transform().localScale();
    if (!imagePlacholder && placeholderSprite_) imagePlacholder = placeholderSprite_->sharedPicture();
}

void FacebookProfilePicture::SetTexture(const std::shared_ptr<const Platform::Picture>& texture) {
    if (renderer_ == nullptr) return;
    if (!texture || texture->width() <= 0) {
        renderer_->SetSprite(placeholderSprite_);
        transform().SetLocalScale(placeholderScale_);
        return;
    }
    // One pixel per unit: the sprite is the picture's width, scaled to desiredSize.
    renderer_->SetSprite(Platform::Sprite::FromPicture(texture, std::nullopt, {0.5f, 0.5f}, 1.0f));
    // At one pixel per unit a 64 pixel wide texture is 64 units wide, so a desiredSize of 128
    // gives a scale of 2; the height follows in proportion.
    const float scale = static_cast<float>(desiredSize) / static_cast<float>(texture->width());
    transform().SetLocalScale({scale, scale, placeholderScale_.z});
}

}  // namespace Zelkor::Social
