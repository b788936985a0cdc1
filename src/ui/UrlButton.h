#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Zelkor::UI {

// A button that opens a web address outside the game (normally in the browser). Only
// http and https addresses are opened (Platform::Device::OpenURL).
class UrlButton : public Platform::Component {
public:
    std::string url;

    // Asks the platform to open `url`.
    void OpenUrl();

    // Attaches OpenUrl to the click of the button on the same object.
    void Start() override;
};

}  // namespace Zelkor::UI
