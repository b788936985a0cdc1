#pragma once

#include "platform/scene/Component.h"

namespace Zelkor {

// Saves the current player state when the application is paused (sent to the background)
// and when it quits, so that what changed since the last save survives a launch that ends
// there, and waits for those saves to be written. Each frame it reports the outcomes of the
// background saves that finished. Place it on the object that stays alive across scene
// loads.
class GameStateSaver : public Platform::Component {
public:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Zelkor
