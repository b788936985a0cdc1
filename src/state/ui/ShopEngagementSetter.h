#pragma once

#include "platform/scene/Component.h"
#include "state/GameState.h"

namespace Zelkor::State::UI {

// On a button: a click raises the player's shop engagement to `engagementLevel`, never
// lowering it. Only a setter configured with RealBuyer makes a player one (the level at
// which no more ads are shown).
class ShopEngagementSetter : public Platform::Component {
public:
    // Set in the scene.
    GameState::ShopEngagementType engagementLevel = GameState::ShopEngagementType::Stranger;

    // Subscribes to the click of the button on this object (a NullValueException when
    // there is none).
    void Awake() override;
    // What a click does: with a current state record below `engagementLevel`, raises it.
    void OnClick();
};

}  // namespace Zelkor::State::UI
