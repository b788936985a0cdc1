/*
 * Shows a profile picture on the raw image of its object, or on its plain image when there is no
 * raw one. Awake picks the target and remembers the placeholder, and SetTexture relies on that
 * choice.
 */
#include "social/ui/UIFacebookProfilePicture.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Social::UI {

void UIFacebookProfilePicture::Awake() {
    rawImage_ = GetComponent<Platform::RawImage>();
    image_ = rawImage_ == nullptr ? GetComponent<Platform::Image>() : nullptr;
    if (rawImage_ != nullptr) {
        if (!imagePlacholder) imagePlacholder = rawImage_->texture();
    } else if (image_ != nullptr) {
        placeholderSprite_ = image_->sprite();
        // The picture is what SetTexture compares with; the sprite itself is kept apart to be put
        // back.
        if (!imagePlacholder && placeholderSprite_) imagePlacholder = placeholderSprite_->sharedPicture();
    } else {
        Platform::Log::Warning("The profile picture \"" + gameObject().name() + "\" has no image");
    }
}

void UIFacebookProfilePicture::SetTexture(const std::shared_ptr<const Platform::Picture>& texture) {
    shown_ = texture;
    if (rawImage_ != nullptr) {
        rawImage_->SetTexture(texture);
    } else if (image_ != nullptr) {
        // The placeholder brings back the sprite found in Awake instead of a new one made from its
        // picture. A null texture on a plain image does the same.
        if (texture && !(texture == imagePlacholder && placeholderSprite_)) {
            image_->SetSprite(Platform::Sprite::FromPicture(texture));
        } else {
            image_->SetSprite(placeholderSprite_);
        }
    } else {
        return;
    }
    const float size = static_cast<float>(desiredSize);
    Platform::RectTransform::Of(gameObject()).SetSizeDelta({size, size});
}

}  // namespace Zelkor::Social::UI
