/*
 * Carries out a purchase paid in coins, from click to report. Awake binds the click to the virtual
 * OnClick, which by default goes straight to AttemptPurchase. That method either reports low funds
 * and stops with the balances untouched, or takes the price, plays the effects, lets the derived
 * class deliver through OnPurchased, and then saves and reports. The wallet lives in the shared
 * GameState, and the run's own coins in GameImpl.
 */
#include "economy/ui/PurchaseWithCoinsButton.h"

#include <memory>

#include "audio/AudioManager.h"
#include "economy/ui/CanvasEffects.h"
#include "gameplay/GameImpl.h"
#include "platform/canvas/Button.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/UIManager.h"
#include "utils/Utilities.h"

namespace Product::UI {

namespace {

using Zelkor::GameState;
using Zelkor::Reporting::BI;

// An event with the item id, and one more key when `key` is given.
void Report(const char* name, const std::string& item, const char* key = nullptr,
            std::uint32_t value = 0) {
    Zelkor::Reporting::EventRecord data = BI::GetDataObject();
    data->Set("item", item);
    if (key != nullptr) data->Set(key, value);
    BI::Event(name, data);
}

}  // namespace

void PurchaseWithCoinsButton::Awake() {
    button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("The coins button on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    button->onClick().Add([this] { OnClick(); });
}

void PurchaseWithCoinsButton::OnClick() {
    AttemptPurchase();
}

void PurchaseWithCoinsButton::OnLowFunds(std::uint32_t coinsNeeded) {
    (void)coinsNeeded;
    if (Zelkor::UI::UIManager::instance != nullptr)
        Zelkor::UI::UIManager::instance->ShowInfo(std::string(LOW_FUNDS_INFO), true, false);
}

void PurchaseWithCoinsButton::AttemptPurchase() {
    const std::shared_ptr<GameState> state = GameState::instance;
    if (state == nullptr) return;
    GameImpl* run = GameImpl::instance;

    // The run's coins may pay too only while they are not yet in the wallet.
    std::uint32_t runCoins = 0;
    if (purchaseWithCurrentGameCoins && run != nullptr && run->areCoinsAddedAfterGame)
        runCoins = static_cast<std::uint32_t>(run->coinsEarnedInGame);

    // Added in 64 bits, so a large wallet plus the run's coins can't wrap round to a small sum.
    const std::uint64_t available = std::uint64_t{state->Coins} + runCoins;
    if (available < price) {
        // The difference is above zero here and fits in 32 bits: a price of 100 with 60 available
        // needs 40.
        const auto needed = static_cast<std::uint32_t>(price - available);
        Report("lowFunds", itemId, "needed", needed);
        OnLowFunds(needed);
        return;
    }

    // A player above Sharer keeps their engagement as it is and sends no firstBuy event.
    if (static_cast<std::int32_t>(state->ShopEngagement) <=
        static_cast<std::int32_t>(GameState::ShopEngagementType::Sharer)) {
        state->ShopEngagement = GameState::ShopEngagementType::Buyer;
        Report("firstBuy", itemId);
    }

    if (state->Coins >= price) {
        state->Coins -= price;
    } else {
        // Only reached with run coins to draw on, so there is a run controller.
        const std::uint32_t shortfall = price - state->Coins;
        // The wallet is emptied first and the run pays the rest. With a price of 100, a wallet of
        // 30 and 90 run coins, the shortfall is 70, which leaves 0 in the wallet and 20 in the
        // run. The 70 also counts as earned, because the full 100 is added to the coins spent
        // below.
        state->Coins = 0;
        run->coinsEarnedInGame -= static_cast<int>(shortfall);
        state->CrashCoins = static_cast<std::uint32_t>(run->coinsEarnedInGame);
        state->TotalCoinsEarned += shortfall;
    }
    state->LastBalance = state->Coins;
    state->TotalCoinsSpent += price;

    if (playPurchaseEffect && CanvasEffects::instance != nullptr) {
        const Platform::Vector3 at = transform().position();
        CanvasEffects::instance->PlayPurchaseEffect(
            {at.x + purchaseEffectOffeset.x, at.y + purchaseEffectOffeset.y});
    }
    if (purchaseSound.clip != nullptr) Zelkor::Audio::AudioManager::PlayClip(purchaseSound);
    // Called after payment and before the save, so state changes made by the derived class are
    // stored together with the new balance.
    OnPurchased();
    if (saveState) Zelkor::GameStateManager::Save();
    Report("boughtItem", itemId, "coins", price);
}

std::string PurchaseWithCoinsButton::GetPriceString() const {
    return Zelkor::Utilities::ToCommaDelimitedString(static_cast<std::int32_t>(price));
}

}  // namespace Product::UI
