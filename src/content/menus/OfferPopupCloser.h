#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Content::Menus {

// Closes the popup it sits on once its offer is over: when any of the listed events is
// raised while the popup is shown (the offer bought, its countdown run out).
class OfferPopupCloser : public Platform::Component {
public:
    // Set in the template; each must outlive the popup (static events, or the popup's own
    // widgets).
    std::vector<Platform::Event<>*> closeOn;

    // Hides the popup named like the enclosing screen.
    void Close();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Platform::EventToken> tokens_;
};

}  // namespace Content::Menus
