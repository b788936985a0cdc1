/*
 * Passes a click through OnClick to Quit, which hands the request to the current runtime.
 */
#include "ui/ExitButton.h"

#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Zelkor::UI {

void ExitButton::Start() {
    auto* button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("ExitButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    // The call is virtual, so a subclass's OnClick runs here without a subscription of its own.
    button->onClick().Add([this] { OnClick(); });
}

void ExitButton::OnClick() {
    Quit();
}

void ExitButton::Quit() {
    Platform::Runtime::Current().Quit();
}

}  // namespace Zelkor::UI
