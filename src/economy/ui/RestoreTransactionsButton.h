#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Zelkor::InAppPurchase::UI {

// The settings' restore button: a click asks the store layer to grant again everything
// the store has receipts for and tells the player what came back. Without a store it is
// hidden, with `row` (the part of the screen that belongs to it, when set).
class RestoreTransactionsButton : public Platform::Component {
public:
    // Scene: hidden together with the button when there is no store (may be null).
    Platform::GameObject* row = nullptr;
    // The button on the same object, found when created.
    Platform::Button* button = nullptr;

    void Awake() override;
    // Shows or hides the button (and its row) by whether a store is there.
    void OnEnable() override;
    void OnClick();
};

}  // namespace Zelkor::InAppPurchase::UI
