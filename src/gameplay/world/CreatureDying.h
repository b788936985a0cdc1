#pragma once

#include <string>

#include "gameplay/world/State.h"

namespace Product::Gameplay {

class Creature;

// Killed: the dying animation once on track 0, the hands cleared, drawn on the dead
// sorting layer, pulled down by FALLING_FORCE; back in its pool when that animation ends.
class CreatureDying : public State<Creature> {
public:
    static constexpr const char* SHOT_DIE = "ShotDie";
    static constexpr const char* SUN_DIE = "SunDie";

    static CreatureDying state;

    // The dying animation chosen last, by any creature. Each creature keeps its own choice
    // (Creature::dyingAnimation) and is returned by the end of that one.
    std::string animation = SHOT_DIE;

    // Dying with "ShotDie".
    State<Creature>* EnterState(Creature& holder) override;
    // Dying with `dyingAnimation`; nothing happens when the creature is already dying.
    State<Creature>* EnterState(Creature& holder, const std::string& dyingAnimation);
    State<Creature>* OnPhysicsStep(Creature& holder) override;
    State<Creature>* OnAnimationComplete(Creature& holder, const std::string& completed) override;
};

}  // namespace Product::Gameplay
