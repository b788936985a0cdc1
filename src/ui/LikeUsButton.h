#pragma once

#include "platform/scene/Component.h"

namespace Zelkor::UI {

// The like-us button: remembers in the player state that the social-network page was
// opened (the page itself is opened by a UrlButton on the same button).
class LikeUsButton : public Platform::Component {
public:
    // Sets GameState.OpenedFacebook and saves the state, the first time.
    void OnClick();

    // Attaches OnClick to the click of the button on the same object.
    void Awake() override;
};

}  // namespace Zelkor::UI
