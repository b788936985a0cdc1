/*
 * Sells a continue for coins. Init fixes the item id and price when the popup is shown, and a
 * click runs AttemptPurchase against those stored values, so Init has to come before the click.
 * The purchase either settles the price from the wallet and, where allowed, the run's coins, or
 * hands the shortage to OnLowFunds, which freezes the countdown and subscribes to popup closings
 * until OnPopupHidden restarts it.
 */
#include "gameplay/ui/product/SaveMeButton.h"

#include <memory>

#include "audio/AudioManager.h"
#include "gameplay/GameImpl.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Exceptions.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "reporting/BI.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"
#include "ui/UIManager.h"
#include "utils/ComponentUtils.h"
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

void SaveMeButton::Awake() {
    button = GetComponent<Platform::Button>();
    if (button == nullptr) {
        throw Platform::NullValueException("SaveMeButton on \"" + gameObject().name() +
                                           "\" needs a button on its object");
    }
    button->onClick().Add([this] { OnClick(); });
    countdownAnimation = Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Animator>(
        gameObject(), COUNTDOWN_NAME, true);
}

void SaveMeButton::OnDestroy() {
    StopListening();
}

void SaveMeButton::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    (void)parameters;
    // Without a run controller the base price is used, so the id and label are still filled. A
    // price of 300 gives the id SaveMe300.
    const int saveMePrice = GameImpl::instance != nullptr ? GameImpl::instance->saveMePrice
                                                          : GameImpl::BASE_SAVE_ME_PRICE;
    itemId = std::string(ITEM_ID_PREFIX) + std::to_string(saveMePrice);
    price = static_cast<std::uint32_t>(saveMePrice);
    if (auto* text = Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Text>(
            gameObject(), PRICE_TEXT_NAME, true)) {
        text->SetText(GetPriceString());
    }
}

void SaveMeButton::OnClick() {
    AttemptPurchase();
}

void SaveMeButton::OnPurchased() {
    if (GameImpl::instance != nullptr) GameImpl::instance->OnSaveMeActivated();
}

void SaveMeButton::OnLowFunds(std::uint32_t coinsNeeded) {
    (void)coinsNeeded;
    if (countdownAnimation != nullptr) countdownAnimation->SetEnabled(false);
    // Dropping an earlier subscription first leaves one listener, not several, after repeated
    // failed clicks.
    StopListening();
    hiddenToken_ = Zelkor::UI::UIManager::OnPopupHidden.Add(
        [this](Zelkor::UI::Menu popup) { OnPopupHidden(popup); });
    if (Zelkor::UI::UIManager::instance != nullptr)
        Zelkor::UI::UIManager::instance->ShowInfo(std::string(LOW_FUNDS_INFO), true, false);
}

void SaveMeButton::OnPopupHidden(Zelkor::UI::Menu popup) {
    // Other popups may close in the meantime; they must neither restart the countdown nor end the
    // wait.
    if (popup != Zelkor::UI::Menu::InsufficientFundsPopup_Unused) return;
    StopListening();
    if (countdownAnimation == nullptr) return;
    countdownAnimation->SetEnabled(true);
    // Switching its object off and on plays the countdown from its start.
    Platform::GameObject& countdown = countdownAnimation->gameObject();
    countdown.SetActive(false);
    countdown.SetActive(true);
}

void SaveMeButton::StopListening() {
    if (hiddenToken_ == 0) return;
    Zelkor::UI::UIManager::OnPopupHidden.Remove(hiddenToken_);
    hiddenToken_ = 0;
}

void SaveMeButton::AttemptPurchase() {
    const std::shared_ptr<GameState> state = GameState::instance;
    if (state == nullptr) return;
    GameImpl* run = GameImpl::instance;

    // The run's coins may pay too only while they are not yet in the wallet.
    std::uint32_t runCoins = 0;
    if (purchaseWithCurrentGameCoins && run != nullptr && run->areCoinsAddedAfterGame)
        runCoins = static_cast<std::uint32_t>(run->coinsEarnedInGame);

    // Summed in 64 bits, since two 32-bit amounts could wrap around and make a sufficient balance
    // look too small.
    const std::uint64_t available = std::uint64_t{state->Coins} + runCoins;
    if (available < price) {
        const auto needed = static_cast<std::uint32_t>(price - available);
        Report("lowFunds", itemId, "needed", needed);
        OnLowFunds(needed);
        return;
    }

    // Comes after the funds check, so a failed attempt makes nobody a buyer. Values above Sharer
    // are left as they are.
    if (static_cast<std::int32_t>(state->ShopEngagement) <=
        static_cast<std::int32_t>(GameState::ShopEngagementType::Sharer)) {
        state->ShopEngagement = GameState::ShopEngagementType::Buyer;
        Report("firstBuy", itemId);
    }

    if (state->Coins >= price) {
        state->Coins -= price;
    } else {
        // Reached only when run coins made up the difference, so run is not null here. With a
        // price of 300, a wallet of 120 and 250 run coins, the shortfall is 180: the wallet drops
        // to 0 and the run keeps 70.
        const std::uint32_t shortfall = price - state->Coins;
        state->Coins = 0;
        run->coinsEarnedInGame -= static_cast<int>(shortfall);
        state->CrashCoins = static_cast<std::uint32_t>(run->coinsEarnedInGame);
        // These run coins are spent without entering the wallet, so they are counted as earned
        // here, to match the full price counted as spent below.
        state->TotalCoinsEarned += shortfall;
    }
    state->LastBalance = state->Coins;
    state->TotalCoinsSpent += price;

    if (purchaseSound.clip != nullptr) Zelkor::Audio::AudioManager::PlayClip(purchaseSound);
    // Called before the save, so that what it changes in the game state is already in place when
    // Save runs.
    OnPurchased();
    if (saveState) Zelkor::GameStateManager::Save();
    Report("boughtItem", itemId, "coins", price);
}

std::string SaveMeButton::GetPriceString() const {
    return Zelkor::Utilities::ToCommaDelimitedString(static_cast<std::int32_t>(price));
}

}  // namespace Product::UI
