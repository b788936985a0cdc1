#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Zelkor::Social::UI {

// The base of the buttons that act on the social network for a logged-in player (invite,
// share): hidden when shown while logged out, and when the player logs out; a click runs
// OnClick.
class FacebookActionButton : public Platform::Component {
public:
    virtual void OnClick() = 0;

    // Binds the click of the button on the same object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::EventToken loggedOut_ = 0;
};

}  // namespace Zelkor::Social::UI
