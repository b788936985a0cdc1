#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
class TextMesh;
class TrackEntry;
}  // namespace Platform

namespace Zelkor {
class SkeletonAnimationPlayer;
}  // namespace Zelkor

namespace Product {

class StartCinematicCreature;

// The scene at the start of every run: the level's temple stands at the start with a
// group of praying creatures; the temple wakes up, the creatures get up, flee and die in
// the sun, and a text at the temple shows the level's length. Once the temple's
// "WakingUp" has played the cinematic switches itself off until the next reset.
class StartCinematic : public Platform::Component {
public:
    // Scene values.
    // The creatures' running velocity.
    Platform::Vector2 RUN_VELOCITY{};
    Zelkor::SkeletonAnimationPlayer* temple = nullptr;
    std::vector<StartCinematicCreature*> creatures;
    // A text in the world at the temple.
    Platform::TextMesh* distanceText = nullptr;
    // Game seconds from Play to the temple waking up.
    float wakeUpDelay = 0;
    // Game seconds from Play to each creature's getting up and to its death, one entry
    // per creature (a creature without an entry is not played).
    std::vector<float> runTimes;
    std::vector<float> dieTimes;

    // Listens for the temple's "WakingUp" to complete.
    void Start() override;
    void OnDestroy() override;

    // Back to the opening picture: active, the temple standing in the current level's
    // skin, every creature praying at its place, the level's length shown ("1,500 M"), no
    // pending delays.
    void ResetCinematic();
    // The temple wakes after `wakeUpDelay`; every creature gets up and dies on its times.
    void Play();

    // The text shown for a level length: thousands separators and " M".
    static std::string DistanceText(int distanceInLevel);

private:
    void Unsubscribe();

    Platform::Event<int, Platform::TrackEntry&, int>* subscribedTo_ = nullptr;
    Platform::GameObject* subscribedObject_ = nullptr;
    Platform::EventToken completeToken_ = 0;
};

}  // namespace Product
