#pragma once

#include <memory>

#include "social/FacebookProfilePictureBase.h"

namespace Platform {
class Image;
class RawImage;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Zelkor::Social::UI {

// A profile picture on a menu: the picture is shown on the raw image (or image) of its
// object and the element sized to desiredSize x desiredSize.
class UIFacebookProfilePicture : public FacebookProfilePictureBase {
public:
    void SetTexture(const std::shared_ptr<const Platform::Picture>& texture) override;

    // Takes the raw image (or image) and its picture as the placeholder.
    void Awake() override;

    // The picture shown now; null for none.
    std::shared_ptr<const Platform::Picture> shownTexture() const { return shown_; }

private:
    Platform::RawImage* rawImage_ = nullptr;
    Platform::Image* image_ = nullptr;
    std::shared_ptr<const Platform::Sprite> placeholderSprite_;
    std::shared_ptr<const Platform::Picture> shown_;
};

}  // namespace Zelkor::Social::UI
