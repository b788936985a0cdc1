#pragma once

#include "platform/scene/Runtime.h"

namespace Content {

// The game's main scene: the managers, the camera, the world (backdrop, temple, start
// cinematic, dying friends), the run controller with its pools, and the UI canvas with
// the menu manager. It reads the scene values (assets/scene), the art (assets/art,
// assets/effects, assets/skeletons) and registers the templates it needs (the particle
// effects, "World/DyingFriend") while it loads, one part per load step; a bad asset
// stops the load with a FormatException naming the file and the field.
class MainScene {
public:
    static constexpr const char* kName = "Main";

    static void Register(Platform::Runtime& runtime);
};

}  // namespace Content
