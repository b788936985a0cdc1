#include "economy/ui/StartLotteryButton.h"

#include "economy/GameShop.h"
#include "gameplay/GameImpl.h"
#include "platform/scene/GameObject.h"
#include "ui/UIManager.h"

namespace Product::UI {

void StartLotteryButton::Awake() {
    PurchaseWithCoinsButton::Awake();
    price = GameShop::SPIN_PRICE;
}

void StartLotteryButton::OnClick() {
    if (GameShop::HasAllWinnables()) {
        // The refund of a spin that could win nothing, without the purchase it would undo.
        if (Zelkor::UI::UIManager::instance != nullptr)
            Zelkor::UI::UIManager::instance->ToggleMenu(Zelkor::UI::Menu::MainMenu);
        return;
    }
    AttemptPurchase();
}

void StartLotteryButton::OnPurchased() {
    if (GameImpl::instance != nullptr) GameImpl::instance->PlayLottery();
    gameObject().SetActive(false);
}

void StartLotteryButton::OnDraw() {
    gameObject().SetActive(true);
}

}  // namespace Product::UI
