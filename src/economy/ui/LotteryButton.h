#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Product::UI {

// The way to the lottery: its click restarts the lottery in the world
// (GameImpl::ShowLottery); the menu change itself is the menu button's on the same object.
class LotteryButton : public Platform::Component {
public:
    // The button on the same object, found when created.
    Platform::Button* button = nullptr;

    // Finds the button (a NullValueException when there is none) and binds its click.
    void Awake() override;
    void OnClick();
};

}  // namespace Product::UI
