#pragma once

#include "gameplay/world/State.h"

namespace Product::Gameplay {

class Creature;

// On something that is not the runnable ground (a box, a plank): "Sit" looping, held down
// by SITTING_FORCE, the hands carrying or resting.
class CreatureSitting : public State<Creature> {
public:
    static CreatureSitting state;

    // Refused once the creature is destroyed.
    State<Creature>* EnterState(Creature& holder) override;
    State<Creature>* OnPhysicsStep(Creature& holder) override;
};

}  // namespace Product::Gameplay
