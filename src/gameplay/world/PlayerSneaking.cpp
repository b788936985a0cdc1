/*
 * Holds the player in place before the run; PlayerStealing or PlayerRunning later switches the
 * motor on and frees the wheel.
 */
#include "gameplay/world/PlayerSneaking.h"

namespace Product::Gameplay {

PlayerSneaking& PlayerSneaking::state() {
    static PlayerSneaking instance;
    return instance;
}

PlayerSneaking::PlayerSneaking() : LoopingAnimatedState<Player>("Sneaking") {}

State<Player>* PlayerSneaking::EnterState(Player& player) {
    player.SetMotor(false);
    player.FreezeWheel(true);
    return LoopingAnimatedState<Player>::EnterState(player);
}

}  // namespace Product::Gameplay
