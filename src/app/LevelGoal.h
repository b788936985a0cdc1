#pragma once

#include "platform/scene/Component.h"

namespace App {

// Ends the program (a normal quit) once the player has reached `level`: the state's
// LastLevel is at least that. Used by --until-level, so tests and benchmarks stop as soon
// as the autoplay player has done what they wait for.
class LevelGoal : public Platform::Component {
public:
    explicit LevelGoal(int level) : level(level) {}

    int level;

    void Update() override;
};

}  // namespace App
