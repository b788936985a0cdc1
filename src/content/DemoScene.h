#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"

namespace Content {

// A small scene that shows the frame loop at work until the game's own scenes exist:
// a mover that turns around on game-time delays, the back key that pauses game time,
// and presses that leave short-lived sparks behind (gone after a real-time delay).
class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    static constexpr const char* kSparkTemplate = "Demo/Spark";
    static void Register(Platform::Runtime& runtime);
};

// Moves right and left at `speed` units a second, turning every `turnAfter` game seconds.
class DemoMover : public Platform::Component {
public:
    float speed = 2.0f;
    double turnAfter = 1.0;
    int turns = 0;

    void Start() override;
    void Update() override;

private:
    Platform::Routine TurnAround();
    float direction_ = 1.0f;
};

// The back key pauses and resumes game time.
class DemoPauseKey : public Platform::Component {
public:
    void Update() override;
};

// Each pointer press leaves a spark where it landed; sparks go after `life` real seconds.
class DemoSparks : public Platform::Component {
public:
    double life = 0.5;
    int sparksMade = 0;
    void Update() override;
};

class DemoSpark : public Platform::Component {
public:
    double life = 0.5;
    void Start() override;

private:
    Platform::Routine FadeOut();
};

}  // namespace Content
