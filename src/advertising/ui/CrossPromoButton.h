#pragma once

#include <string>

#include "advertising/ui/CrossPromoConfig.h"
#include "platform/scene/Component.h"

namespace Zelkor::Advertising::UI {

// A button that opens the page of a cross-promotion (the maker's other game) in the
// browser. Without a cross-promotion host its address is empty and a click opens nothing.
class CrossPromoButton : public Platform::Component {
public:
    // The page opened, set from `type` when the component is created.
    std::string url;
    CrossPromoConfig::Type type = CrossPromoConfig::Type::Button;

    // url = the target address of `type`.
    void Awake() override;
    // Attaches OpenUrl to the click of the button on the same object.
    void Start() override;
    // Asks the platform to open `url` (web addresses only; nothing for an empty one).
    void OpenUrl();
};

}  // namespace Zelkor::Advertising::UI
