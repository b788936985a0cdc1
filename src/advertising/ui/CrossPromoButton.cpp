/*
 * Resolves a web address once, in Awake, and opens it from the click handler that Start attaches.
 * Without a button on the object only a warning is logged, and OpenUrl can still be called
 * directly.
 */
#include "advertising/ui/CrossPromoButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::Advertising::UI {

void CrossPromoButton::Awake() {
    url = CrossPromoConfig::TargetUrl(type);
}

void CrossPromoButton::Start() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The cross-promotion button \"" + gameObject().name() +
                               "\" has no button");
        return;
    }
    button->onClick().Add([this] { OpenUrl(); });
}

void CrossPromoButton::OpenUrl() {
    if (url.empty()) return;
    Platform::Device::OpenURL(url);
}

}  // namespace Zelkor::Advertising::UI
