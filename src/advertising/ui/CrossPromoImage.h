#pragma once

#include <functional>
#include <memory>
#include <string>

#include "advertising/ui/CrossPromoConfig.h"
#include "ui/UrlImage.h"

namespace Platform {
class Picture;
}  // namespace Platform

namespace Zelkor::Advertising::UI {

// The picture of a cross-promotion, downloaded from the cross-promotion host (with the
// picture size bound, kept in memory for the rest of the process) and shown only once it
// has arrived. Without a host nothing is fetched and nothing shown.
//
// The download is owned by the menu manager when there is one, so it goes on while the
// picture's screen is hidden (the screen deactivates the picture until it has arrived); a
// failed download is tried again the next time the screen is drawn.
class CrossPromoImage : public Zelkor::UI::UrlImage {
public:
    using PictureCallback = std::function<void(const std::shared_ptr<Platform::Picture>&)>;

    CrossPromoConfig::Type type = CrossPromoConfig::Type::Popup;

    // url = the picture address of `type`, the image's set-up, then the download.
    void Awake() override;
    // Shown once loaded (the image's rule); asks for the picture again while it is neither
    // here nor on its way.
    bool ShouldDraw() override;

    // Whether the picture of `type` is downloaded; when it is neither downloaded nor on its
    // way, starts its download (nothing without a host).
    static bool Fetch(CrossPromoConfig::Type type);
    // Starts the download of `url` unless it is cached (then `onPicture` is called at once)
    // or already on its way (then `onPicture` waits for it). The routine runs on the menu
    // manager, else on `fallbackOwner` (when given and active). True when cached.
    static bool Fetch(const std::string& url, PictureCallback onPicture,
                      Platform::Component* fallbackOwner);

    // Whether a download of `url` is on its way.
    static bool OnItsWay(const std::string& url);

private:
    void Request();
    // This picture waits for a download on its way.
    bool waiting_ = false;
};

}  // namespace Zelkor::Advertising::UI
