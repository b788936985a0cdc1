#pragma once

#include "gameplay/world/LoopingAnimatedState.h"

namespace Product::Gameplay {

class Creature;

// In the air: "Fall" looping, pulled down by FALLING_FORCE; on landing it runs when the
// ground is on its runnable layer and sits on anything else.
class CreatureFalling : public LoopingAnimatedState<Creature> {
public:
    static CreatureFalling state;

    CreatureFalling();
    State<Creature>* OnPhysicsStep(Creature& holder) override;
};

}  // namespace Product::Gameplay
