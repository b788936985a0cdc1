#include "economy/ui/FreeCoinsUI.h"

#include "economy/GameShop.h"
#include "economy/ui/FreeCoinsTimerText.h"
#include "platform/scene/GameObject.h"
#include "ui/ZelkorMenu.h"

namespace Product::UI {

bool FreeCoinsUI::ShouldDraw() {
    return DrawableBase::ShouldDraw() && GameShop::HasFreeCoins() == showIfHasFreeCoins;
}

void FreeCoinsUI::Awake() {
    DrawableBase::Awake();
    // Found when created rather than before the first frame: a group that its first
    // drawing hides at once would never get to its first frame, and would miss the timeout
    // that is to show it.
    Platform::GameObject* parent = gameObject().parent();
    if (parent == nullptr) return;
    timer_ = parent->GetComponentInChildren<FreeCoinsTimerText>(true);
    if (timer_ == nullptr) return;
    timeoutToken_ =
        timer_->OnTimeout.Add([this] { Zelkor::UI::ZelkorMenu::DrawIfNeeded(gameObject()); });
}

void FreeCoinsUI::OnDestroy() {
    if (timer_ != nullptr && timeoutToken_ != 0) timer_->OnTimeout.Remove(timeoutToken_);
    timer_ = nullptr;
    timeoutToken_ = 0;
}

}  // namespace Product::UI
