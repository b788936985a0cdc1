#pragma once

#include <string>

#include "gameplay/world/State.h"

namespace Product::Gameplay {

class Creature;

// On the runnable ground: "Walk" looping with a start impulse, pushed by its running force
// up to its top speed; the hands on track 1 show a hit, carrying, pushing or panic.
class CreatureRunning : public State<Creature> {
public:
    static CreatureRunning state;

    // Refused once the creature is destroyed.
    State<Creature>* EnterState(Creature& holder) override;
    State<Creature>* OnPhysicsStep(Creature& holder) override;
    // The end of "HandsHit" ends the hit reaction.
    State<Creature>* OnAnimationComplete(Creature& holder, const std::string& animation) override;
};

}  // namespace Product::Gameplay
