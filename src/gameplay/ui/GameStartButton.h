#pragma once

#include "platform/scene/Component.h"

namespace Zelkor::Gameplay::UI {

// A button that starts a new run.
class GameStartButton : public Platform::Component {
public:
    // Binds the click of the button on the same object to the run controller's
    // StartNewGame.
    void Start() override;
};

}  // namespace Zelkor::Gameplay::UI
