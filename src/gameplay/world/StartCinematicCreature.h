#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
class Rigidbody2D;
class TrackEntry;
}  // namespace Platform

namespace Zelkor {
class SkeletonAnimationPlayer;
}  // namespace Zelkor

namespace Product {

class StartCinematic;

// One praying creature of the start cinematic: gets up ("PrayToWalk", hands panicking on
// track 1), runs off at the cinematic's RUN_VELOCITY ("Walk") and dies in the sun
// ("SunDie"), which the run controller hears as a creature burnt by the sun.
class StartCinematicCreature : public Platform::Component {
public:
    // Scene value: its cinematic (the one it runs with).
    StartCinematic* cinematic = nullptr;
    // Its world x when created.
    float startingPosition = 0;
    // Found when created when not set.
    Zelkor::SkeletonAnimationPlayer* animationPlayer = nullptr;
    Platform::Rigidbody2D* body = nullptr;

    // Remembers its x, finds its skeleton and body.
    void Awake() override;
    // Listens for "PrayToWalk" to complete (then it walks off).
    void Start() override;
    void OnDestroy() override;

    // Praying on track 0, track 1 clear, back at `startingPosition`, standing still, no
    // pending delays.
    void ResetCinematic();
    // Gets up after `runTime` game seconds and dies after `dieTime` game seconds.
    void Play(float runTime, float dieTime);

private:
    void Unsubscribe();
    void GetUp();
    void Die();

    Platform::Event<int, Platform::TrackEntry&, int>* subscribedTo_ = nullptr;
    Platform::GameObject* subscribedObject_ = nullptr;
    Platform::EventToken completeToken_ = 0;
};

}  // namespace Product
