/*
 * Connects a click on the button of the same object to the lottery in the running game. Awake must
 * find the button first, and throws if it can't.
 */
#include "economy/ui/LotteryButton.h"

#include "gameplay/GameImpl.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Product::UI {

void LotteryButton::Awake() {
    button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("The lottery button on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    button->onClick().Add([this] { OnClick(); });
}

void LotteryButton::OnClick() {
    // With no game controller the click does nothing here.
    if (GameImpl::instance != nullptr) GameImpl::instance->ShowLottery();
}

}  // namespace Product::UI
