#pragma once

#include <string>

#include "gameplay/world/Player.h"
#include "gameplay/world/State.h"

namespace Product::Gameplay {

// Running on the ground with the motor on: a left-half touch jumps (or climbs when
// something is in front), losing the ground falls, pushing against something shows
// "Stack" on the hands track, and the rightward speed is capped.
class PlayerRunning : public State<Player> {
public:
    static PlayerRunning& state();

    State<Player>* EnterState(Player& player) override;
    void ExitState(Player& player) override;
    State<Player>* OnTouchDown(Player& player, const Platform::PointerEventData& touch) override;
    State<Player>* OnPhysicsStep(Player& player) override;
    State<Player>* OnAnimationComplete(Player& player, const std::string& animation) override;
};

}  // namespace Product::Gameplay
