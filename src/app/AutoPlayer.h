#pragma once

#include <optional>
#include <string>

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Product {
class GameImpl;
}  // namespace Product

namespace App {

// The built-in player of --autoplay. It plays as a person does: it looks at what is on the
// screen ahead of the runner (the solid obstacles in view, the ground under it) and acts
// only through pointer presses queued like a front end's: a press on the left half to jump
// (climb when blocked), held longer for taller obstacles, and taps on the right half to
// shoot what stands in the way. After a game over it presses the game-over screen's
// "PlayAgainButton" (or the main menu's "PlayButton") at its centre on the screen as it is
// drawn now, whatever the window's size (a popup on the way, the victory over a
// challenger or the challenge, it closes with its "ContinueButton" or "PlayButton");
// while the button's screen is still moving in it
// waits, and where no such button is on screen it starts the next run through the run
// controller. A save-me offer it declines ("NoThanksButton") once it has read it.
class AutoPlayer : public Platform::Component {
public:
    // Pointer ids of the two thumbs.
    static constexpr int kJumpPointer = 1;
    static constexpr int kShootPointer = 2;
    static constexpr int kMenuPointer = 3;
    // The physics layer of the solid obstacles it looks at.
    static constexpr int kObstacleLayer = 10;
    // Real seconds on a screen before pressing its button, as a person reads it first.
    static constexpr double kMenuDelay = 1.0;

    // Runs started and presses made, for the summary and tests.
    int runsStarted = 0;
    int jumps = 0;
    int shots = 0;

    void Update() override;

private:
    struct Sight {
        bool seesPlayer = false;
        Platform::Vector2 player;      // the runner's feet
        float front = 0;               // the runner's front edge (world x)
        std::optional<float> nextGap;  // distance to the next solid obstacle ahead
        float nextHeight = 0;          // its top above the runner's feet
        bool targetInRange = false;    // something solid to shoot at within range
    };

    Sight Look(Product::GameImpl& game) const;
    void PlayRun(Product::GameImpl& game, double now);
    void BetweenRuns(Product::GameImpl& game, double now);
    enum class Pressed { Yes, NotYet, NotShown };
    // Presses the first pressable control of that name at its centre (NamedControls);
    // NotYet when it is shown but locked (its screen still moving in).
    Pressed PressButton(const std::string& name);
    void Press(int pointer, Platform::Vector2 screen);
    void Release(int pointer, Platform::Vector2 screen);
    void ReleaseAll();

    Platform::Vector2 JumpPoint() const;
    Platform::Vector2 ShootPoint() const;

    bool jumpHeld_ = false;
    double jumpReleaseAt_ = 0;
    double nextJumpAt_ = 0;
    bool shootHeld_ = false;
    double nextShotAt_ = 0;
    std::optional<Platform::Vector2> menuPress_;
    double screenSince_ = -1;
    double lastFeetY_ = 0;
    bool wasRunning_ = false;
};

}  // namespace App
