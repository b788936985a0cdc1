#pragma once

#include <string>

#include "gameplay/world/Player.h"
#include "gameplay/world/State.h"

namespace Product::Gameplay {

// The run's opening move: "StealingForward", then "StealingBackward" with the motor
// starting, then running. Touches are ignored meanwhile.
class PlayerStealing : public State<Player> {
public:
    static PlayerStealing& state();

    State<Player>* EnterState(Player& player) override;
    State<Player>* OnAnimationComplete(Player& player, const std::string& animation) override;
};

}  // namespace Product::Gameplay
