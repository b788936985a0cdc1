#pragma once

#include "platform/scene/Component.h"

namespace Zelkor::Gameplay {

// The base of a run. Its object is active exactly while a run exists, so everything of
// the run that hangs under it runs only then. Measures the run's duration and counts runs.
class Game : public Platform::Component {
public:
    static Game* instance;

    // Game time at which the current run started.
    float startTime = 0;
    // Duration in seconds of the last finished run.
    double lastGameDuration = 0;

    // True while the game's own object is active.
    bool hasStarted() const;

    // Publishes `instance` and deactivates its object (no run yet).
    void Awake() override;
    void OnDestroy() override;

    // Deactivates the run object and unpauses the engine.
    virtual void ResetGame();
    // ResetGame(), activates the run object, records the start time, Games += 1.
    virtual void StartNewGame();
    // Deactivates the run object and stores the run's duration.
    virtual void OnGameOver();
};

}  // namespace Zelkor::Gameplay
