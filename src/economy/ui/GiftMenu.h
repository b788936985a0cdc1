#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Product::UI {

// The free-gift screen. Shown, it offers the gift ("GetGift", with its "GetGiftButton");
// the button opens the gift while it is ready: the amount (doubled with double coins) goes
// into the wallet and the "Amount" text of the "GotGift" group that takes the offer's
// place, the shop restarts the gift's wait, the state is saved and the gift reported. The
// gift ambience plays while the screen is shown.
class GiftMenu : public Platform::Component {
public:
    static constexpr std::string_view GET_GIFT_NAME = "GetGift";
    static constexpr std::string_view GOT_GIFT_NAME = "GotGift";
    static constexpr std::string_view AMOUNT_NAME = "Amount";
    static constexpr std::string_view GET_GIFT_BUTTON_NAME = "GetGiftButton";
    // The screen animator's flag: the gift has been opened.
    static constexpr std::string_view OPENED_FLAG = "Opened";

    // Found when created: the two groups, the amount text under "GotGift", the button under
    // "GetGift", and the animator on the screen's object (null when it has none).
    Platform::GameObject* getGift = nullptr;
    Platform::GameObject* gotGift = nullptr;
    Platform::Text* amountText = nullptr;
    Platform::Button* getGiftButton = nullptr;
    Platform::Animator* animatorComponent = nullptr;

    // Opens the gift, unless it is not ready yet: then nothing is paid.
    void CollectGift();

    // Finds the parts (a missing one is a NullValueException naming it) and binds the
    // button.
    void Awake() override;
    // Offers the gift again (the gift closed) and starts the gift ambience.
    void OnEnable() override;
    // Stops the ambience.
    void OnDisable() override;
};

}  // namespace Product::UI
