#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "audio/AdjustableAudioClip.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Product::UI {

// The base of every button that spends coins (gems): the lottery spin and the save-me.
// A click attempts the purchase: the price comes out of the wallet (and, with
// `purchaseWithCurrentGameCoins` while the run's coins are credited only at game over, out
// of the run's coins too), the first purchase makes the player a buyer, the purchase effect
// and sound play, the derived button gives what was bought, the state is saved and the
// purchase is reported ("lowFunds", "firstBuy", "boughtItem").
class PurchaseWithCoinsButton : public Platform::Component {
public:
    static constexpr std::string_view LOW_FUNDS_INFO = "Not enough gems!";

    // Scene settings.
    bool purchaseWithCurrentGameCoins = false;
    bool saveState = true;
    bool playPurchaseEffect = true;
    // Where the purchase effect plays, from the button's position (screen pixels).
    Platform::Vector2 purchaseEffectOffeset{};
    Zelkor::Audio::AdjustableAudioClip purchaseSound;
    std::string itemType;
    // What is bought, as reported.
    std::string itemId;
    // In coins.
    std::uint32_t price = 0;

    // The button on the same object, found when created; its click calls OnClick.
    Platform::Button* button = nullptr;

    // Finds the button and binds its click.
    void Awake() override;

    // AttemptPurchase().
    virtual void OnClick();
    // The coins were paid: what the purchase gives.
    virtual void OnPurchased() = 0;
    // Too few coins: asks the menu manager to tell the player "Not enough gems!".
    virtual void OnLowFunds(std::uint32_t coinsNeeded);

    // Pays `price` coins and calls OnPurchased, or reports low funds and calls OnLowFunds.
    void AttemptPurchase();
    // `price` with thousands separators.
    std::string GetPriceString() const;
};

}  // namespace Product::UI
