#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class Collider;
class GameObject;
class SkeletonAnimation;
}  // namespace Platform

namespace Product::Gameplay {

// The temple at the end of a level. Placed by the run controller at the start of a run;
// when something other than the player's own object enters its trigger it plays the
// victory sequence: the sun stops and the victory sound plays at once, the player
// celebrates `timeToPlayerAnimation` game seconds later, and the level is completed
// `timeToGameOver` game seconds after the trigger.
//
// The three steps reach the sun, the player and the run controller through the static
// events below, to which those subscribe.
class LevelEnd : public Platform::Component {
public:
    // Game seconds from the trigger to the player's victory, and to the end of the run.
    float timeToPlayerAnimation = 0.5f;
    float timeToGameOver = 2.5f;
    // The victory sequence is under way.
    bool triggered = false;
    // Its trigger collider and the temple's skeleton; found when created when not set.
    Platform::Collider* colliderComponent = nullptr;
    Platform::SkeletonAnimation* animationPlayer = nullptr;
    // The player's own object (a scene reference): its colliders do not trigger the temple.
    Platform::GameObject* playerObject = nullptr;
    // Scene: half the temple's width. Its front, at x - halfWidth, is as far as the
    // spawner lays out obstacles.
    float halfWidth = 0;

    // Raised on the trigger: stop the sun and play the victory sound.
    static Platform::Event<> OnVictoryTriggered;
    // Raised by TriggerPlayerVictory: the player celebrates.
    static Platform::Event<> OnPlayerVictory;
    // Raised by TriggerGameOver: the level is completed.
    static Platform::Event<> OnLevelCompleted;

    // Places and shows the temple at world x `endOfLevelX` (the run controller's end of the
    // level) with the next level's temple skin (levels[CurrentLevel], where the next run
    // starts) in its setup pose, its collider on and no victory under way. An
    // IndexOutOfRangeException when the current level is the last one.
    void Reset(float endOfLevelX);
    // The world x of the temple's front.
    float FrontX() const;
    void TriggerPlayerVictory();
    // Clears `triggered`, then raises OnLevelCompleted.
    void TriggerGameOver();

    void Awake() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    void FindParts();
};

}  // namespace Product::Gameplay
