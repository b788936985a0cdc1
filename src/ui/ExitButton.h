#pragma once

#include "platform/scene/Component.h"

namespace Zelkor::UI {

// A button that quits the application.
class ExitButton : public Platform::Component {
public:
    // Subscribes OnClick to the click of the button on this object (a NullValueException
    // when there is none).
    void Start() override;
    // Quit(); subclasses add their own step.
    virtual void OnClick();
    // Asks the application to quit.
    void Quit();
};

}  // namespace Zelkor::UI
