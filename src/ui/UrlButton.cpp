/*
 * Start hooks OpenUrl to the button's click; the handler reads `url` when clicked, so an address
 * assigned after Start is the one opened.
 */
#include "ui/UrlButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"

namespace Zelkor::UI {

void UrlButton::Start() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        Platform::Log::Warning("The link \"" + gameObject().name() + "\" has no button");
        return;
    }
    button->onClick().Add([this] { OpenUrl(); });
}

void UrlButton::OpenUrl() {
    Platform::Device::OpenURL(url);
}

}  // namespace Zelkor::UI
