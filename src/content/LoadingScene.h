#pragma once

#include "platform/scene/Runtime.h"

namespace Content {

// The small first scene: the loading screen (background, title, the loading picture that
// runs behind the progress, a tip) with Zelkor::Gameplay::Loading, which loads the player
// state and then the main scene in the background. The frames are registered in the
// picture atlas "Loading"; tips and the scene to load come from scene/loading.json.
class LoadingScene {
public:
    static constexpr const char* kName = "Loading";

    // Registers the scene. The scene it loads (scene/loading.json, "Main") must be
    // registered too before the loading scene starts.
    static void Register(Platform::Runtime& runtime);
};

}  // namespace Content
