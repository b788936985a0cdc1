#pragma once

#include <string>

#include "gameplay/world/AnimatedState.h"
#include "gameplay/world/Player.h"

namespace Product::Gameplay {

// Caught by the sun: stopped for good, one of "DieSun1" to "DieSun4" once. The choice is
// kept in the shared state's `animation`.
class PlayerDying : public AnimatedState<Player> {
public:
    static constexpr int DEATH_ANIMATIONS = 4;

    static PlayerDying& state();

    PlayerDying();
    State<Player>* EnterState(Player& player) override;
    State<Player>* OnAnimationComplete(Player& player, const std::string& animation) override;
};

}  // namespace Product::Gameplay
