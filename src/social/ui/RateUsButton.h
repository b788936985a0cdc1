#pragma once

#include "platform/scene/Component.h"

namespace Zelkor::Social::UI {

// The rate-us button: opens the game's store page (the `store_url` setting) and, the
// first time, remembers in the player state that the game was rated.
class RateUsButton : public Platform::Component {
public:
    // Opens the store page; sets GameState.RatedGame and saves the state when it was not
    // set. Without a store address nothing is opened (a warning says so).
    void OnClick();

    // Attaches OnClick to the click of the button on the same object.
    void Awake() override;
};

}  // namespace Zelkor::Social::UI
