/*
 * GotImage stores the arrival in `isLoaded`, which ShouldDraw combines with the base's own
 * condition when the object is next drawn.
 */
#include "ui/UrlImage.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "platform/scene/GameObject.h"
#include "utils/UIUtils.h"

namespace Zelkor::UI {

void UrlImage::Awake() {
    DrawableBase::Awake();
    image = GetComponent<Platform::Image>();
    if (image == nullptr) {
        Platform::Log::Warning("The picture \"" + gameObject().name() +
                               "\" has no image to show it on");
    }
}

bool UrlImage::ShouldDraw() {
    return DrawableBase::ShouldDraw() && (!showOnlyWhenLoaded || isLoaded);
}

void UrlImage::GotImage(std::shared_ptr<const Platform::Picture> picture) {
    if (picture == nullptr) {
        Platform::Log::Warning("The picture \"" + gameObject().name() + "\" got no picture");
        return;
    }
    // Without an image widget the picture still counts as loaded and the rectangle is still
    // fitted.
    if (image != nullptr) image->SetPicture(picture);
    isLoaded = true;
    // The height check keeps the ratio below from dividing by zero. The casts keep its fraction:
    // 300 by 200 gives 1.5, where integer division would give 1.
    if (fitAspect && picture->height() > 0) {
        auto* rect = dynamic_cast<Platform::RectTransform*>(&transform());
        if (rect != nullptr) {
            Utils::UIUtils::DecreaseSizeToFitAspect(
                *rect,
                static_cast<float>(picture->width()) / static_cast<float>(picture->height()));
        }
    }
}

}  // namespace Zelkor::UI
