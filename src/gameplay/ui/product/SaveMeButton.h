#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "economy/ui/PurchaseWithCoinsButton.h"
#include "platform/core/Event.h"
#include "ui/IUIScript.h"
#include "ui/Menu.h"
#include "ui/MenuParameters.h"

namespace Platform {
class Animator;
}  // namespace Platform

namespace Product::UI {

// The save-me offer's button: pays the run controller's current save-me price in coins
// (gems) and lets the player run on from where it died. Too few coins show "Not enough
// gems!" and hold the offer's countdown until the insufficient-funds popup has gone.
class SaveMeButton : public PurchaseWithCoinsButton, public Zelkor::UI::IUIScript {
public:
    static constexpr std::string_view ITEM_ID_PREFIX = "SaveMe";
    static constexpr std::string_view PRICE_TEXT_NAME = "SaveMePrice";
    static constexpr std::string_view COUNTDOWN_NAME = "CountdownEffect";

    // The animator of the descendant "CountdownEffect"; found when created.
    Platform::Animator* countdownAnimation = nullptr;

    // The button's set-up, then finds the countdown animator.
    void Awake() override;
    void OnDestroy() override;

    // The save-me popup is shown: item id and price from the run controller's save-me price,
    // which the descendant text "SaveMePrice" shows with thousands separators.
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;

    // Pays only while there is a run to save: a popup opened after its run ended (a deep
    // link) closes without taking the coins.
    void OnClick() override;
    // The coins were paid: the run goes on (the run controller's OnSaveMeActivated).
    void OnPurchased() override;
    // Too few coins: stops the countdown until the insufficient-funds popup has gone, and
    // shows "Not enough gems!".
    void OnLowFunds(std::uint32_t coinsNeeded) override;

private:
    // Restarts the countdown once the insufficient-funds popup is hidden.
    void OnPopupHidden(Zelkor::UI::Menu popup);
    void StopListening();

    Platform::EventToken hiddenToken_ = 0;
};

}  // namespace Product::UI
