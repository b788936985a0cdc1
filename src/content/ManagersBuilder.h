#pragma once

namespace Content {

struct MainSceneParts;

// The managers of the main scene on the object "Managers": the level table, the difficulty
// waves and the obstacle table with its constructs (read now, so a bad file stops the load
// with its name and field), the shop's catalogue, the generated challengers, the audio manager with
// its channels and the game engine with its scene values.
class ManagersBuilder {
public:
    static constexpr const char* kName = "Managers";

    // Sets parts.managers and parts.levels.
    static void Build(MainSceneParts& parts);
};

}  // namespace Content
