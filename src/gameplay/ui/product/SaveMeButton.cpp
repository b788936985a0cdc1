/*
 * Turns the run controller's current save-me price into a coin purchase and, once it is paid,
 * tells that controller to let the run go on. Init sets the item id and price that the inherited
 * purchase code works with, and OnClick hands over to that code only while a run has started. When
 * coins run short, a subscription to the static popup-hidden event links OnLowFunds to
 * OnPopupHidden, with hiddenToken_ recording whether it is held.
 */
#include "gameplay/ui/product/SaveMeButton.h"

#include <string>

#include "gameplay/GameImpl.h"
#include "platform/canvas/Text.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"
#include "utils/ComponentUtils.h"

namespace Product::UI {

void SaveMeButton::Awake() {
    PurchaseWithCoinsButton::Awake();
    countdownAnimation = Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Animator>(
        gameObject(), COUNTDOWN_NAME, true);
}

void SaveMeButton::OnDestroy() {
    // The handler captures this, so a subscription outliving the button would call into a
    // destroyed object.
    StopListening();
}

void SaveMeButton::Init(const std::optional<Zelkor::UI::MenuParameters>& parameters) {
    (void)parameters;
    const int saveMePrice = GameImpl::instance != nullptr ? GameImpl::instance->saveMePrice
                                                          : GameImpl::BASE_SAVE_ME_PRICE;
    // The price is part of the id: at a price of 5 the item is "SaveMe5".
    itemId = std::string(ITEM_ID_PREFIX) + std::to_string(saveMePrice);
    price = static_cast<std::uint32_t>(saveMePrice);
    if (auto* text = Zelkor::Utils::ComponentUtils::FindChildComponent<Platform::Text>(
            gameObject(), PRICE_TEXT_NAME, true)) {
        text->SetText(GetPriceString());
    }
}

void SaveMeButton::OnClick() {
    if (GameImpl::instance == nullptr || !GameImpl::instance->hasStarted()) {
        if (Zelkor::UI::UIManager::instance != nullptr)
            Zelkor::UI::UIManager::instance->HidePopup(Zelkor::UI::Menu::SaveMePopup, false);
        return;
    }
    PurchaseWithCoinsButton::OnClick();
}

void SaveMeButton::OnPurchased() {
    if (GameImpl::instance != nullptr) GameImpl::instance->OnSaveMeActivated();
}

void SaveMeButton::OnLowFunds(std::uint32_t coinsNeeded) {
    if (countdownAnimation != nullptr) countdownAnimation->SetEnabled(false);
    // Drops an earlier subscription first; overwriting its token would leave that handler
    // impossible to remove.
    StopListening();
    hiddenToken_ = Zelkor::UI::UIManager::OnPopupHidden.Add(
        [this](Zelkor::UI::Menu popup) { OnPopupHidden(popup); });
    PurchaseWithCoinsButton::OnLowFunds(coinsNeeded);
}

void SaveMeButton::OnPopupHidden(Zelkor::UI::Menu popup) {
    // Hiding another popup leaves the subscription in place and the countdown stopped.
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
    // Token 0 means not subscribed, which makes repeated calls harmless.
    if (hiddenToken_ == 0) return;
    Zelkor::UI::UIManager::OnPopupHidden.Remove(hiddenToken_);
    hiddenToken_ = 0;
}

}  // namespace Product::UI
