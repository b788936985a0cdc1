#pragma once

#include <memory>
#include <string>

#include "ui/DrawableBase.h"

namespace Platform {
class Image;
class Picture;
}  // namespace Platform

namespace Zelkor::UI {

// An image that shows a downloaded picture, handed to it through GotImage (the download
// of `url` is the caller's). Until one arrives it stays hidden when `showOnlyWhenLoaded`.
// With `fitAspect` its rectangle shrinks along one axis to the picture's proportions.
class UrlImage : public DrawableBase {
public:
    bool fitAspect = false;
    bool showOnlyWhenLoaded = true;
    std::string url;
    // A picture has arrived.
    bool isLoaded = false;
    // The image widget on the object, found when created (null when it has none).
    Platform::Image* image = nullptr;

    // Finds the image widget (after the base's set-up).
    void Awake() override;
    // isEnabled, and loaded unless shown before loading.
    bool ShouldDraw() override;
    // Shows `picture` and counts the image as loaded; a null picture changes nothing.
    void GotImage(std::shared_ptr<const Platform::Picture> picture);
};

}  // namespace Zelkor::UI
