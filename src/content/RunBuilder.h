#pragma once

#include "content/SceneValues.h"

namespace Product {
class GameImpl;
}  // namespace Product

namespace Content {

struct MainSceneParts;

// The run controller on the object "Game" (active exactly while a run exists) with its
// scene values, its references to the world's parts, its sounds, and the pools every
// gameplay object is borrowed from, which hang under it so that nothing pooled runs
// between runs.
class RunBuilder {
public:
    static constexpr const char* kName = "Game";
    static constexpr const char* kBreakdownEffectsName = "Breakdown Effects";
    static constexpr const char* kExplosionEffectsName = "Explosion Effects";

    // Sets parts.run and parts.game. Needs the camera, the backdrop and the actors.
    static void Build(MainSceneParts& parts);

    // Makes the copies of every pool of parts.game now, in the order the pools would make
    // them when the run first activates, so that the first run's frame does not.
    static void FillPools(MainSceneParts& parts);

    // Gives `game` the clips of `sounds`, field by field (an InvalidOperationException for
    // a name that is not one of its sound fields).
    static void ApplySounds(Product::GameImpl& game, const SceneValues::Sounds& sounds);
};

}  // namespace Content
