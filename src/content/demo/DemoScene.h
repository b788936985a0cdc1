#pragma once

#include "platform/scene/Runtime.h"

namespace Content {

// The engine's showcase until the game's own scenes exist: a car on motor-driven wheels
// rolling right over bumps, a skeleton running beside it, world and canvas texts, a button
// that brakes or drives the car, a sun that turns around on game-time delays, the back
// key pausing game time, and presses that leave sparks which go after a real-time delay.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    static constexpr const char* kSparkTemplate = "Demo/Spark";
    static constexpr const char* kSkeletonAsset = "skeletons/sample.json";
    static void Register(Platform::Runtime& runtime);
};

}  // namespace Content
