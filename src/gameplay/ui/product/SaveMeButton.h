#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "audio/AdjustableAudioClip.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "ui/IUIScript.h"
#include "ui/Menu.h"
#include "ui/MenuParameters.h"

namespace Platform {
class Animator;
class Button;
class Text;
}  // namespace Platform

namespace Product::UI {

// The save-me offer's button: pays the run controller's current save-me price in coins
// (gems) and lets the player run on from where it died. Too few coins show "Not enough
// gems!" and hold the offer's countdown until the insufficient-funds popup has gone.
//
// The purchase follows the shop's coins purchase: the price is taken from the wallet (and,
// with `purchaseWithCurrentGameCoins` while the run's coins are credited only at game
// over, from the run's coins too), the first purchase makes the player a buyer, the state
// is saved and the purchase is reported ("lowFunds", "firstBuy", "boughtItem").
class SaveMeButton : public Platform::Component, public Zelkor::UI::IUIScript {
public:
    static constexpr std::string_view ITEM_ID_PREFIX = "SaveMe";
    static constexpr std::string_view PRICE_TEXT_NAME = "SaveMePrice";
    static constexpr std::string_view COUNTDOWN_NAME = "CountdownEffect";
    static constexpr std::string_view LOW_FUNDS_INFO = "Not enough gems!";

    // Scene settings of the purchase.
    bool purchaseWithCurrentGameCoins = false;
    bool saveState = true;
    Zelkor::Audio::AdjustableAudioClip purchaseSound;
    std::string itemType;
    // Set when the popup is shown: "SaveMe" followed by the price, and the price in coins.
    std::string itemId;
    std::uint32_t price = 0;

    // The button on the same object, and the animator of the descendant "CountdownEffect";
    // found when created.
    Platform::Button* button = nullptr;
    Platform::Animator* countdownAnimation = nullptr;

    // Finds the button (binding its click to OnClick) and the countdown animator.
    void Awake() override;
    void OnDestroy() override;

    // The save-me popup is shown: item id and price from the run controller's save-me price,
    // which the descendant text "SaveMePrice" shows with thousands separators.
    void Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) override;

    // AttemptPurchase().
    virtual void OnClick();
    // The coins were paid: the run goes on (the run controller's OnSaveMeActivated).
    virtual void OnPurchased();
    // Too few coins: stops the countdown until the insufficient-funds popup has gone, and
    // shows "Not enough gems!".
    virtual void OnLowFunds(std::uint32_t coinsNeeded);

    // Pays `price` coins and calls OnPurchased, or reports low funds.
    void AttemptPurchase();
    // `price` with thousands separators.
    std::string GetPriceString() const;

private:
    // Restarts the countdown once the insufficient-funds popup is hidden.
    void OnPopupHidden(Zelkor::UI::Menu popup);
    void StopListening();

    Platform::EventToken hiddenToken_ = 0;
};

}  // namespace Product::UI
