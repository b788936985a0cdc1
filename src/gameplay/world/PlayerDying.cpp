/*
 * Picks a death clip, stops the player and enters the animated state; completions are then matched
 * against the picked name.
 */
#include "gameplay/world/PlayerDying.h"

#include "utils/RandomUtils.h"

namespace Product::Gameplay {

PlayerDying& PlayerDying::state() {
    static PlayerDying instance;
    return instance;
}

PlayerDying::PlayerDying() : AnimatedState<Player>("DieSun1", nullptr) {}

State<Player>* PlayerDying::EnterState(Player& player) {
    // Range gets 1 and 4 + 1 = 5 because its upper bound is left out, giving suffixes 1 to 4.
    animation = "DieSun" + std::to_string(Zelkor::Utils::RandomUtils::Range(
                               1u, static_cast<std::uint32_t>(DEATH_ANIMATIONS) + 1u));
    player.destroyed = true;
    player.StopForGood();
    return AnimatedState<Player>::EnterState(player);
}

State<Player>* PlayerDying::OnAnimationComplete(Player& player, const std::string& completed) {
    if (completed == animation) player.destroyed = true;
    return this;
}

}  // namespace Product::Gameplay
