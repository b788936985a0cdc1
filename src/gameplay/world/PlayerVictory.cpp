/*
 * Stops the player for good on victory and plays the closing clip through AnimatedState.
 */
#include "gameplay/world/PlayerVictory.h"

namespace Product::Gameplay {

PlayerVictory& PlayerVictory::state() {
    static PlayerVictory instance;
    return instance;
}

PlayerVictory::PlayerVictory() : AnimatedState<Player>("Victory", nullptr) {}

State<Player>* PlayerVictory::EnterState(Player& player) {
    player.destroyed = true;
    player.StopForGood();
    return AnimatedState<Player>::EnterState(player);
}

State<Player>* PlayerVictory::OnAnimationComplete(Player& player, const std::string& completed) {
    // Compares with the inherited clip name, "Victory", so completions of other clips change
    // nothing.
    if (completed == animation) player.destroyed = true;
    return this;
}

}  // namespace Product::Gameplay
